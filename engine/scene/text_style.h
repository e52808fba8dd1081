// A text run's style at a renderer's scale, in pixels: what a backend rasterises a label with.
#pragma once

#include <filesystem>

#include "engine/scene/draw_list.h"

namespace engine {

struct TextStyle {
    std::filesystem::path font;
    int pixelSize = 16;
    bool bold = false;
    Color4 color{255, 255, 255, 255};
    int outlinePixels = 0; // 0: no outline
    Color4 outlineColor{0, 0, 0, 255};
    TextAlignment alignment = TextAlignment::Center;

    bool operator==(const TextStyle&) const = default;
};

// The style `run` is drawn with at `pixelsPerPoint` (text colour: the label's colour, opaque;
// the node's opacity is applied when drawing).
TextStyle textStyleInPixels(const TextRun& run, float pixelsPerPoint);

} // namespace engine
