#include "platform/desktop/turned_blit.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>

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

// The few part-clear texels (a picture's soft edge) out of the loop, which stays small.
[[gnu::noinline]] uint32_t overEdge(uint32_t dst, uint32_t src, uint32_t alpha) {
    return over(dst, src, alpha);
}

// How a texel meets the pixel under it, chosen once per picture rather than per pixel.
enum class TexelMode {
    Copy,  // untinted, unblended: the texel replaces the pixel
    Over,  // untinted, blended: opaque texels are copied, clear ones skipped
    Tinted // anything else, through the general blend
};

inline void putTexel(uint32_t& pixel, uint32_t texel, TexelMode mode, SDL_Color tint,
                     SDL_BlendMode blend) {
    const uint32_t alpha = texel >> 24;
    if (mode == TexelMode::Copy || (mode == TexelMode::Over && alpha == 255)) {
        pixel = texel;
    } else if (mode == TexelMode::Over) {
        if (alpha != 0) {
            pixel = overEdge(pixel, texel, alpha);
        }
    } else if (alpha != 0 || blend == SDL_BLENDMODE_NONE) {
        pixel = blendPixel(pixel, texel, tint, blend);
    }
}

// The frame pixels under the turned rectangle's box, and for each the texel it shows: the texel
// coordinates are an affine function of the pixel, in 16.16 fixed point so that a row steps by
// adding.
struct TexelMapping {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;             // the box, clipped to the frame
    engine::AffineTransform toTexel;                // pixel to texel, for each row's first pixel
    int64_t stepU = 0, stepV = 0;                   // one pixel to the right
    int64_t uMin = 0, uMax = 0, vMin = 0, vMax = 0; // the texels of the area, [min, max)
    TexelMode mode = TexelMode::Tinted;

    // The fixed-point texel of the box's first pixel on row y.
    void rowStart(int y, int64_t& u, int64_t& v) const {
        constexpr float kOne = 65536.0f;
        const engine::Vec2 start = toTexel.apply({x0 + 0.5f, y + 0.5f});
        u = static_cast<int64_t>(start.x * kOne);
        v = static_cast<int64_t>(start.y * kOne);
    }
};

std::optional<TexelMapping> mapTexels(const SDL_Surface& target, const SDL_Surface& source,
                                      const engine::AffineTransform& toPixel,
                                      const engine::Rect& local, TextureArea area, SDL_Color tint,
                                      SDL_BlendMode blend) {
    const auto toLocal = toPixel.inverse();
    if (!toLocal || local.size.width <= 0 || local.size.height <= 0) {
        return std::nullopt;
    }
    TexelMapping m;
    const engine::Rect box = toPixel.applyToRect(local);
    m.x0 = std::max(0, static_cast<int>(std::floor(box.minX())));
    m.y0 = std::max(0, static_cast<int>(std::floor(box.minY())));
    m.x1 = std::min(target.w, static_cast<int>(std::ceil(box.maxX())));
    m.y1 = std::min(target.h, static_cast<int>(std::ceil(box.maxY())));
    // The local point first (u across, v down the picture), then the texel.
    const float uPerX = (area.u1 - area.u0) * static_cast<float>(source.w) / local.size.width;
    const float vPerY = -(area.v1 - area.v0) * static_cast<float>(source.h) / local.size.height;
    const float uAt0 = area.u0 * static_cast<float>(source.w) - local.minX() * uPerX;
    const float vAt0 = area.v0 * static_cast<float>(source.h) - local.maxY() * vPerY;
    m.toTexel = engine::AffineTransform{uPerX, 0, 0, vPerY, uAt0, vAt0} * *toLocal;
    constexpr float kOne = 65536.0f;
    m.stepU = static_cast<int64_t>(m.toTexel.a * kOne);
    m.stepV = static_cast<int64_t>(m.toTexel.b * kOne);
    const float uLow = std::min(area.u0, area.u1) * static_cast<float>(source.w);
    const float uHigh = std::max(area.u0, area.u1) * static_cast<float>(source.w);
    const float vLow = std::min(area.v0, area.v1) * static_cast<float>(source.h);
    const float vHigh = std::max(area.v0, area.v1) * static_cast<float>(source.h);
    m.uMin = static_cast<int64_t>(uLow * kOne);
    m.uMax = static_cast<int64_t>(uHigh * kOne);
    m.vMin = static_cast<int64_t>(vLow * kOne);
    m.vMax = static_cast<int64_t>(vHigh * kOne);
    const bool untinted = blend != SDL_BLENDMODE_ADD && tint.r == 255 && tint.g == 255 &&
                          tint.b == 255 && tint.a == 255;
    m.mode = !untinted                     ? TexelMode::Tinted
             : blend == SDL_BLENDMODE_NONE ? TexelMode::Copy
                                           : TexelMode::Over;
    return m;
}

inline uint32_t* rowOf(SDL_Surface& surface, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface.pixels) + y * surface.pitch);
}

inline uint32_t texelAt(const SDL_Surface& source, int64_t u, int64_t v) {
    const int tx = std::min(static_cast<int>(u >> 16), source.w - 1);
    const int ty = std::min(static_cast<int>(v >> 16), source.h - 1);
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(source.pixels) +
                                             ty * source.pitch)[tx];
}

// The source's pixels as the inner loop reads them, copied out of the surface so that writes
// to the frame cannot be taken for changes to them.
// `clamped`: the area reaches past the picture's last texels, which then stand for those
// beyond them; otherwise every coordinate inside the area is a texel already.
template <bool clamped> struct Texels {
    const uint8_t* pixels;
    int64_t pitch;
    int lastX, lastY;

    explicit Texels(const SDL_Surface& source)
        : pixels(static_cast<const uint8_t*>(source.pixels)), pitch(source.pitch),
          lastX(source.w - 1), lastY(source.h - 1) {}
    uint32_t at(int64_t u, int64_t v) const {
        if constexpr (clamped) {
            const int tx = std::min(static_cast<int>(u >> 16), lastX);
            const int ty = std::min(static_cast<int>(v >> 16), lastY);
            return reinterpret_cast<const uint32_t*>(pixels + ty * pitch)[tx];
        } else {
            return reinterpret_cast<const uint32_t*>(pixels + (v >> 16) * pitch)[u >> 16];
        }
    }
};

bool staysInside(const SDL_Surface& source, const TexelMapping& m) {
    return m.uMin >= 0 && m.vMin >= 0 && m.uMax <= (int64_t{source.w} << 16) &&
           m.vMax <= (int64_t{source.h} << 16);
}

int64_t floorDiv(int64_t a, int64_t b) { // b > 0
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// The steps k in [0, count) at which start + k·step lies in [low, high), as [begin, end): the
// same pixels a test at every step would find, by integer arithmetic alone.
struct Steps {
    int64_t begin, end;
};
Steps stepsInside(int64_t start, int64_t step, int64_t low, int64_t high, int64_t count) {
    if (step == 0) {
        return start >= low && start < high ? Steps{0, count} : Steps{0, 0};
    }
    if (step > 0) { // k ≥ (low − start)/step and k < (high − start)/step
        return {-floorDiv(start - low, step), -floorDiv(start - high, step)};
    }
    const int64_t back = -step; // k ≤ (start − low)/back and k > (start − high)/back
    return {floorDiv(start - high, back) + 1, floorDiv(start - low, back) + 1};
}

// The texels of the area asked into the cache in reading order before the turned walk through
// them, whose diagonal order the processor cannot foresee: without it nearly every texel row it
// steps onto is a wait on memory.
void warmTexels(const SDL_Surface& source, const TexelMapping& m) {
    constexpr int kLine = 64;
    const int top = std::clamp(static_cast<int>(m.vMin >> 16), 0, source.h);
    const int bottom = std::clamp(static_cast<int>((m.vMax + 0xffff) >> 16), 0, source.h);
    const int left = std::clamp(static_cast<int>(m.uMin >> 16), 0, source.w) * 4;
    const int right = std::clamp(static_cast<int>((m.uMax + 0xffff) >> 16), 0, source.w) * 4;
    const auto* texels = static_cast<const uint8_t*>(source.pixels);
    for (int y = top; y < bottom; ++y) {
        const uint8_t* row = texels + y * source.pitch;
        for (int x = left; x < right; x += kLine) {
            __builtin_prefetch(row + x);
        }
    }
}

// One row of the box: its first pixel's texel and the pixels the rectangle covers, as steps
// from the box's left edge.
struct RowWalk {
    int64_t u, v, begin, end;
};

RowWalk walkRow(const TexelMapping& m, int y) {
    RowWalk walk{};
    m.rowStart(y, walk.u, walk.v);
    const int64_t width = m.x1 - m.x0;
    const Steps across = stepsInside(walk.u, m.stepU, m.uMin, m.uMax, width);
    const Steps down = stepsInside(walk.v, m.stepV, m.vMin, m.vMax, width);
    walk.begin = std::max<int64_t>({0, across.begin, down.begin});
    walk.end = std::min<int64_t>({width, across.end, down.end});
    return walk;
}

// The frame is drawn in tiles of a few rows by a few dozen pixels: a turned tile's texels lie on
// a few dozen source rows, which stay in the fastest cache and its page table while the tile is
// drawn; whole rows would step onto a new source row every pixel or two.
constexpr int kTileRows = 16;
constexpr int64_t kTilePixels = 64;

template <TexelMode mode, bool clamped>
void drawRows(SDL_Surface& target, const SDL_Surface& source, const TexelMapping& m, SDL_Color tint,
              SDL_BlendMode blend) {
    const Texels<clamped> texels(source);
    auto* const frame = static_cast<uint8_t*>(target.pixels);
    const int pitch = target.pitch;
    const int64_t stepU = m.stepU, stepV = m.stepV;
    RowWalk walks[kTileRows];
    for (int top = m.y0; top < m.y1; top += kTileRows) {
        const int rows = std::min(kTileRows, m.y1 - top);
        int64_t first = INT64_MAX, last = 0;
        for (int r = 0; r < rows; ++r) {
            walks[r] = walkRow(m, top + r);
            if (walks[r].begin < walks[r].end) {
                first = std::min(first, walks[r].begin);
                last = std::max(last, walks[r].end);
            }
        }
        for (int64_t left = first; left < last; left += kTilePixels) {
            for (int r = 0; r < rows; ++r) {
                const RowWalk& walk = walks[r];
                const int64_t begin = std::max(walk.begin, left);
                const int64_t end = std::min(walk.end, left + kTilePixels);
                if (begin >= end) {
                    continue;
                }
                int64_t u = walk.u + begin * stepU, v = walk.v + begin * stepV;
                auto* row = reinterpret_cast<uint32_t*>(frame + (top + r) * pitch) + m.x0;
                for (int64_t x = begin; x < end; ++x, u += stepU, v += stepV) {
                    putTexel(row[x], texels.at(u, v), mode, tint, blend);
                }
            }
        }
    }
}

template <bool clamped>
void drawInMode(SDL_Surface& target, const SDL_Surface& source, const TexelMapping& m,
                SDL_Color tint, SDL_BlendMode blend) {
    switch (m.mode) {
    case TexelMode::Copy:
        drawRows<TexelMode::Copy, clamped>(target, source, m, tint, blend);
        break;
    case TexelMode::Over:
        drawRows<TexelMode::Over, clamped>(target, source, m, tint, blend);
        break;
    case TexelMode::Tinted:
        drawRows<TexelMode::Tinted, clamped>(target, source, m, tint, blend);
        break;
    }
}

} // namespace

void blitTurned(SDL_Surface& target, const SDL_Surface& source,
                const engine::AffineTransform& toPixel, const engine::Rect& local, TextureArea area,
                SDL_Color tint, SDL_BlendMode blend) {
    const auto m = mapTexels(target, source, toPixel, local, area, tint, blend);
    if (!m) {
        return;
    }
    warmTexels(source, *m);
    if (staysInside(source, *m)) {
        drawInMode<false>(target, source, *m, tint, blend);
    } else {
        drawInMode<true>(target, source, *m, tint, blend);
    }
}

void blitTurnedEveryPixel(SDL_Surface& target, const SDL_Surface& source,
                          const engine::AffineTransform& toPixel, const engine::Rect& local,
                          TextureArea area, SDL_Color tint, SDL_BlendMode blend) {
    const auto m = mapTexels(target, source, toPixel, local, area, tint, blend);
    if (!m) {
        return;
    }
    for (int y = m->y0; y < m->y1; ++y) {
        int64_t u = 0, v = 0;
        m->rowStart(y, u, v);
        uint32_t* row = rowOf(target, y);
        for (int x = m->x0; x < m->x1; ++x, u += m->stepU, v += m->stepV) {
            if (u >= m->uMin && u < m->uMax && v >= m->vMin && v < m->vMax) {
                putTexel(row[x], texelAt(source, u, v), m->mode, tint, blend);
            }
        }
    }
}

} // namespace desktop
