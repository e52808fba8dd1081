#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string_view>
#include <utility>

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
    Metrics metrics(const std::filesystem::path& font, float pixelSize);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
