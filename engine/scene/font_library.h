#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/geometry.h"

namespace engine {

// Measures text with FreeType. Faces are opened once per font file and kept. With the glyph
// cache on (the default), a glyph's index, hinted advance and kerning are asked of FreeType once
// per font, pixel size and glyph and then read from memory, with the same results; off, every
// measurement asks FreeType again (the reference the cache is checked against).
enum class GlyphCache { On, Off };

class FontLibrary {
public:
    explicit FontLibrary(GlyphCache cache = GlyphCache::On);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    struct Metrics {
        float lineHeight = 0;
        float ascender = 0;
    };
    // Size of `text` (lines split at '\n') at `pixelSize`. A font that cannot be opened is
    // estimated from the size (half the size per character, one size per line).
    Size measure(const std::filesystem::path& font, float pixelSize, std::string_view text,
                 bool bold);

    // One glyph of a line: its code point and where its pen starts, in pixels from the line's
    // start, as measure() counts it (kerning before it, each glyph's hinted advance, a bold
    // glyph widened by a 24th of the size).
    struct PlacedGlyph {
        char32_t code = 0;
        float penX = 0;
    };
    struct LineLayout {
        std::vector<PlacedGlyph> glyphs; // those FreeType could load
        float width = 0;                 // the pen after the last glyph
    };
    // One line (no '\n') at `pixelSize`; no glyphs when the font cannot be opened.
    LineLayout layOutLine(const std::filesystem::path& font, float pixelSize, std::string_view line,
                          bool bold);
    Metrics metrics(const std::filesystem::path& font, float pixelSize);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
