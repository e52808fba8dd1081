// The roulette wheel: the fixed bowl with its ball track, the turning rotor with the 38 pockets,
// the ball, and the result display with its rays.
#include "table/wheel_pockets_data.h"
#include "tools/assetgen/art_style.h"
#include "tools/assetgen/image_book.h"
#include "tools/assetgen/shapes.h"
#include "tools/assetgen/text.h"

#include <array>
#include <cmath>
#include <string>

namespace assetgen {
namespace {

namespace wp = game::wheel_pockets;
constexpr double kPi = 3.14159265358979323846;

constexpr int kBaseWidth = 518;
// Also used to flip the wheel centre from y upwards to y downwards.
constexpr int kBaseHeight = 512;

std::string pocketLabel(int pocket) {
    // The double zero has a pocket index of its own; for the others the index is the number shown.
    return pocket == wp::kDoubleZeroPocket ? "00" : std::to_string(pocket);
}

Rgba pocketFill(int pocket) {
    switch (wp::pocketColour(pocket)) {
    case wp::PocketColour::Green:
        return palette::kRouletteGreen;
    case wp::PocketColour::Red:
        return palette::kRouletteRed;
    case wp::PocketColour::Black:
        return palette::kRouletteBlack;
    }
    // Reached only if the colour is none of the three enumerators.
    return palette::kRouletteBlack;
}

// Angle of a pocket point round the wheel centre, in cairo's sense (clockwise from +x).
double pocketAngle(int pocket) {
    const wp::PocketPoint p = wp::pocketPoints[pocket];
    // The y difference is negated because pocket points have y upwards. A pocket straight above
    // the centre gives -pi/2, which is up in cairo.
    return std::atan2(-(p.y - wp::kWheelCentre.y), p.x - wp::kWheelCentre.x);
}

// Signed angle from a to b, in (-pi, pi].
double angleBetween(double a, double b) {
    // Takes the short way across the seam where atan2 jumps from pi to -pi: from 3.0 to -3.0 the
    // difference of -6.0 becomes about 0.28.
    double d = b - a;
    while (d > kPi) {
        d -= 2 * kPi;
    }
    while (d <= -kPi) {
        d += 2 * kPi;
    }
    return d;
}

void ringPath(cairo_t* cr, double cx, double cy, double inner, double outer) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, outer, 0, 2 * kPi);
    // Without a new sub-path, cairo would join the outer circle to the inner one with a line. The
    // inner circle runs the opposite way, so the default winding rule leaves it as a hole.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, inner, 2 * kPi, 0);
    cairo_close_path(cr);
}

void fillRing(cairo_t* cr, double cx, double cy, double inner, double outer, Rgba from, Rgba to) {
    ringPath(cr, cx, cy, inner, outer);
    // The gradient starts at the inner edge, so `from` is the inner colour and `to` the outer one.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, inner, cx, cy, outer);
    addStop(p, 0, from);
    addStop(p, 1, to);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // Drops only this function's reference; the context keeps its own while the pattern is its
    // source.
    cairo_pattern_destroy(p);
}

Canvas drawWheelBase() {
    Canvas c(kBaseWidth, kBaseHeight);
    cairo_t* cr = c.cr();
    const double cx = wp::kWheelCentre.x;
    const double cy = kBaseHeight - wp::kWheelCentre.y;
    // The shadow goes first, shifted right and down, so that the bowl covers all but its edge.
    circlePath(cr, cx + 3, cy + 6, 240);
    setColour(cr, palette::kBlack.withAlpha(0.4));
    cairo_fill(cr);
    // Neighbouring rings overlap by one unit, such as 226 to 240 over 176 to 227, so no gap shows
    // between their smoothed edges.
    fillRing(cr, cx, cy, 226, 240, palette::kWood.shade(0.1), palette::kWoodDark);
    fillRing(cr, cx, cy, 176, 227, hex(0x9a6a36), hex(0xd6a866));
    // a soft sheen on the ball track
    cairo_save(cr);
    ringPath(cr, cx, cy, 176, 227);
    // Confines the glow to the ball track; the restore below lifts the clip again before the other
    // rings are drawn.
    cairo_clip(cr);
    glow(cr, cx - 80, cy - 120, 170, palette::kWhite.withAlpha(0.25));
    cairo_restore(cr);
    fillRing(cr, cx, cy, 166, 177, hex(0x140b05), hex(0x3a2210));
    circlePath(cr, cx, cy, 166);
    setColour(cr, hex(0x140b05));
    cairo_fill(cr);
    for (double r : {240.0, 226.5, 176.5}) {
        cairo_new_path(cr);
        // A two-unit line at r - 1 covers r - 2 to r, so the gold stays within the ring's radius.
        cairo_arc(cr, cx, cy, r - 1, 0, 2 * kPi);
        cairo_set_line_width(cr, 2);
        setColour(cr, palette::kGold);
        cairo_stroke(cr);
    }
    // eight small deflectors near the rim
    for (int i = 0; i < 8; ++i) {
        // The extra pi / 8 is half a step, which puts the first deflector at 22.5 degrees and
        // keeps them all off the axes.
        const double a = 2 * kPi * i / 8 + kPi / 8;
        cairo_save(cr);
        cairo_translate(cr, cx + 219 * std::cos(a), cy + 219 * std::sin(a));
        cairo_rotate(cr, a);
        cairo_new_path(cr);
        cairo_move_to(cr, -6, 0);
        cairo_line_to(cr, 0, -4);
        cairo_line_to(cr, 6, 0);
        cairo_line_to(cr, 0, 4);
        cairo_close_path(cr);
        // Restoring before the fill keeps the rotated shape, as cairo has already transformed the
        // path, but lets the gradient run straight down the whole wheel. Filling inside the
        // rotation would shade each deflector in a different direction.
        cairo_restore(cr);
        fillVertical(cr, cy - 240, cy + 240, palette::kGoldLight, palette::kGoldDark);
    }
    return c;
}

// Each pocket reaches halfway to its neighbours' angles, so the pockets close the ring even if
// their points are not evenly spaced. wheelOrder must run clockwise on screen: in the other
// direction `to` would fall below `from`, and cairo_arc would add a full turn and sweep nearly the
// whole ring.
void drawPockets(cairo_t* cr, double cx, double cy) {
    const auto& order = wp::wheelOrder;
    const std::size_t count = order.size();
    // Neighbour indexes wrap round the ring. Adding count before subtracting 1 keeps the unsigned
    // index from underflowing at i = 0, where the previous pocket is the last one.
    for (std::size_t i = 0; i < count; ++i) {
        const int pocket = order[i];
        const double a = pocketAngle(pocket);
        // clockwise on screen is increasing cairo angle; the previous pocket lies anticlockwise
        const double from = a - angleBetween(pocketAngle(order[(i + count - 1) % count]), a) / 2;
        const double to = a + angleBetween(a, pocketAngle(order[(i + 1) % count])) / 2;
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, style::kPocketRingOuter, from, to);
        // Runs back along the inner radius; cairo adds the straight side from the outer arc by
        // itself.
        cairo_arc_negative(cr, cx, cy, style::kPocketRingInner, to, from);
        cairo_close_path(cr);
        setColour(cr, pocketFill(pocket));
        cairo_fill(cr);
        // Only the starting edge is stroked, since the other edge is the start of the next pocket.
        cairo_new_path(cr);
        cairo_move_to(cr, cx + style::kPocketRingInner * std::cos(from),
                      cy + style::kPocketRingInner * std::sin(from));
        cairo_line_to(cr, cx + style::kPocketRingOuter * std::cos(from),
                      cy + style::kPocketRingOuter * std::sin(from));
        cairo_set_line_width(cr, 1.6);
        setColour(cr, palette::kGold);
        cairo_stroke(cr);
    }
}

void drawPocketNumbers(cairo_t* cr) {
    constexpr double half = style::kRotorSize / 2.0;
    for (int pocket = 0; pocket < wp::kPocketCount; ++pocket) {
        const wp::PocketPoint p = wp::pocketPoints[pocket];
        const double x = p.x - wp::kWheelCentre.x + half;
        // Moves the point into the rotor's square and flips y: the wheel centre lands on half, and
        // a point 100 above it on half - 100.
        const double y = style::kRotorSize - (p.y - wp::kWheelCentre.y + half);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // The quarter turn points the top of each number outwards: the top pocket, at -pi/2, gets
        // no rotation, and the bottom one stands upside down.
        cairo_rotate(cr, pocketAngle(pocket) + kPi / 2);
        drawText(cr, pocketLabel(pocket), 0, 0, style::rotorNumeral());
        cairo_restore(cr);
    }
}

void drawTurret(cairo_t* cr, double cx, double cy) {
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, i * kPi / 2);
        cairo_new_path(cr);
        cairo_move_to(cr, -5, -12);
        cairo_line_to(cr, 0, -78);
        cairo_line_to(cr, 5, -12);
        cairo_close_path(cr);
        // As with the deflectors, the transform ends before the fill so that all four arms share
        // one vertical gradient.
        cairo_restore(cr);
        fillVertical(cr, cy - 80, cy + 80, palette::kGoldLight, palette::kGoldDark);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, i * kPi / 2);
        // The knob spans 74 to 86 from the centre and so covers the arm's tip at 78.
        circlePath(cr, 0, -80, 6);
        cairo_restore(cr);
        fillVertical(cr, cy - 86, cy + 86, palette::kGoldLight, palette::kGoldDark);
    }
    // Drawn after the arms to hide their inner ends, which start 12 from the centre, inside this
    // radius of 20.
    circlePath(cr, cx, cy, 20);
    fillRadial(cr, cx - 6, cy - 6, 24, palette::kGoldLight, palette::kGoldDark);
}

Canvas drawWheelRotor() {
    constexpr int size = style::kRotorSize;
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    const double cx = size / 2.0;
    const double cy = size / 2.0;
    // Starts one unit inside the pocket ring, and drawPockets then paints over that overlap.
    fillRing(cr, cx, cy, style::kPocketRingOuter - 1, 168, palette::kGold, palette::kGoldDark);
    drawPockets(cr, cx, cy);
    // Has to follow drawPockets: it reaches one unit over the pockets' inner edge and tidies the
    // ends of the dividing lines.
    fillRing(cr, cx, cy, 117, style::kPocketRingInner + 1, palette::kGoldDark, palette::kGold);
    circlePath(cr, cx, cy, 117);
    fillRadial(cr, cx, cy, 117, hex(0xa0652c), palette::kWoodDark);
    for (int i = 0; i < 8; ++i) {
        cairo_new_path(cr);
        // Radii fall from 117 to 19 in steps of 14; the hub of radius 20 later covers the smallest
        // circle.
        cairo_arc(cr, cx, cy, 117 - 14.0 * i, 0, 2 * kPi);
        cairo_set_line_width(cr, 1);
        setColour(cr, palette::kBlack.withAlpha(0.12));
        cairo_stroke(cr);
    }
    drawTurret(cr, cx, cy);
    // Comes last so that nothing covers the numbers. It takes no centre and works from kRotorSize,
    // so it fits only a canvas of that size.
    drawPocketNumbers(cr);
    return c;
}

Canvas drawBall() {
    Canvas c(22, 22);
    cairo_t* cr = c.cr();
    circlePath(cr, 11, 11, 10.5);
    // The inner circle sits up and left of the ball's centre, which places the highlight there.
    cairo_pattern_t* p = cairo_pattern_create_radial(8, 7, 1, 11, 11, 11);
    addStop(p, 0, palette::kWhite);
    addStop(p, 0.6, hex(0xdadde3));
    addStop(p, 1, hex(0x7b808a));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    return c;
}

// "Sping_display_%d.png": 1 red, 2 black, 3 green; the number is centred at (100, 100).
Canvas drawResultDisplay(int index) {
    const std::array<Rgba, 3> bodies = {palette::kRouletteRed, hex(0x262626),
                                        palette::kRouletteGreen};
    Canvas c(214, 200);
    cairo_t* cr = c.cr();
    // The shadow reaches 204 across and 198 down, so it just fits the 214 by 200 canvas.
    circlePath(cr, 110, 104, 94);
    setColour(cr, palette::kBlack.withAlpha(0.4));
    cairo_fill(cr);
    // index counts from 1 and the array from 0, so only 1 to 3 are valid, as registered below.
    glossyCircle(cr, 100, 100, 96, bodies[index - 1]);
    return c;
}

Canvas drawResultRays() {
    Canvas c(380, 380);
    rays(c.cr(), 190, 190, 190, 18, hex(0xffe27a, 0.85));
    glow(c.cr(), 190, 190, 130, hex(0xfff5c0, 0.5));
    return c;
}

} // namespace

// Only registers recipes; drawing happens when a recipe is called. Each name must also be in the
// manifest, or writeImages stops before drawing any image.
void addRouletteWheelImages(ImageBook& book) {
    book.add("Spin_ani_1.png", drawWheelBase);
    book.add("Spin_ani_2.png", drawWheelRotor);
    book.add("Spin_ball.png", drawBall);
    book.addFrames("Sping_display_%d.png", 1, 3, drawResultDisplay);
    book.add("Play_Area_Rayes.png", drawResultRays);
}

} // namespace assetgen
