#pragma once
// A 2D affine transform: (x, y) -> (a·x + c·y + tx, b·x + d·y + ty).
#include <optional>

#include "engine/scene/geometry.h"

namespace engine {

struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // This transform after `inner`: first inner, then this.
    constexpr AffineTransform operator*(const AffineTransform& inner) const {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    constexpr float determinant() const { return a * d - b * c; }
    // nullopt when the transform squashes the plane (a scale of 0 somewhere).
    std::optional<AffineTransform> inverse() const;
    // Axis-aligned box around the transformed rectangle.
    Rect applyToRect(const Rect& r) const;
};

} // namespace engine
