#pragma once
// Text drawn into a picture with FreeType: lines split at '\n', each aligned within the widest,
// with an optional outline round the glyphs. Faces are opened once per font file.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/geometry.h"
#include "engine/scene/label.h"
#include "engine/scene/text_style.h"
#include "platform/gles/rgba_image.h"

namespace gles {

using TextStyle = engine::TextStyle;

class TextRasterizer {
public:
    TextRasterizer();
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // Width: the widest line plus the outline on both sides; height: lines × line height plus
    // the outline on both sides. Empty when the font cannot be opened (logged once per file) or
    // the text shows nothing.
    RgbaImage rasterize(std::string_view text, const TextStyle& style);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace gles
