#pragma once
// Reads a label back out of a picture: the picture's light ink in a window is compared with the
// candidate texts drawn in the same style, and the best match wins.
#include "tests/assets/pack_images.h"
#include "tools/assetgen/text.h"

#include <string>
#include <vector>

namespace asset_checks {

// Light ink of a window of an image: min(r, g, b) times alpha, row by row.
struct InkWindow {
    int width = 0;
    int height = 0;
    std::vector<double> ink;
};

// The window (x, y, w, h) in pixels of `image`.
InkWindow inkOf(cairo_surface_t* image, int x, int y, int w, int h);

// How a candidate is drawn inside a window of w x h: centred at (cx, cy), or starting at cx when
// `fromLeft`, turned by `rotation` radians about that point.
struct LabelPlacement {
    int width = 0;
    int height = 0;
    double cx = 0;
    double cy = 0;
    double rotation = 0;
    bool fromLeft = false;
};

InkWindow drawnLabel(const std::string& text, const assetgen::TextStyle& style,
                     const LabelPlacement& where);

// Zero-mean normalised cross-correlation; 0 when either window is flat.
double correlation(const InkWindow& a, const InkWindow& b);

struct Reading {
    std::string text;  // the best candidate
    double score = 0;  // its correlation
    double margin = 0; // lead over the second best
};

Reading readLabel(const InkWindow& window, const std::vector<std::string>& candidates,
                  const assetgen::TextStyle& style, const LabelPlacement& where);

// `image` turned by `radians` (clockwise on screen) about its centre, same size.
Surface rotatedAboutCentre(cairo_surface_t* image, double radians);

} // namespace asset_checks
