#pragma once
// A label's text drawn into a picture with FreeType, for every renderer: the glyphs stand where
// the font library's measurement puts them, so the picture has the size of the box a label
// measures at the style's pixel size and each renderer draws the same pixels. Lines are split at
// '\n', each aligned within the widest, with an optional outline round the glyphs.
#include <memory>
#include <string_view>

#include "engine/scene/rgba_image.h"
#include "engine/scene/text_style.h"

namespace engine {

class TextRasterizer {
public:
    TextRasterizer();
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // Premultiplied. Width: the widest line as measured plus the outline on both sides; height:
    // the lines' height as measured plus the outline on both sides. Empty when the font cannot
    // be opened (logged once per file) or the text shows nothing.
    RgbaImage rasterize(std::string_view text, const TextStyle& style);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
