#pragma once
// Captions in the pack's typeface. Coordinates are cairo user space (y grows downwards).
#include "tools/assetgen/colour.h"

#include <cairo.h>

#include <string_view>

namespace assetgen {

struct TextStyle {
    double size = 24;
    Rgba fill = palette::kWhite;
    Rgba outline = palette::kBlack.withAlpha(0);
    double outlineWidth = 0;
    Rgba shadow = palette::kBlack.withAlpha(0);
    double shadowOffset = 0; // down and to the right
};

// Draws `text` (lines split at '\n') centred on (x, y): each line's ink is centred horizontally,
// and the block is centred vertically on the capital height of its lines.
void drawText(cairo_t* cr, std::string_view text, double x, double y, const TextStyle& style);

// Same, with the first line's ink starting at `left`.
void drawTextFromLeft(cairo_t* cr, std::string_view text, double left, double y,
                      const TextStyle& style);

// Width of the widest line's ink at `size`.
double textWidth(cairo_t* cr, std::string_view text, double size);

// `style` with its size reduced, when needed, so that the widest line is at most `maxWidth`.
TextStyle fitted(cairo_t* cr, std::string_view text, TextStyle style, double maxWidth);

} // namespace assetgen
