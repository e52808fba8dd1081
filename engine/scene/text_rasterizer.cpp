/*
 * Turns a label's text into one premultiplied picture with FreeType. rasterize() finds the cached
 * face, splits the text and lets Impl lay out each line as coverage bitmaps for fill and outline,
 * placed relative to a pen. The picture is allocated once the widest line is known, and the
 * bitmaps are then painted into it line by line. Library, stroker and faces live in Impl from call
 * to call. A face carries state: its pixel size must be set before glyphs are loaded, and each
 * load replaces the glyph in its slot.
 */
#include "engine/scene/text_rasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/font_library.h"
#include "engine/system/log.h"

namespace engine {
namespace {

// The lines are views into `text`, which must outlive them. Empty lines count: "a\n" gives "a" and
// "", and an empty text gives one empty line.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            return lines;
        }
        start = end + 1;
    }
}

// One glyph's coverage placed on the line: (left, top) from the pen on the baseline.
struct PlacedGlyph {
    int penX = 0;
    int left = 0, top = 0;
    int width = 0, rows = 0;
    std::vector<uint8_t> coverage;
};

// Copies the bitmap, because the source belongs to the glyph slot or to a temporary glyph and is
// gone after the next load or release.
PlacedGlyph placeBitmap(const FT_Bitmap& bitmap, int penX, int left, int top) {
    PlacedGlyph glyph{
        penX, left, top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), {}};
    glyph.coverage.resize(static_cast<size_t>(glyph.width) * glyph.rows);
    for (int row = 0; row < glyph.rows; ++row) {
        // Rows lie `pitch` bytes apart in the source, which may be more than the width; the copy
        // is packed without padding.
        const uint8_t* in = bitmap.buffer + row * bitmap.pitch;
        std::copy(in, in + glyph.width, glyph.coverage.begin() + row * glyph.width);
    }
    return glyph;
}

// Blends the glyph over what the picture holds (source over, premultiplied). Pixels outside the
// picture are skipped, since a glyph may reach beyond its line's measured box.
void paintCoverage(RgbaImage& image, const PlacedGlyph& glyph, int x, int y, Color4 color) {
    for (int row = 0; row < glyph.rows; ++row) {
        const int py = y + row;
        if (py < 0 || py >= image.height) {
            continue;
        }
        for (int col = 0; col < glyph.width; ++col) {
            const int px = x + col;
            const unsigned cover = glyph.coverage[static_cast<size_t>(row) * glyph.width + col];
            if (px < 0 || px >= image.width || cover == 0) {
                continue;
            }
            // Adding 127 before dividing by 255 rounds to the nearest: coverage 128 with colour
            // alpha 128 gives 16511 / 255 = 64.
            const unsigned alpha = (cover * color.a + 127) / 255;
            uint8_t* d = image.pixel(px, py);
            const unsigned keep = 255 - alpha;
            const unsigned src[4] = {(color.r * alpha + 127) / 255, (color.g * alpha + 127) / 255,
                                     (color.b * alpha + 127) / 255, alpha};
            for (int c = 0; c < 4; ++c) {
                d[c] = static_cast<uint8_t>(std::min(255u, src[c] + (d[c] * keep + 127) / 255));
            }
        }
    }
}

struct Line {
    std::vector<PlacedGlyph> fill;
    std::vector<PlacedGlyph> outline;
    float width = 0; // the pen after the last glyph, as measured
};

// Whole pixels from the box's left edge to the line's start: hinted stems stay on pixels.
int alignedX(TextAlignment alignment, float boxWidth, float lineWidth) {
    switch (alignment) {
    case TextAlignment::Left:
        return 0;
    case TextAlignment::Right:
        return static_cast<int>(std::floor(boxWidth - lineWidth));
    case TextAlignment::Center:
        break;
    }
    // Center ends up here: a box of 101 and a line of 60.5 give 20.25, so 20; Right would give 40.
    return static_cast<int>(std::floor((boxWidth - lineWidth) / 2));
}

} // namespace

struct TextRasterizer::Impl {
    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    std::map<std::string, FT_Face> faces; // null: the file could not be opened

    // Faces and stroker were made from the library, so it is released last.
    ~Impl() {
        for (auto& [path, face] : faces) {
            if (face != nullptr) {
                FT_Done_Face(face);
            }
        }
        if (stroker != nullptr) {
            FT_Stroker_Done(stroker);
        }
        if (library != nullptr) {
            FT_Done_FreeType(library);
        }
    }

    // A failure is cached as null too, so a font that cannot be opened is tried and logged once.
    // The faces stay owned by the map.
    FT_Face face(const std::filesystem::path& file) {
        auto found = faces.find(file.string());
        if (found != faces.end()) {
            return found->second;
        }
        FT_Face opened = nullptr;
        if (library == nullptr || FT_New_Face(library, file.c_str(), 0, &opened) != 0) {
            engine::logWarning("cannot open the font %s", file.c_str());
            opened = nullptr;
        }
        faces.emplace(file.string(), opened);
        return opened;
    }

    // Loads the glyph's outline at the face's size, emboldened when asked.
    bool loadGlyph(FT_Face face, char32_t code, bool bold) {
        // Embedded bitmaps are refused because only outlines can be emboldened, shifted by part of
        // a pixel and stroked.
        if (FT_Load_Char(face, code, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) {
            return false;
        }
        if (bold && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
            // In 1/64 pixel, a 24th of the em: at 48 pixels it is 128, thus 2 pixels across and,
            // halved, 1 pixel up and down.
            const FT_Pos strength = face->size->metrics.y_ppem * 64 / 24;
            FT_Outline_EmboldenXY(&face->glyph->outline, strength, strength / 2);
        }
        return true;
    }

    // Works on a copy of the slot's glyph, so the slot still holds the outline that layOut()
    // renders as the fill.
    void addOutlineGlyph(FT_Face face, int penX, int outlinePixels, Line& line) {
        FT_Glyph glyph = nullptr;
        if (FT_Get_Glyph(face->glyph, &glyph) != 0) {
            return;
        }
        // The radius is in 1/64 pixel, hence the factor 64.
        FT_Stroker_Set(stroker, outlinePixels * 64, FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Takes the outer border, a shape that includes the letter's own area; the fill is painted
        // over it later. Each successful call replaces `glyph` and frees the former one, so the
        // release below fits whichever step failed.
        if (FT_Glyph_StrokeBorder(&glyph, stroker, 0, 1) == 0 &&
            FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
            const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph);
            line.outline.push_back(placeBitmap(bitmap->bitmap, penX, bitmap->left, bitmap->top));
        }
        FT_Done_Glyph(glyph);
    }

    // The glyphs where the font library puts them; each outline moved by its pen's fraction of
    // a pixel before it is rendered, so that a bold line, whose pens fall between pixels, is
    // drawn as wide as it measures.
    Line layOut(FT_Face face, std::string_view text, const TextStyle& style) {
        const auto pixelSize = static_cast<float>(style.pixelSize);
        const FontLibrary::LineLayout layout =
            fonts.layOutLine(style.font, pixelSize, text, style.bold);
        Line line;
        line.width = layout.width;
        for (const FontLibrary::PlacedGlyph& placed : layout.glyphs) {
            if (!loadGlyph(face, placed.code, style.bold)) {
                continue;
            }
            // A pen at 12.25 becomes whole pixel 12 plus a shift of 16/64, applied before stroking
            // and rendering so that outline and fill agree.
            const float whole = std::floor(placed.penX);
            const int penX = static_cast<int>(whole);
            if (face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
                FT_Outline_Translate(&face->glyph->outline,
                                     static_cast<FT_Pos>(std::lround((placed.penX - whole) * 64)),
                                     0);
            }
            // Must come before FT_Render_Glyph, which turns the slot's outline into a bitmap.
            if (style.outlinePixels > 0 && stroker != nullptr) {
                addOutlineGlyph(face, penX, style.outlinePixels, line);
            }
            if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
                const FT_GlyphSlot slot = face->glyph;
                line.fill.push_back(
                    placeBitmap(slot->bitmap, penX, slot->bitmap_left, slot->bitmap_top));
            }
        }
        return line;
    }

    FontLibrary fonts; // the layout, as labels are measured
};

TextRasterizer::TextRasterizer() : impl_(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&impl_->library) != 0) {
        // With a null library face() returns null for each font, and rasterize() then returns an
        // empty picture.
        impl_->library = nullptr;
        engine::logWarning("cannot start FreeType: labels show nothing");
        return;
    }
    // If this fails the stroker stays null and layOut() leaves the outlines out.
    FT_Stroker_New(impl_->library, &impl_->stroker);
}

TextRasterizer::~TextRasterizer() = default;

RgbaImage TextRasterizer::rasterize(std::string_view text, const TextStyle& style) {
    FT_Face face = impl_->face(style.font);
    // The size is set on each call because one cached face serves all sizes of its font; width 0
    // means the same as the height.
    if (face == nullptr || FT_Set_Pixel_Sizes(face, 0, std::max(1, style.pixelSize)) != 0) {
        return {};
    }
    const int outline = std::max(style.outlinePixels, 0);
    const FontLibrary::Metrics metrics =
        impl_->fonts.metrics(style.font, static_cast<float>(style.pixelSize));
    std::vector<Line> lines;
    float widest = 0;
    bool inked = false;
    // splitLines() still gets the whole text; inside the loop `text` is one line.
    for (std::string_view text : splitLines(text)) {
        lines.push_back(impl_->layOut(face, text, style));
        widest = std::max(widest, lines.back().width);
        inked = inked || !lines.back().fill.empty();
    }
    // A widest line of 100.3 with an outline of 2 gives 101 + 4 = 105 pixels.
    const int width = static_cast<int>(std::ceil(widest)) + 2 * outline;
    const int height =
        static_cast<int>(std::ceil(metrics.lineHeight * static_cast<float>(lines.size()))) +
        2 * outline;
    if (!inked || width <= 2 * outline) {
        return {};
    }
    RgbaImage image = blankImage(width, height);
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        const int x = alignedX(style.alignment, std::ceil(widest), line.width) + outline;
        // Rounded from the product for each line, so errors do not add up: line height 19.4 and
        // ascender 15 give baselines 15, 34 and 54.
        const int baseline = static_cast<int>(std::lround(
                                 static_cast<float>(i) * metrics.lineHeight + metrics.ascender)) +
                             outline;
        // The line's outlines all go first, or a letter's outline would cover part of its
        // neighbour's fill. `top` counts upwards from the baseline, hence the subtraction.
        for (const PlacedGlyph& glyph : line.outline) {
            paintCoverage(image, glyph, x + glyph.penX + glyph.left, baseline - glyph.top,
                          style.outlineColor);
        }
        for (const PlacedGlyph& glyph : line.fill) {
            paintCoverage(image, glyph, x + glyph.penX + glyph.left, baseline - glyph.top,
                          style.color);
        }
    }
    return image;
}

} // namespace engine
