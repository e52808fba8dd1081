#include "platform/desktop/turned_blit.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

inline uint32_t scale255(uint32_t value, uint32_t by) {
    return value * by / 255;
}

// One texel (straight alpha, tinted) onto one pixel, as SDL's blend modes do it.
inline uint32_t blendPixel(uint32_t dst, uint32_t texel, SDL_Color tint, SDL_BlendMode blend) {
    const uint32_t sa = scale255(texel >> 24, tint.a);
    const uint32_t sr = scale255((texel >> 16) & 0xff, tint.r);
    const uint32_t sg = scale255((texel >> 8) & 0xff, tint.g);
    const uint32_t sb = scale255(texel & 0xff, tint.b);
    if (blend == SDL_BLENDMODE_NONE) {
        return (sa << 24) | (sr << 16) | (sg << 8) | sb;
    }
    const uint32_t da = dst >> 24, dr = (dst >> 16) & 0xff, dg = (dst >> 8) & 0xff, db = dst & 0xff;
    if (blend == SDL_BLENDMODE_ADD) {
        return (da << 24) | (std::min(255u, dr + scale255(sr, sa)) << 16) |
               (std::min(255u, dg + scale255(sg, sa)) << 8) | std::min(255u, db + scale255(sb, sa));
    }
    if (sa == 0) {
        return dst;
    }
    const uint32_t keep = 255 - sa;
    return ((sa + scale255(da, keep)) << 24) | ((scale255(sr, sa) + scale255(dr, keep)) << 16) |
           ((scale255(sg, sa) + scale255(dg, keep)) << 8) | (scale255(sb, sa) + scale255(db, keep));
}

// Straight-alpha "over" for an untinted texel, two channels at a time.
inline uint32_t over(uint32_t dst, uint32_t src, uint32_t alpha) {
    const uint32_t keep = 255 - alpha;
    const uint32_t srcRb = src & 0x00ff00ffu, srcG = (src >> 8) & 0xffu;
    const uint32_t dstRb = dst & 0x00ff00ffu, dstG = (dst >> 8) & 0xffu;
    uint32_t rb = srcRb * alpha + dstRb * keep + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    uint32_t g = srcG * alpha + dstG * keep + 0x80u;
    g = ((g + (g >> 8)) >> 8) & 0xffu;
    const uint32_t a = alpha + (((dst >> 24) * keep + 127) / 255);
    return (a << 24) | rb | (g << 8);
}

} // namespace

void blitTurned(SDL_Surface& target, const SDL_Surface& source,
                const engine::AffineTransform& toPixel, const engine::Rect& local, TextureArea area,
                SDL_Color tint, SDL_BlendMode blend) {
    const auto toLocal = toPixel.inverse();
    if (!toLocal || local.size.width <= 0 || local.size.height <= 0) {
        return;
    }
    const engine::Rect box = toPixel.applyToRect(local);
    const int x0 = std::max(0, static_cast<int>(std::floor(box.minX())));
    const int y0 = std::max(0, static_cast<int>(std::floor(box.minY())));
    const int x1 = std::min(target.w, static_cast<int>(std::ceil(box.maxX())));
    const int y1 = std::min(target.h, static_cast<int>(std::ceil(box.maxY())));
    // Texel coordinates as an affine function of the pixel: the local point first (u across,
    // v down the picture), then the texel, in 16.16 fixed point so that a row steps by adding.
    const float uPerX = (area.u1 - area.u0) * static_cast<float>(source.w) / local.size.width;
    const float vPerY = -(area.v1 - area.v0) * static_cast<float>(source.h) / local.size.height;
    const float uAt0 = area.u0 * static_cast<float>(source.w) - local.minX() * uPerX;
    const float vAt0 = area.v0 * static_cast<float>(source.h) - local.maxY() * vPerY;
    const engine::AffineTransform toTexel =
        engine::AffineTransform{uPerX, 0, 0, vPerY, uAt0, vAt0} * *toLocal;
    constexpr float kOne = 65536.0f;
    const auto stepU = static_cast<int64_t>(toTexel.a * kOne);
    const auto stepV = static_cast<int64_t>(toTexel.b * kOne);
    // The texels inside `area`, in fixed point.
    const float uLow = std::min(area.u0, area.u1) * static_cast<float>(source.w);
    const float uHigh = std::max(area.u0, area.u1) * static_cast<float>(source.w);
    const float vLow = std::min(area.v0, area.v1) * static_cast<float>(source.h);
    const float vHigh = std::max(area.v0, area.v1) * static_cast<float>(source.h);
    const auto uMin = static_cast<int64_t>(uLow * kOne), uMax = static_cast<int64_t>(uHigh * kOne);
    const auto vMin = static_cast<int64_t>(vLow * kOne), vMax = static_cast<int64_t>(vHigh * kOne);
    const bool plainCopy = blend != SDL_BLENDMODE_ADD && tint.r == 255 && tint.g == 255 &&
                           tint.b == 255 && tint.a == 255;
    const auto* texels = static_cast<const uint8_t*>(source.pixels);
    for (int y = y0; y < y1; ++y) {
        auto* row =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target.pixels) + y * target.pitch);
        const engine::Vec2 start = toTexel.apply({x0 + 0.5f, y + 0.5f});
        auto u = static_cast<int64_t>(start.x * kOne), v = static_cast<int64_t>(start.y * kOne);
        for (int x = x0; x < x1; ++x, u += stepU, v += stepV) {
            if (u < uMin || u >= uMax || v < vMin || v >= vMax) {
                continue;
            }
            const int tx = std::min(static_cast<int>(u >> 16), source.w - 1);
            const int ty = std::min(static_cast<int>(v >> 16), source.h - 1);
            const uint32_t texel =
                reinterpret_cast<const uint32_t*>(texels + ty * source.pitch)[tx];
            const uint32_t alpha = texel >> 24;
            if (plainCopy && (alpha == 255 || blend == SDL_BLENDMODE_NONE)) {
                row[x] = texel;
            } else if (plainCopy && alpha != 0) {
                row[x] = over(row[x], texel, alpha);
            } else if (alpha != 0 || blend == SDL_BLENDMODE_NONE) {
                row[x] = blendPixel(row[x], texel, tint, blend);
            }
        }
    }
}

} // namespace desktop
