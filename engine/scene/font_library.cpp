/*
 * Measures and lays out text with FreeType, and falls back on estimates when a font cannot be
 * opened. measure and layOutLine look up the font by path and share walkLine, so their widths
 * agree for a font that opened. One face serves all pixel sizes of its file, so it is set to the
 * right size before anything is loaded from it. Glyph advances, kernings and line metrics are kept
 * per size; with caching off they are asked for again and overwritten.
 */
#include "engine/scene/font_library.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/system/log.h"

namespace engine {

namespace {

// Decodes one UTF-8 code point at `i` and moves past it; malformed bytes read as U+FFFD.
char32_t nextCodePoint(std::string_view text, std::size_t& i) {
    // Needs i < text.size(). At least this one byte is consumed, so loops that call this end on
    // malformed text too.
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80)
        return lead;
    // A byte from 0x80 to 0xBF can only continue a character, so as a lead it gets -1 and reads as
    // U+FFFD.
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0)
        return 0xFFFD;
    // The shifted mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for 1, 2 or 3 further
    // bytes. C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
    char32_t code = lead & (0x3F >> extra);
    for (; extra > 0; --extra) {
        // The byte that breaks the sequence is not consumed: C3 followed by "A" reads as U+FFFD
        // and then "A".
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return 0xFFFD;
        code = (code << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return code;
}

// Empty text is one line and a trailing newline opens another, which matches how measure splits
// the text.
std::size_t lineCount(std::string_view text) {
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// Without the font: half the size per character (a code point, not a byte).
float estimatedWidth(std::string_view line, float pixelSize, bool bold) {
    // The same widening as in walkLine: three bold characters at size 24 measure 3 * (12 + 1) =
    // 39.
    const float boldExtra = bold ? pixelSize / 24.0f : 0.0f;
    float width = 0;
    for (std::size_t i = 0; i < line.size();) {
        nextCodePoint(line, i);
        width += pixelSize * 0.5f + boldExtra;
    }
    return width;
}

// FreeType is set to whole pixels here, at least 1: 17.5 becomes 18 and 0.2 becomes 1. Sizes that
// round alike share one cache entry.
FT_UInt pixelSizeOf(float pixelSize) {
    return static_cast<FT_UInt>(std::max(1.0f, std::round(pixelSize)));
}

// A glyph as a measurement needs it, in FreeType's 26.6 units.
struct GlyphAdvance {
    FT_UInt index = 0;
    FT_Pos advance = 0;
    bool loaded = false; // false: FreeType could not load it, and it adds no advance
};

// What one face at one pixel size has told so far.
struct SizedGlyphs {
    FT_Pos lineHeight = 0;
    FT_Pos ascender = 0;
    std::unordered_map<char32_t, GlyphAdvance> glyphs;
    std::unordered_map<uint64_t, FT_Pos> kernings; // by (left << 32 | right)
};

// One font file: its face (null: it could not be opened, warned once) and its cached sizes.
struct OpenFont {
    // A plain handle that ~FontLibrary closes, so moving an OpenFont into the map closes nothing.
    FT_Face face = nullptr;
    FT_UInt facePixelSize = 0; // the size the face is set to now; 0 before the first
    std::unordered_map<FT_UInt, SizedGlyphs> sizes;

    // Needs an open face. The face remembers one size at a time, so the call is skipped when that
    // size is already set.
    void setSize(FT_UInt pixelSize) {
        if (facePixelSize != pixelSize) {
            FT_Set_Pixel_Sizes(face, 0, pixelSize);
            facePixelSize = pixelSize;
        }
    }
};

// Asks FreeType for one glyph of `font` at `pixelSize`.
GlyphAdvance loadGlyph(OpenFont& font, FT_UInt pixelSize, char32_t code) {
    font.setSize(pixelSize);
    GlyphAdvance glyph;
    glyph.index = FT_Get_Char_Index(font.face, code);
    // FreeType returns 0 for success. The glyph lies in the face's single slot, which the next
    // load overwrites, so the advance is copied out. A character the font lacks has index 0, which
    // loads the font's missing-glyph shape and counts with its width.
    if (FT_Load_Glyph(font.face, glyph.index, FT_LOAD_DEFAULT) == 0) {
        glyph.loaded = true;
        glyph.advance = font.face->glyph->advance.x;
    }
    return glyph;
}

FT_Pos loadKerning(OpenFont& font, FT_UInt pixelSize, FT_UInt left, FT_UInt right) {
    font.setSize(pixelSize);
    // Starts at zero, so a pair FreeType cannot answer for moves nothing.
    FT_Vector kerning{};
    FT_Get_Kerning(font.face, left, right, FT_KERNING_DEFAULT, &kerning);
    return kerning.x;
}

} // namespace

struct FontLibrary::Impl {
    FT_Library library = nullptr;
    bool caching = true;
    std::unordered_map<std::string, OpenFont> fonts;

    OpenFont& font(const std::filesystem::path& file) {
        auto found = fonts.find(file.native());
        if (found != fonts.end())
            return found->second;
        OpenFont opened;
        if (!library || FT_New_Face(library, file.c_str(), 0, &opened.face) != 0) {
            logWarning("cannot open font %s; text sizes are estimated", file.c_str());
            opened.face = nullptr;
        }
        // A font that failed is stored too, with its null face, so the file is not tried again.
        // References to the map's elements stay valid when it grows, so callers may hold on to the
        // result.
        return fonts.emplace(file.native(), std::move(opened)).first->second;
    }

    // Needs an open face. The metrics belong to the size set last, so they are read straight after
    // setSize.
    SizedGlyphs& sized(OpenFont& font, FT_UInt pixelSize) {
        auto [found, added] = font.sizes.try_emplace(pixelSize);
        if (added || !caching) {
            if (!caching)
                font.facePixelSize = 0; // uncached, every measurement sets the size afresh
            font.setSize(pixelSize);
            found->second.lineHeight = font.face->size->metrics.height;
            found->second.ascender = font.face->size->metrics.ascender;
        }
        return found->second;
    }

    const GlyphAdvance& glyph(OpenFont& font, FT_UInt pixelSize, SizedGlyphs& sizes,
                              char32_t code) {
        auto found = sizes.glyphs.find(code);
        if (found == sizes.glyphs.end() || !caching)
            found = sizes.glyphs.insert_or_assign(code, loadGlyph(font, pixelSize, code)).first;
        return found->second;
    }

    FT_Pos kerning(OpenFont& font, FT_UInt pixelSize, SizedGlyphs& sizes, FT_UInt left,
                   FT_UInt right) {
        // The left glyph fills the high half, so the pair (1, 2) has a different key from (2, 1).
        const uint64_t pair = (static_cast<uint64_t>(left) << 32) | right;
        auto found = sizes.kernings.find(pair);
        if (found == sizes.kernings.end() || !caching)
            found = sizes.kernings.insert_or_assign(pair, loadKerning(font, pixelSize, left, right))
                        .first;
        return found->second;
    }

    template <class OnGlyph>
    float walkLine(OpenFont& font, float pixelSize, std::string_view line, bool bold,
                   OnGlyph&& onGlyph);
};

FontLibrary::FontLibrary(GlyphCache cache) : impl_(std::make_unique<Impl>()) {
    impl_->caching = cache == GlyphCache::On;
    if (FT_Init_FreeType(&impl_->library) != 0) {
        logWarning("FreeType did not start; text sizes are estimated");
        // With a null library, font() opens no face and each measurement takes the estimating
        // path.
        impl_->library = nullptr;
    }
}

FontLibrary::~FontLibrary() {
    // Faces are closed before the library, because FT_Done_FreeType destroys the faces still open
    // and would leave these handles dangling.
    for (auto& [path, font] : impl_->fonts) {
        if (font.face)
            FT_Done_Face(font.face);
    }
    if (impl_->library)
        FT_Done_FreeType(impl_->library);
}

FontLibrary::Metrics FontLibrary::metrics(const std::filesystem::path& font, float pixelSize) {
    OpenFont& opened = impl_->font(font);
    // Without a face the line is as high as the font size and the ascender is 0.8 of it: 20 gives
    // 20 and 16.
    if (!opened.face)
        return {pixelSize, pixelSize * 0.8f};
    const SizedGlyphs& sizes = impl_->sized(opened, pixelSizeOf(pixelSize));
    return {static_cast<float>(sizes.lineHeight) / 64.0f,
            static_cast<float>(sizes.ascender) / 64.0f};
}

// Walks one line's glyphs as measure() counts them, telling `onGlyph` each loaded glyph's code
// point and pen; gives the pen after the last glyph.
template <class OnGlyph>
float FontLibrary::Impl::walkLine(OpenFont& font, float pixelSize, std::string_view line, bool bold,
                                  OnGlyph&& onGlyph) {
    const FT_UInt size = pixelSizeOf(pixelSize);
    SizedGlyphs& sizes = sized(font, size);
    const bool kerns = FT_HAS_KERNING(font.face);
    const float boldExtra = bold ? pixelSize / 24.0f : 0.0f;
    float pen = 0;
    FT_UInt previous = 0;
    for (std::size_t i = 0; i < line.size();) {
        const char32_t code = nextCodePoint(line, i);
        const GlyphAdvance& loaded = glyph(font, size, sizes, code);
        // Index 0 on either side means a missing glyph, and such a pair is not kerned. Kerning
        // moves the pen before the glyph is reported: two glyphs with advance 640 and a kerning of
        // -64 get pens 0 and 9, and the line is 19 wide.
        if (previous && loaded.index && kerns)
            pen += static_cast<float>(kerning(font, size, sizes, previous, loaded.index)) / 64.0f;
        if (loaded.loaded) {
            onGlyph(code, pen);
            pen += static_cast<float>(loaded.advance) / 64.0f + boldExtra;
        }
        previous = loaded.index;
    }
    return pen;
}

FontLibrary::LineLayout FontLibrary::layOutLine(const std::filesystem::path& font, float pixelSize,
                                                std::string_view line, bool bold) {
    LineLayout layout;
    OpenFont& opened = impl_->font(font);
    // Without a face no glyphs are listed, as there are no real advances to place them by; only
    // measure estimates.
    if (opened.face) {
        layout.width =
            impl_->walkLine(opened, pixelSize, line, bold, [&](char32_t code, float pen) {
                layout.glyphs.push_back({code, pen});
            });
    }
    return layout;
}

Size FontLibrary::measure(const std::filesystem::path& font, float pixelSize, std::string_view text,
                          bool bold) {
    OpenFont& opened = impl_->font(font);
    const auto lines = static_cast<float>(lineCount(text));
    float widest = 0;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        // On the last line `end` is npos, and substr cuts the oversized length at the end of the
        // text. After a trailing newline `start` equals the size, which gives an empty line.
        const std::string_view line = text.substr(start, end - start);
        const float width =
            opened.face ? impl_->walkLine(opened, pixelSize, line, bold, [](char32_t, float) {})
                        : estimatedWidth(line, pixelSize, bold);
        widest = std::max(widest, width);
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    const float lineHeight =
        opened.face
            ? static_cast<float>(impl_->sized(opened, pixelSizeOf(pixelSize)).lineHeight) / 64.0f
            : pixelSize;
    // Rounded up so the box is not smaller than the measured text: a widest line of 41.2 and two
    // lines of 23.5 give 42 by 47.
    return {std::ceil(widest), std::ceil(lineHeight * lines)};
}

} // namespace engine
