/*
 * Inverts affine transforms and finds the upright box around a transformed rectangle.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::optional<AffineTransform> AffineTransform::inverse() const {
    const float det = determinant();
    if (det == 0.0f || !std::isfinite(det))
        return std::nullopt;
    const float inv = 1.0f / det;
    AffineTransform r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // The translation is undone in the inverse's own scale: with scale 2 and tx 10, det is 4 and
    // the new tx is -20 / 4 = -5.
    r.tx = (c * ty - d * tx) * inv;
    r.ty = (b * tx - a * ty) * inv;
    return r;
}

// Rotation or mirroring can make any corner the outermost one, so all four are compared.
Rect AffineTransform::applyToRect(const Rect& rect) const {
    const Vec2 corners[4] = {apply({rect.minX(), rect.minY()}), apply({rect.maxX(), rect.minY()}),
                             apply({rect.minX(), rect.maxY()}), apply({rect.maxX(), rect.maxY()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace engine
