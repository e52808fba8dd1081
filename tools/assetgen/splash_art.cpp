// The splash and loading screens, and the shared hint sprites.
#include "tools/assetgen/image_book.h"
#include "tools/assetgen/shapes.h"
#include "tools/assetgen/text.h"

#include <cmath>
#include <string>

namespace assetgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Painted from back to front: shadow, wooden disc, pockets, gold rings, hub and ball. Every size
// is a share of r except the shadow offset and the ring line width.
void logoWheel(cairo_t* cr, double cx, double cy, double r) {
    circlePath(cr, cx + 4, cy + 8, r);
    setColour(cr, palette::kBlack.withAlpha(0.4));
    cairo_fill(cr);
    circlePath(cr, cx, cy, r);
    fillRadial(cr, cx, cy, r, palette::kWood.shade(0.2), palette::kWoodDark);
    const int pockets = 38;
    for (int i = 0; i < pockets; ++i) {
        // Angles start at the right in cairo, so a quarter turn back puts pocket 0 at the top, and
        // half a pocket more centres it there. Each pocket spans about 9.5 degrees, and pocket 19
        // ends up exactly opposite.
        const double a0 = 2 * kPi * i / pockets - kPi / 2 - kPi / pockets;
        const double a1 = a0 + 2 * kPi / pockets;
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r * 0.86, a0, a1);
        // The inner arc runs backwards so the outline goes out along one edge and back along the
        // other. Running both forwards would make the outline cross itself.
        cairo_arc_negative(cr, cx, cy, r * 0.66, a1, a0);
        cairo_close_path(cr);
        // Odd pockets are red and even ones black. The two greens have equal neighbours on both
        // sides, black 18 and 20, red 37 and 1, so no two touching pockets share a colour.
        setColour(cr, i == 0 || i == 19
                          ? palette::kRouletteGreen
                          : (i % 2 ? palette::kRouletteRed : palette::kRouletteBlack));
        cairo_fill(cr);
    }
    // Drawn after the pockets so that the rings cover their edges.
    for (double k : {0.86, 0.66}) {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r * k, 0, 2 * kPi);
        cairo_set_line_width(cr, 3);
        setColour(cr, palette::kGold);
        cairo_stroke(cr);
    }
    circlePath(cr, cx, cy, r * 0.3);
    fillRadial(cr, cx - r * 0.08, cy - r * 0.08, r * 0.34, palette::kGoldLight, palette::kGoldDark);
    // The ball lies up and to the right, about 0.735 r from the centre, which is between the two
    // rings. Its gradient centre is shifted up and left, as the hub's is, so both look lit from
    // the same side.
    circlePath(cr, cx + r * 0.52, cy - r * 0.52, r * 0.07);
    fillRadial(cr, cx + r * 0.5, cy - r * 0.54, r * 0.08, palette::kWhite, hex(0x9a9aa0));
}

Canvas drawSplashBackground() {
    Canvas c(640, 1136);
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, 640, 1136);
    fillVertical(cr, 0, 1136, hex(0x2a0d52), hex(0x08031a));
    // logo in the upper half: the loading animation sits at y 652 and the bar at 886 (pixels)
    rays(cr, 320, 280, 700, 20, hex(0xb070ff, 0.18));
    glow(cr, 320, 280, 360, hex(0x8a3ad0, 0.45));
    logoWheel(cr, 320, 270, 150);
    TextStyle title;
    title.size = 86;
    title.fill = palette::kGold;
    title.outline = hex(0x4a1a00);
    title.outlineWidth = 3.5;
    title.shadow = palette::kBlack.withAlpha(0.55);
    title.shadowOffset = 5;
    drawText(cr, "ROULETTE", 320, 500, fitted(cr, "ROULETTE", title, 560));
    TextStyle sub;
    sub.size = 30;
    drawText(cr, "DOUBLE ZERO", 320, 566, sub);
    return c;
}

// Frames 1-4: "LOADING" with 0-3 dots; the word stays put while the dots grow.
Canvas drawSplashLoading(int frame) {
    Canvas c(250, 50);
    TextStyle s;
    s.size = 30;
    s.fill = palette::kWhite;
    s.shadow = palette::kBlack.withAlpha(0.5);
    s.shadowOffset = 2;
    // Frame 1 adds no dots and frame 4 adds three. The frame must be at least 1, because 0 would
    // turn into a huge string length.
    drawTextFromLeft(c.cr(), "LOADING" + std::string(std::size_t(frame - 1), '.'), 40, 25, s);
    return c;
}

Canvas drawBarFrame() {
    Canvas c(460, 40);
    cairo_t* cr = c.cr();
    // Inset by half the line width of 3, so the stroke reaches the canvas edge without being cut.
    // The radius is half of 37, which makes the ends round.
    roundedRectPath(cr, 1.5, 1.5, 457, 37, 18.5);
    fillVertical(cr, 0, 40, hex(0x0b0420), hex(0x240a45));
    roundedRectPath(cr, 1.5, 1.5, 457, 37, 18.5);
    cairo_set_line_width(cr, 3);
    setColour(cr, palette::kGold);
    cairo_stroke(cr);
    return c;
}

Canvas drawBarFill() {
    // 12 pixels smaller than the frame both ways, which leaves a margin of 6 all round when it is
    // centred in it.
    Canvas c(448, 28);
    cairo_t* cr = c.cr();
    roundedRectPath(cr, 0, 0, 448, 28, 14);
    fillVertical(cr, 0, 28, hex(0xffe07a), hex(0xd18a10));
    roundedRectPath(cr, 6, 3, 436, 10, 5);
    setColour(cr, palette::kWhite.withAlpha(0.4));
    cairo_fill(cr);
    return c;
}

// A pointing hand; its fingertip is at the top left, where the hint anchors it.
Canvas drawHand() {
    Canvas c(80, 96);
    cairo_t* cr = c.cr();
    // Everything below is drawn upright with the fingertip near (0, -60). The tilt of -0.5 radians
    // takes that point to about (-28.8, -52.7), and the shift then brings it to (10, 8). Changing
    // the angle or the finger's length means working out the shift again.
    cairo_translate(cr, 38.8, 60.7); // puts the fingertip at (10, 8)
    cairo_rotate(cr, -0.5);
    const auto outline = [cr] {
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, 3.5);
        setColour(cr, hex(0x3a2a20));
        // Stroking first and filling over it hides the inner half of the line, leaving about 1.75
        // units of outline outside the shape. The gradient has the same limits for each part, so
        // the shading runs on across the whole hand.
        cairo_stroke_preserve(cr);
        fillVertical(cr, -60, 30, palette::kWhite, hex(0xd8d8e2));
    };
    roundedRectPath(cr, -16, -2, 14, 24, 7); // thumb
    outline();
    roundedRectPath(cr, -12, -18, 42, 46, 13); // fist
    outline();
    // The finger comes last so that its fill covers the fist's outline where the two overlap.
    roundedRectPath(cr, -8, -60, 16, 52, 8); // pointing finger
    outline();
    cairo_new_path(cr);
    for (double y : {-4.0, 8.0, 20.0}) { // folded fingers
        cairo_move_to(cr, 12, y);
        cairo_line_to(cr, 29, y);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 2.5);
    setColour(cr, hex(0x3a2a20));
    cairo_stroke(cr);
    return c;
}

Canvas drawSparkle() {
    Canvas c(64, 64);
    glow(c.cr(), 32, 32, 32, hex(0xfff2a0, 0.8));
    // The inner radius of 5 against 26 makes four thin spikes. The glow behind reaches the canvas
    // edge.
    starPath(c.cr(), 32, 32, 26, 5, 4);
    setColour(c.cr(), palette::kWhite);
    cairo_fill(c.cr());
    return c;
}

} // namespace

void addSplashImages(ImageBook& book) {
    book.add("SP_Bg.png", drawSplashBackground);
    // The range must match what drawSplashLoading can draw, with the first frame being 1.
    book.addFrames("SP_Loading_%d.png", 1, 4, drawSplashLoading);
    book.add("SP_Loading_Back.png", drawBarFrame);
    book.add("SP_Loading_Progress.png", drawBarFill);
    book.add("hand_indigation.png", drawHand);
    book.add("particle_hint.png", drawSparkle);
}

} // namespace assetgen
