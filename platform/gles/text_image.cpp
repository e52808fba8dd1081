/*
 * Lays text out with FreeType and paints it into a premultiplied picture. rasterize() fetches the
 * cached face, sets its size, and has layOut() turn each line into glyph bitmaps placed relative
 * to the line's start; once the widest line is known, it makes the picture and paints each line's
 * outline and then its fill. FreeType measures in 26.6 fixed point, 64 units to a pixel, while the
 * placed glyphs and the picture use whole pixels. The face and its single glyph slot are shared
 * state, which makes the order of the calls on them matter.
 */
#include "platform/gles/text_image.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/system/log.h"

namespace gles {
namespace {

// Rounds 26.6 units up to whole pixels: 64 gives 1, 65 gives 2.
int ceilPixels(FT_Pos value) {
    return static_cast<int>((value + 63) >> 6);
}

// The pieces are views into the caller's text, which must stay alive while they are used. Empty
// text gives one empty line, and a '\n' at the end adds an empty last line.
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

// The next code point of UTF-8 text; a broken sequence gives U+FFFD and moves one byte on.
char32_t nextCodePoint(std::string_view text, size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte's high bits tell the length of the sequence; 0 marks a byte that cannot start
    // one.
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xe  ? 3
                 : (lead >> 3) == 0x1e ? 4
                                       : 0;
    if (length == 0 || at + length > text.size()) {
        ++at;
        return U'\uFFFD';
    }
    // The mask keeps the lead byte's payload: 0x1f for two bytes, 0x0f for three, 0x07 for four.
    // The bytes C3 A9 give 3, then (3 << 6) | 0x29 = 0xE9.
    char32_t code = length == 1 ? lead : lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xc0) != 0x80) {
            ++at;
            return U'\uFFFD';
        }
        code = (code << 6) | (next & 0x3f);
    }
    at += length;
    return code;
}

// One glyph's coverage placed on the line: (left, top) from the pen on the baseline.
struct PlacedGlyph {
    int penX = 0;
    int left = 0, top = 0;
    int width = 0, rows = 0;
    std::vector<uint8_t> coverage;
};

// Copies the coverage out, because FreeType reuses the slot's bitmap for the next glyph. Expects
// one byte a pixel, as FT_RENDER_MODE_NORMAL produces.
PlacedGlyph placeBitmap(const FT_Bitmap& bitmap, int penX, int left, int top) {
    PlacedGlyph glyph{
        penX, left, top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), {}};
    glyph.coverage.resize(static_cast<size_t>(glyph.width) * glyph.rows);
    for (int row = 0; row < glyph.rows; ++row) {
        // Rows are pitch bytes apart, which can be more than the width, so they are copied one at
        // a time into a tightly packed array.
        const uint8_t* in = bitmap.buffer + row * bitmap.pitch;
        std::copy(in, in + glyph.width, glyph.coverage.begin() + row * glyph.width);
    }
    return glyph;
}

// Blends the colour over the picture with the coverage as a mask, dropping pixels that fall
// outside. (x, y) is the bitmap's top-left corner in the picture.
void paintCoverage(RgbaImage& image, const PlacedGlyph& glyph, int x, int y, engine::Color4 color) {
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
            // Coverage and the colour's own alpha multiply: 128 of each gives 64, so 191/255 of
            // what lies beneath is kept.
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
    int width = 0; // pixels from the pen's start to the end of the last glyph
};

int alignedX(engine::TextAlignment alignment, int boxWidth, int lineWidth) {
    switch (alignment) {
    case engine::TextAlignment::Left:
        return 0;
    case engine::TextAlignment::Right:
        return boxWidth - lineWidth;
    case engine::TextAlignment::Center:
        break;
    }
    // Halves are cut off: a line of 61 in a box of 100 starts at 19.
    return (boxWidth - lineWidth) / 2;
}

} // namespace

struct TextRasterizer::Impl {
    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    std::map<std::string, FT_Face> faces; // null: the file could not be opened

    // Faces and the stroker go before the library they were made from, since FT_Done_FreeType also
    // destroys the faces still open in it.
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
        // A failure is stored as null too, so later calls neither retry the file nor log again.
        faces.emplace(file.string(), opened);
        return opened;
    }

    // Loads the glyph's outline at the face's size, emboldened when asked.
    bool loadGlyph(FT_Face face, char32_t code, bool bold) {
        // Embedded bitmaps are refused because emboldening and stroking need an outline.
        if (FT_Load_Char(face, code, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) {
            return false;
        }
        if (bold && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
            // A 24th of the size in 26.6 units: at 48 pixels this is 128, so 2 pixels horizontally
            // and 1 vertically. The slot's advance is not changed, so bold text keeps the regular
            // spacing.
            const FT_Pos strength = face->size->metrics.y_ppem * 64 / 24;
            FT_Outline_EmboldenXY(&face->glyph->outline, strength, strength / 2);
        }
        return true;
    }

    void addOutlineGlyph(FT_Face face, int penX, int outlinePixels, Line& line) {
        FT_Glyph glyph = nullptr;
        // Takes a copy of the glyph, leaving the slot's outline intact for the fill that layOut()
        // renders next.
        if (FT_Get_Glyph(face->glyph, &glyph) != 0) {
            return;
        }
        FT_Stroker_Set(stroker, outlinePixels * 64, FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Both calls replace the glyph and destroy the one they were given, so a single
        // FT_Done_Glyph afterwards is right whether they succeed or fail. The stroker's outside
        // border is rendered as a filled, widened shape, which the fill then covers in the middle.
        if (FT_Glyph_StrokeBorder(&glyph, stroker, 0, 1) == 0 &&
            FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
            const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph);
            line.outline.push_back(placeBitmap(bitmap->bitmap, penX, bitmap->left, bitmap->top));
        }
        FT_Done_Glyph(glyph);
    }

    Line layOut(FT_Face face, std::string_view text, const TextStyle& style) {
        Line line;
        FT_Pos pen = 0;
        FT_UInt previous = 0;
        const bool kerning = FT_HAS_KERNING(face);
        for (size_t at = 0; at < text.size();) {
            const char32_t code = nextCodePoint(text, at);
            const FT_UInt index = FT_Get_Char_Index(face, code);
            // Index 0 means the font lacks the character, so no kerning is applied on either side
            // of it.
            if (kerning && previous != 0 && index != 0) {
                FT_Vector delta{};
                FT_Get_Kerning(face, previous, index, FT_KERNING_DEFAULT, &delta);
                pen += delta.x;
            }
            previous = index;
            // A glyph that fails to load takes no space; the pen stays where it was.
            if (!loadGlyph(face, code, style.bold)) {
                continue;
            }
            const int penX = static_cast<int>(pen >> 6);
            // Must come before FT_Render_Glyph, which turns the slot's outline into a bitmap that
            // can no longer be stroked.
            if (style.outlinePixels > 0 && stroker != nullptr) {
                addOutlineGlyph(face, penX, style.outlinePixels, line);
            }
            if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
                const FT_GlyphSlot slot = face->glyph;
                line.fill.push_back(
                    placeBitmap(slot->bitmap, penX, slot->bitmap_left, slot->bitmap_top));
                line.width = std::max(line.width, penX + slot->bitmap_left +
                                                      static_cast<int>(slot->bitmap.width));
            }
            pen += face->glyph->advance.x;
        }
        // The wider of ink and pen counts: a slanted last glyph may reach past the pen, while a
        // trailing space moves the pen without ink.
        line.width = std::max(line.width, ceilPixels(pen));
        return line;
    }
};

TextRasterizer::TextRasterizer() : impl_(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&impl_->library) != 0) {
        impl_->library = nullptr;
        engine::logWarning("cannot start FreeType: labels show nothing");
        return;
    }
    // If this fails the stroker stays null and layOut() leaves outlines out, but the text still
    // draws.
    FT_Stroker_New(impl_->library, &impl_->stroker);
}

TextRasterizer::~TextRasterizer() = default;

RgbaImage TextRasterizer::rasterize(std::string_view text, const TextStyle& style) {
    FT_Face face = impl_->face(style.font);
    // The size is set on each call because the cached face keeps that of the previous one. A width
    // of 0 means the same as the height.
    if (face == nullptr || FT_Set_Pixel_Sizes(face, 0, std::max(1, style.pixelSize)) != 0) {
        return {};
    }
    const int outline = std::max(style.outlinePixels, 0);
    const int ascent = ceilPixels(face->size->metrics.ascender);
    const int lineHeight = ceilPixels(face->size->metrics.height);
    std::vector<Line> lines;
    int width = 0;
    for (std::string_view text : splitLines(text)) {
        lines.push_back(impl_->layOut(face, text, style));
        // A line without glyphs is not counted; otherwise the outline margin alone would turn
        // empty text into a blank picture.
        if (!lines.back().fill.empty()) {
            width = std::max(width, lines.back().width + 2 * outline);
        }
    }
    if (width == 0) {
        return {};
    }
    RgbaImage image = blankImage(width, static_cast<int>(lines.size()) * lineHeight + 2 * outline);
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        // With a widest line of 100 and an outline of 2, the picture is 104 wide, and a centred
        // line of 60 starts at (104 - 64) / 2 + 2 = 22.
        const int x = alignedX(style.alignment, width, line.width + 2 * outline) + outline;
        const int baseline = static_cast<int>(i) * lineHeight + outline + ascent;
        // The line's whole outline goes first, so one glyph's outline cannot cover its neighbour's
        // fill. The bitmap's top is measured upwards from the baseline, hence the subtraction.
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

} // namespace gles
