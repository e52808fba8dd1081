/*
 * Turns part of a picture into a grid of light-ink values and names the candidate text whose own
 * drawing resembles it most. Candidates are drawn on a blank canvas of the window's size and
 * measured by the same ink function, so both grids line up value by value. The correlation of the
 * two ranks the candidates. Rotation is a separate step that a caller applies to the picture
 * before cutting the window.
 */
#include "tests/assets/label_reader.h"

#include <algorithm>
#include <cmath>

namespace asset_checks {

InkWindow inkOf(cairo_surface_t* image, int x, int y, int w, int h) {
    InkWindow out{w, h, std::vector<double>(std::size_t(w) * std::size_t(h))};
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            const Pixel p = pixelAt(image, x + i, y + j);
            // The smallest channel makes only whitish pixels count: opaque white gives 1, pure red
            // 0, white at alpha 128 about 0.5.
            out.ink[std::size_t(j) * std::size_t(w) + std::size_t(i)] =
                std::min({p.r, p.g, p.b}) / 255.0 * (p.a / 255.0);
        }
    }
    return out;
}

InkWindow drawnLabel(const std::string& text, const assetgen::TextStyle& style,
                     const LabelPlacement& where) {
    Surface canvas = blankSurface(where.width, where.height);
    cairo_t* cr = cairo_create(canvas.get());
    cairo_translate(cr, where.cx, where.cy);
    cairo_rotate(cr, where.rotation);
    if (where.fromLeft) {
        assetgen::drawTextFromLeft(cr, text, 0, 0, style);
    } else {
        assetgen::drawText(cr, text, 0, 0, style);
    }
    cairo_destroy(cr);
    return inkOf(canvas.get(), 0, 0, where.width, where.height);
}

double correlation(const InkWindow& a, const InkWindow& b) {
    if (a.ink.size() != b.ink.size() || a.ink.empty()) {
        return 0;
    }
    const double n = double(a.ink.size());
    double meanA = 0;
    double meanB = 0;
    for (std::size_t i = 0; i < a.ink.size(); ++i) {
        meanA += a.ink[i];
        meanB += b.ink[i];
    }
    meanA /= n;
    meanB /= n;
    double ab = 0;
    double aa = 0;
    double bb = 0;
    for (std::size_t i = 0; i < a.ink.size(); ++i) {
        const double da = a.ink[i] - meanA;
        const double db = b.ink[i] - meanB;
        ab += da * db;
        aa += da * da;
        bb += db * db;
    }
    // A flat window has no variance, so the test also prevents a division by zero.
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

Reading readLabel(const InkWindow& window, const std::vector<std::string>& candidates,
                  const assetgen::TextStyle& style, const LabelPlacement& where) {
    Reading best;
    // Correlation cannot fall below -1, so a lone candidate scoring 0.9 gets a margin of 1.9. With
    // 0.9 and 0.7 the margin is 0.2, and a tie for best gives 0.
    double second = -1;
    best.score = -1;
    for (const std::string& candidate : candidates) {
        const double score = correlation(window, drawnLabel(candidate, style, where));
        if (score > best.score) {
            second = best.score;
            best.score = score;
            best.text = candidate;
        } else if (score > second) {
            second = score;
        }
    }
    best.margin = best.score - second;
    return best;
}

Surface rotatedAboutCentre(cairo_surface_t* image, double radians) {
    const int w = widthOf(image);
    const int h = heightOf(image);
    Surface out = blankSurface(w, h);
    cairo_t* cr = cairo_create(out.get());
    // Cairo applies these to the picture in reverse: its centre moves to the origin, it turns
    // there, then it moves back.
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_rotate(cr, radians);
    cairo_translate(cr, -w / 2.0, -h / 2.0);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint(cr);
    cairo_destroy(cr);
    return out;
}

} // namespace asset_checks
