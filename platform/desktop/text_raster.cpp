/*
 * Turns a string into one ARGB image, or nullptr when there is nothing to draw. The text is split
 * into lines, each line is rendered by SDL_ttf in a fill font and perhaps an outline font, and the
 * widest result sets the canvas width. The lines are then composited in order, outline before
 * fill. Positions follow from the line index, so a line without glyphs still takes up its height.
 */
#include "platform/desktop/text_raster.h"

#include <algorithm>
#include <vector>

#include "engine/system/text_lines.h"
#include "platform/desktop/font_cache.h"

namespace desktop {
namespace {

SDL_Color toSdl(engine::Color4 c) {
    return {c.r, c.g, c.b, c.a};
}

// One line in the fill font and, when outlined, in the outline font (wider by the outline).
struct RenderedLine {
    SurfacePtr fill;
    SurfacePtr outline;
    int width = 0;
};

// A line that is empty or fails to render keeps a null fill and width 0, so it neither widens the
// canvas nor gets drawn.
RenderedLine renderLine(const std::string& line, TTF_Font& fill, TTF_Font* outline,
                        const TextStyle& style) {
    RenderedLine rendered;
    if (line.empty()) {
        return rendered;
    }
    rendered.fill.reset(TTF_RenderUTF8_Blended(&fill, line.c_str(), toSdl(style.color)));
    if (outline != nullptr) {
        rendered.outline.reset(
            TTF_RenderUTF8_Blended(outline, line.c_str(), toSdl(style.outlineColor)));
    }
    if (rendered.fill) {
        rendered.width = rendered.fill->w + 2 * style.outlinePixels;
    }
    return rendered;
}

// For a box of 100 and a line of 60, Left gives 0, Right 40 and Center 20.
int alignedX(engine::TextAlignment alignment, int boxWidth, int lineWidth) {
    switch (alignment) {
    case engine::TextAlignment::Left:
        return 0;
    case engine::TextAlignment::Right:
        return boxWidth - lineWidth;
    case engine::TextAlignment::Center:
        break;
    }
    return (boxWidth - lineWidth) / 2;
}

// compositeOver reads pixels as 32-bit ARGB words, so other formats are converted first. Null
// passes through, and a failed conversion also gives null.
SurfacePtr asArgb(SurfacePtr surface) {
    if (!surface || surface->format->format == SDL_PIXELFORMAT_ARGB8888) {
        return surface;
    }
    return SurfacePtr(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

} // namespace

// The target rectangle is clipped to `dst`, so `x` and `y` may be negative and a source wholly
// outside draws nothing.
void compositeOver(SDL_Surface& dst, const SDL_Surface& src, int x, int y) {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(dst.w, x + src.w), y1 = std::min(dst.h, y + src.h);
    for (int row = y0; row < y1; ++row) {
        auto* out =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst.pixels) + row * dst.pitch);
        const auto* in = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src.pixels) +
                                                           (row - y) * src.pitch);
        for (int col = x0; col < x1; ++col) {
            const uint32_t s = in[col - x];
            const uint32_t sa = s >> 24;
            if (sa == 0) {
                continue;
            }
            const uint32_t d = out[col];
            const uint32_t da = d >> 24;
            // Source alpha 128 over an opaque pixel gives keep 127 and oa 255. Over a clear pixel
            // keep is 0, so the source colour comes out unchanged. `oa` is at least `sa`, which is
            // not 0 here, so the division below is defined.
            const uint32_t keep = da * (255 - sa) / 255; // what shows through, 0..255
            const uint32_t oa = sa + keep;
            auto channel = [&](int shift) {
                const uint32_t sc = (s >> shift) & 0xff, dc = (d >> shift) & 0xff;
                return ((sc * sa + dc * keep + oa / 2) / oa) << shift;
            };
            out[col] = (oa << 24) | channel(16) | channel(8) | channel(0);
        }
    }
}

SurfacePtr rasterizeText(FontCache& fonts, std::string_view text, const TextStyle& style) {
    TTF_Font* fill = fonts.font(style.font, style.pixelSize, 0, style.bold);
    if (fill == nullptr) {
        return nullptr;
    }
    const int outlinePixels = std::max(style.outlinePixels, 0);
    // If the outline font cannot be opened, the text is still drawn, with the outline's margin
    // left empty round it.
    TTF_Font* outline = outlinePixels > 0
                            ? fonts.font(style.font, style.pixelSize, outlinePixels, style.bold)
                            : nullptr;
    const std::vector<std::string> lines = engine::splitLines(text);
    std::vector<RenderedLine> rendered;
    int width = 0;
    for (const std::string& line : lines) {
        rendered.push_back(renderLine(line, *fill, outline, style));
        rendered.back().fill = asArgb(std::move(rendered.back().fill));
        rendered.back().outline = asArgb(std::move(rendered.back().outline));
        width = std::max(width, rendered.back().width);
    }
    if (width == 0) {
        return nullptr;
    }
    // Spacing comes from the fill font, so the outline margin is added once for the whole canvas:
    // three lines of 20 with an outline of 2 make 64.
    const int lineHeight = TTF_FontLineSkip(fill);
    const int height = static_cast<int>(lines.size()) * lineHeight + 2 * outlinePixels;
    SurfacePtr canvas(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!canvas) {
        return nullptr;
    }
    SDL_FillRect(canvas.get(), nullptr, 0);
    for (std::size_t i = 0; i < rendered.size(); ++i) {
        const RenderedLine& line = rendered[i];
        if (!line.fill) {
            continue;
        }
        const int x = alignedX(style.alignment, width, line.width);
        const int y = static_cast<int>(i) * lineHeight;
        if (line.outline) {
            compositeOver(*canvas, *line.outline, x, y);
        }
        // The fill goes on last, shifted by the outline's thickness, so that it sits centred on
        // the larger outline glyphs instead of under them.
        compositeOver(*canvas, *line.fill, x + outlinePixels, y + outlinePixels);
    }
    return canvas;
}

} // namespace desktop
