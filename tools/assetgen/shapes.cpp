/*
 * Draws the basic shapes of the artwork with cairo: paths, gradient fills, and the glossy buttons,
 * panels, chips, coins and icons made from them. The path functions only append to the current
 * path, and the fill helpers paint that path and clear it, so each layer is a path call followed
 * by a fill or stroke. Layers go from back to front, mostly shadow, gold rim, body and then
 * highlight. y grows downwards, as in cairo's default space. Most functions leave their last
 * colour and line width set on the context.
 */
#include "tools/assetgen/shapes.h"

#include "tools/assetgen/text.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {
constexpr double kPi = 3.14159265358979323846;
} // namespace

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Limits the radius so that opposite corners cannot overlap: a box of 100 by 20 with radius 15
    // gets 10 and becomes a pill.
    const double r = std::min({radius, w / 2, h / 2});
    // Starts a fresh subpath, as cairo_arc would otherwise draw a line from the current point to
    // the start of the first corner. The straight edges come from the same rule, joining one arc
    // to the next.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void circlePath(cairo_t* cr, double cx, double cy, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
    cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Starts at the top and alternates outer and inner corners. Five points give ten corners,
        // 36 degrees apart.
        const double angle = -kPi / 2 + i * kPi / points;
        const double r = i % 2 == 0 ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(angle), cy + r * std::sin(angle));
    }
    cairo_close_path(cr);
}

// The gradient runs from y0 to y1 whatever the path covers; beyond those heights the end colours
// continue. Callers pass the height of the whole shape to keep its layers in step.
void fillVertical(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    addStop(p, 0, top);
    addStop(p, 1, bottom);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this releases only the one created
    // here.
    cairo_pattern_destroy(p);
}

// The centre is that of the gradient, not of the path, so callers can shift it upwards to make a
// shape look lit from above.
void fillRadial(cairo_t* cr, double cx, double cy, double radius, Rgba inner, Rgba outer) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    addStop(p, 0, inner);
    addStop(p, 1, outer);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void glossyCircle(cairo_t* cr, double cx, double cy, double radius, Rgba body) {
    // The rim is 9 percent of the radius but at least 2, so it stays visible on small circles.
    // Radius 50 gives 4.5: the gold reaches out to 47.3 and the body to 42.8, which leaves a ring
    // one rim wide.
    const double rim = std::max(2.0, radius * 0.09);
    // drop shadow
    circlePath(cr, cx, cy + rim * 0.6, radius - rim * 0.3);
    setColour(cr, palette::kBlack.withAlpha(0.35));
    cairo_fill(cr);
    // gold rim
    circlePath(cr, cx, cy, radius - rim * 0.6);
    fillVertical(cr, cy - radius, cy + radius, palette::kGoldLight, palette::kGoldDark);
    // body
    circlePath(cr, cx, cy, radius - rim * 1.6);
    cairo_pattern_t* p =
        cairo_pattern_create_radial(cx, cy - radius * 0.35, radius * 0.1, cx, cy, radius);
    addStop(p, 0, body.shade(0.35));
    addStop(p, 0.65, body);
    addStop(p, 1, body.shade(-0.45));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // gloss
    cairo_save(cr);
    cairo_translate(cr, cx, cy - radius * 0.42);
    // Turns the unit circle below into an ellipse. The path survives cairo_restore, and restoring
    // before the fill matters because the gradient's heights are given in unscaled coordinates.
    cairo_scale(cr, radius * 0.68, radius * 0.38);
    circlePath(cr, 0, 0, 1);
    cairo_restore(cr);
    fillVertical(cr, cy - radius * 0.8, cy - radius * 0.05, palette::kWhite.withAlpha(0.55),
                 palette::kWhite.withAlpha(0.0));
}

void glossyRect(cairo_t* cr, double x, double y, double w, double h, double radius, Rgba body) {
    // With h 100 the rim is 7: the gold ends at 95.8 and the body at 88.8, so the lower edge is as
    // thick as the sides, and 4.2 of shadow show beneath.
    const double rim = std::max(2.0, h * 0.07);
    roundedRectPath(cr, x + rim * 0.3, y + rim * 0.9, w - rim * 0.6, h - rim * 0.9, radius);
    setColour(cr, palette::kBlack.withAlpha(0.35));
    cairo_fill(cr);
    roundedRectPath(cr, x, y, w, h - rim * 0.6, radius);
    fillVertical(cr, y, y + h, palette::kGoldLight, palette::kGoldDark);
    roundedRectPath(cr, x + rim, y + rim, w - 2 * rim, h - 2.6 * rim, radius - rim);
    fillVertical(cr, y + rim, y + h - 2 * rim, body.shade(0.3), body.shade(-0.35));
    roundedRectPath(cr, x + rim * 2, y + rim * 1.6, w - 4 * rim, (h - 2.6 * rim) * 0.45,
                    radius - rim * 1.5);
    fillVertical(cr, y + rim, y + h * 0.5, palette::kWhite.withAlpha(0.45),
                 palette::kWhite.withAlpha(0.05));
}

// Uses fixed insets instead of a rim that grows with the size, so large and small panels have the
// same border. The innermost line takes 24 off the width and 28 off the height, so a panel must be
// larger than that.
void panel(cairo_t* cr, double x, double y, double w, double h, double radius, Rgba body) {
    roundedRectPath(cr, x + 4, y + 8, w - 8, h - 8, radius);
    setColour(cr, palette::kBlack.withAlpha(0.4));
    cairo_fill(cr);
    roundedRectPath(cr, x, y, w, h - 4, radius);
    fillVertical(cr, y, y + h, palette::kGoldLight, palette::kGoldDark);
    roundedRectPath(cr, x + 6, y + 6, w - 12, h - 16, radius - 4);
    fillVertical(cr, y, y + h, body.shade(0.15), body.shade(-0.4));
    roundedRectPath(cr, x + 12, y + 12, w - 24, h - 28, radius - 8);
    cairo_set_line_width(cr, 2);
    setColour(cr, palette::kGold.withAlpha(0.7));
    cairo_stroke(cr);
}

void chip(cairo_t* cr, double cx, double cy, double radius, Rgba body, std::string_view label) {
    circlePath(cr, cx, cy + radius * 0.06, radius * 0.98);
    setColour(cr, palette::kBlack.withAlpha(0.35));
    cairo_fill(cr);
    circlePath(cr, cx, cy, radius * 0.94);
    fillRadial(cr, cx, cy - radius * 0.3, radius * 1.2, body.shade(0.25), body.shade(-0.3));
    // edge inserts
    for (int i = 0; i < 8; ++i) {
        // Eight inserts, 45 degrees apart. Each is drawn as the top one and turned about the
        // chip's centre; its outer edge touches the body's radius of 0.94.
        const double a = i * kPi / 4;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, a);
        cairo_rectangle(cr, -radius * 0.13, -radius * 0.94, radius * 0.26, radius * 0.2);
        cairo_restore(cr);
        setColour(cr, palette::kWhite.withAlpha(0.92));
        cairo_fill(cr);
    }
    circlePath(cr, cx, cy, radius * 0.66);
    cairo_set_line_width(cr, std::max(1.0, radius * 0.05));
    // Switches dashes off, so the ring is solid even if the caller left a dash pattern set.
    cairo_set_dash(cr, nullptr, 0, 0);
    setColour(cr, palette::kWhite.withAlpha(0.8));
    cairo_stroke(cr);
    circlePath(cr, cx, cy, radius * 0.6);
    fillRadial(cr, cx, cy - radius * 0.2, radius * 0.7, body.shade(0.2), body.shade(-0.15));
    TextStyle style;
    style.size = radius * 0.62;
    style.outline = palette::kBlack.withAlpha(0.55);
    style.outlineWidth = std::max(0.8, radius * 0.04);
    // The label gets 1.05 times the radius as its width, less than the inner disc's diameter of
    // 1.2, which keeps it off the ring.
    style = fitted(cr, label, style, radius * 1.05);
    drawText(cr, label, cx, cy, style);
}

void coin(cairo_t* cr, double cx, double cy, double radius) {
    circlePath(cr, cx + radius * 0.05, cy + radius * 0.08, radius * 0.97);
    setColour(cr, palette::kBlack.withAlpha(0.3));
    cairo_fill(cr);
    circlePath(cr, cx, cy, radius * 0.97);
    fillVertical(cr, cy - radius, cy + radius, palette::kGoldLight, palette::kGoldDark);
    circlePath(cr, cx, cy, radius * 0.78);
    fillRadial(cr, cx - radius * 0.2, cy - radius * 0.25, radius, hex(0xffe27a), hex(0xd39a1c));
    starPath(cr, cx, cy, radius * 0.5, radius * 0.22, 5);
    fillVertical(cr, cy - radius * 0.5, cy + radius * 0.5, hex(0xfff6c8), hex(0xe0a526));
    // The fill above cleared the path, so the star is built again for its outline.
    starPath(cr, cx, cy, radius * 0.5, radius * 0.22, 5);
    cairo_set_line_width(cr, std::max(0.8, radius * 0.04));
    setColour(cr, palette::kGoldDark);
    cairo_stroke(cr);
}

void rays(cairo_t* cr, double cx, double cy, double radius, int count, Rgba colour) {
    cairo_save(cr);
    cairo_new_path(cr);
    for (int i = 0; i < count; ++i) {
        const double a0 = 2 * kPi * i / count;
        // Each ray covers half of its step, so rays and gaps are equally wide: 12 rays start every
        // 30 degrees and are 15 degrees wide.
        const double a1 = a0 + kPi / count;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, radius, a0, a1);
        cairo_close_path(cr);
    }
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    addStop(p, 0, colour);
    addStop(p, 0.55, colour.withAlpha(colour.a * 0.5));
    // Fades to nothing at the radius, so the curved ends of the rays show no edge.
    addStop(p, 1, colour.withAlpha(0));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void glow(cairo_t* cr, double cx, double cy, double radius, Rgba colour) {
    circlePath(cr, cx, cy, radius);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    addStop(p, 0, colour);
    // Scales the colour's own alpha, so a glow that starts at 0.8 is down to 0.4 at two fifths of
    // the radius.
    addStop(p, 0.4, colour.withAlpha(colour.a * 0.5));
    addStop(p, 1, colour.withAlpha(0));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void videoIcon(cairo_t* cr, double cx, double cy, double size, Rgba body) {
    const double w = size;
    const double h = size * 0.72;
    roundedRectPath(cr, cx - w / 2, cy - h / 2, w, h, size * 0.16);
    fillVertical(cr, cy - h / 2, cy + h / 2, body.shade(0.3), body.shade(-0.3));
    roundedRectPath(cr, cx - w / 2, cy - h / 2, w, h, size * 0.16);
    cairo_set_line_width(cr, std::max(1.0, size * 0.06));
    setColour(cr, palette::kWhite);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // The triangle reaches further right than left, 0.22 against 0.14, because its mass lies near
    // the upright side; this puts its centroid close to the icon's centre.
    cairo_move_to(cr, cx - size * 0.14, cy - size * 0.2);
    cairo_line_to(cr, cx + size * 0.22, cy);
    cairo_line_to(cr, cx - size * 0.14, cy + size * 0.2);
    cairo_close_path(cr);
    setColour(cr, palette::kWhite);
    cairo_fill(cr);
}

void arrowIcon(cairo_t* cr, double cx, double cy, double w, double h, int direction, Rgba fill) {
    // Mirrors the x offsets about cx. Zero counts as pointing right.
    const double d = direction >= 0 ? 1.0 : -1.0;
    cairo_new_path(cr);
    cairo_move_to(cr, cx + d * w / 2, cy);
    // The head is h / 2 long and the shaft h / 2 thick. For w 100 and h 40 the tip is at 50 and
    // the head starts at 30, so w has to exceed h / 2 to leave any shaft.
    cairo_line_to(cr, cx + d * (w / 2 - h / 2), cy - h / 2);
    cairo_line_to(cr, cx + d * (w / 2 - h / 2), cy - h / 4);
    cairo_line_to(cr, cx - d * w / 2, cy - h / 4);
    cairo_line_to(cr, cx - d * w / 2, cy + h / 4);
    cairo_line_to(cr, cx + d * (w / 2 - h / 2), cy + h / 4);
    cairo_line_to(cr, cx + d * (w / 2 - h / 2), cy + h / 2);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, std::max(2.0, h * 0.12));
    setColour(cr, palette::kBlack.withAlpha(0.45));
    // Keeps the path for the fill, which then covers the inner half of the dark outline.
    cairo_stroke_preserve(cr);
    setColour(cr, fill);
    cairo_fill(cr);
}

} // namespace assetgen
