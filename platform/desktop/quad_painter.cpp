#include "platform/desktop/quad_painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace desktop {
namespace {

constexpr float kSkewEpsilon = 1e-6f;
// Relative to the axes' lengths: a skew of a hundredth of a degree or less counts as none.
constexpr float kOrthogonalEpsilon = 2e-4f;

// Corners in the order bottom-left, bottom-right, top-right, top-left, with the texture
// coordinates that go with them.
void quadVertices(const engine::AffineTransform& toPixel, const engine::Rect& local,
                  TextureArea area, SDL_Color color, SDL_Vertex out[4]) {
    const engine::Vec2 corners[4] = {{local.minX(), local.minY()},
                                     {local.maxX(), local.minY()},
                                     {local.maxX(), local.maxY()},
                                     {local.minX(), local.maxY()}};
    const SDL_FPoint uv[4] = {
        {area.u0, area.v1}, {area.u1, area.v1}, {area.u1, area.v0}, {area.u0, area.v0}};
    for (int i = 0; i < 4; ++i) {
        const engine::Vec2 p = toPixel.apply(corners[i]);
        out[i] = SDL_Vertex{{p.x, p.y}, color, uv[i]};
    }
}

constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

bool isSoftwareRenderer(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SDL_FRect pixelBox(const engine::AffineTransform& toPixel, const engine::Rect& local) {
    const engine::Vec2 p0 = toPixel.apply({local.minX(), local.minY()});
    const engine::Vec2 p1 = toPixel.apply({local.maxX(), local.maxY()});
    return {std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::abs(p1.x - p0.x),
            std::abs(p1.y - p0.y)};
}

// SDL's software renderer cuts a fractional box down to whole pixels, so a picture at x 119.8
// would start at 119 where a GPU, sampling pixel centres, starts it at 120: each edge is taken
// to its nearest pixel instead.
SDL_FRect snappedToPixels(const SDL_FRect& box) {
    const float left = std::round(box.x), top = std::round(box.y);
    return {left, top, std::round(box.x + box.w) - left, std::round(box.y + box.h) - top};
}

} // namespace

QuadPainter::QuadPainter(SDL_Renderer& renderer)
    : renderer_(renderer), software_(isSoftwareRenderer(renderer)) {}

// Smooth when the picture is shown larger or smaller than its pixels, sharp when it is shown
// pixel for pixel. The software renderer samples turned pictures sharply: a smooth turn costs
// it several times as much, and the wheel turns every frame.
SDL_ScaleMode QuadPainter::scaleModeFor(const SDL_Rect& source, const SDL_FRect& target,
                                        double angle) const {
    if (angle != 0) {
        return software_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    }
    const bool resized = std::abs(target.w - static_cast<float>(source.w)) > 0.5f ||
                         std::abs(target.h - static_cast<float>(source.h)) > 0.5f;
    return resized ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
}

bool isAxisAligned(const engine::AffineTransform& t) {
    return std::abs(t.b) < kSkewEpsilon && std::abs(t.c) < kSkewEpsilon;
}

bool isQuarterTurn(const engine::AffineTransform& t) {
    return std::abs(t.a) < kSkewEpsilon && std::abs(t.d) < kSkewEpsilon;
}

bool isOrthogonal(const engine::AffineTransform& t) {
    const float across = std::hypot(t.a, t.b), up = std::hypot(t.c, t.d);
    return std::abs(t.a * t.c + t.b * t.d) <= kOrthogonalEpsilon * across * up;
}

bool hasAlphaChannel(SDL_Texture& texture) {
    uint32_t format = 0;
    SDL_QueryTexture(&texture, &format, nullptr, nullptr, nullptr);
    return SDL_ISPIXELFORMAT_ALPHA(format);
}

namespace {

// The part of the texture as a texel rectangle, with the mirroring it asks for.
bool sourceRect(SDL_Texture& texture, TextureArea area, SDL_Rect& source, int& flip) {
    if (area.u0 > area.u1) {
        std::swap(area.u0, area.u1);
        flip ^= SDL_FLIP_HORIZONTAL;
    }
    if (area.v0 > area.v1) {
        std::swap(area.v0, area.v1);
        flip ^= SDL_FLIP_VERTICAL;
    }
    int width = 0, height = 0;
    SDL_QueryTexture(&texture, nullptr, nullptr, &width, &height);
    source = {static_cast<int>(std::lround(area.u0 * width)),
              static_cast<int>(std::lround(area.v0 * height)),
              static_cast<int>(std::lround((area.u1 - area.u0) * width)),
              static_cast<int>(std::lround((area.v1 - area.v0) * height))};
    return source.w > 0 && source.h > 0;
}

} // namespace

void QuadPainter::copy(SDL_Texture& texture, const engine::AffineTransform& toPixel,
                       const engine::Rect& local, TextureArea area, SDL_Color color) {
    int flip = SDL_FLIP_NONE;
    SDL_Rect source;
    if (!sourceRect(texture, area, source, flip)) {
        return;
    }
    SDL_FRect target;
    double angle = 0;
    if (isAxisAligned(toPixel)) {
        // Local y grows upwards, pixels downwards: a transform that keeps y's direction shows
        // the picture upside down, one that turns x round mirrors it.
        if (toPixel.a < 0) {
            flip ^= SDL_FLIP_HORIZONTAL;
        }
        if (toPixel.d > 0) {
            flip ^= SDL_FLIP_VERTICAL;
        }
        target = pixelBox(toPixel, local);
        if (software_) {
            target = snappedToPixels(target);
        }
    } else {
        // Turned without skew: draw the picture upright round its centre, turned by the angle
        // of its width axis, mirrored when its height axis then points the other way.
        const engine::Vec2 across{toPixel.a * local.size.width, toPixel.b * local.size.width};
        const engine::Vec2 up{toPixel.c * local.size.height, toPixel.d * local.size.height};
        const float width = std::hypot(across.x, across.y);
        const float height = std::hypot(up.x, up.y);
        const float radians = std::atan2(across.y, across.x);
        angle = radians * 180.0 / 3.14159265358979323846;
        // Without a flip the picture's downward axis lands on (-sin, cos); down is -up.
        const float downDotExpected = (-up.x) * -std::sin(radians) + (-up.y) * std::cos(radians);
        if (downDotExpected < 0) {
            flip ^= SDL_FLIP_VERTICAL;
        }
        const engine::Vec2 centre = toPixel.apply(
            {local.minX() + local.size.width / 2, local.minY() + local.size.height / 2});
        target = {centre.x - width / 2, centre.y - height / 2, width, height};
    }
    SDL_SetTextureColorMod(&texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(&texture, color.a);
    SDL_SetTextureScaleMode(&texture, scaleModeFor(source, target, angle));
    if (angle == 0 && flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(&renderer_, &texture, &source, &target);
    } else {
        SDL_RenderCopyExF(&renderer_, &texture, &source, &target, angle, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    }
}

// Rectangles that are only turned, not skewed, are copies: several times faster than triangles
// in the software renderer, which would also take a quarter-turned quad for an upright one.
// An image without alpha at full opacity is copied without blending, much the fastest.
void QuadPainter::texturedQuad(SDL_Texture& texture, const engine::AffineTransform& toPixel,
                               const engine::Rect& local, TextureArea area, SDL_Color color,
                               SDL_BlendMode blend) {
    if (blend == SDL_BLENDMODE_BLEND && color.a == 255 && !hasAlphaChannel(texture)) {
        blend = SDL_BLENDMODE_NONE;
    }
    SDL_SetTextureBlendMode(&texture, blend);
    if (isOrthogonal(toPixel)) {
        copy(texture, toPixel, local, area, color);
        return;
    }
    SDL_SetTextureColorMod(&texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(&texture, 255);
    SDL_Vertex vertices[4];
    quadVertices(toPixel, local, area, color, vertices);
    SDL_RenderGeometry(&renderer_, &texture, vertices, 4, kQuadIndices, 6);
}

void QuadPainter::filledQuad(const engine::AffineTransform& toPixel, const engine::Rect& local,
                             SDL_Color color) {
    if (isAxisAligned(toPixel) || isQuarterTurn(toPixel)) {
        const SDL_FRect box = pixelBox(toPixel, local);
        SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(&renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(&renderer_, &box);
        return;
    }
    SDL_Vertex vertices[4];
    quadVertices(toPixel, local, {}, color, vertices);
    SDL_RenderGeometry(&renderer_, nullptr, vertices, 4, kQuadIndices, 6);
}

void QuadPainter::addToBatch(const engine::AffineTransform& toPixel, const engine::Rect& local,
                             TextureArea area, SDL_Color color) {
    const int base = static_cast<int>(vertices_.size());
    SDL_Vertex quad[4];
    quadVertices(toPixel, local, area, color, quad);
    vertices_.insert(vertices_.end(), quad, quad + 4);
    for (const int index : kQuadIndices) {
        indices_.push_back(base + index);
    }
}

void QuadPainter::flushBatch(SDL_Texture* texture, SDL_BlendMode blend) {
    if (!vertices_.empty()) {
        if (texture != nullptr) {
            SDL_SetTextureBlendMode(texture, blend);
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
        }
        SDL_RenderGeometry(&renderer_, texture, vertices_.data(),
                           static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
}

} // namespace desktop
