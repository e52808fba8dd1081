// The daily prize wheel: background, light panel and title, the wheel with its prizes, its frame
// and lights, the pointer, the SPIN buttons and the congratulation banner.
#include "tools/assetgen/art_style.h"
#include "tools/assetgen/image_book.h"
#include "tools/assetgen/shapes.h"
#include "tools/assetgen/text.h"
#include "wheel/daily_wheel_prizes_data.h"

#include <array>
#include <cmath>
#include <string>

namespace assetgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Cairo takes angles in radians; multiplying degrees by this converts them.
constexpr double kDegree = kPi / 180;
namespace dw = game::daily_wheel;

Canvas drawDailyBackground() {
    Canvas c(640, 1136);
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, 640, 1136);
    fillVertical(cr, 0, 1136, hex(0x0b2a5a), hex(0x060a24));
    rays(cr, 320, 611, 760, 24, hex(0x4fa3ff, 0.18));
    glow(cr, 320, 611, 420, hex(0x6ab8ff, 0.3));
    return c;
}

constexpr int kPanelWidth = 560;
constexpr int kPanelHeight = 160;
// Keep this even: lit and unlit bulbs alternate by index, and with an even count the last bulb
// (27) and the first (0) also differ where the border closes.
constexpr int kPanelBulbs = 28;

// The marquee's bulbs, evenly round its border; `phase` picks which half is lit (-1: none).
void marqueeBulbs(cairo_t* cr, int phase) {
    const double x0 = 14;
    const double y0 = 14;
    const double w = kPanelWidth - 28;
    const double h = kPanelHeight - 28;
    for (int i = 0; i < kPanelBulbs; ++i) {
        // d is the distance walked clockwise from the top left corner. The border is 2 * (532 +
        // 132) = 1328 long, so bulbs stand about 47.4 apart.
        double d = 2 * (w + h) * i / kPanelBulbs;
        double x;
        double y;
        // Each failed test takes the side just walked off d, so the order of the branches matters.
        // Bulb 12 starts at d = 569.1, which is past the 532 of the top, and the remaining 37.1
        // puts it on the right side. Bulb 14 is left with exactly 0 on the bottom side, which is
        // the bottom right corner.
        if (d < w) {
            x = x0 + d;
            y = y0;
        } else if ((d -= w) < h) {
            x = x0 + w;
            y = y0 + d;
        } else if ((d -= h) < w) {
            x = x0 + w - d;
            y = y0 + h;
        } else {
            x = x0;
            // The last failed test did not take the bottom side's length off d, so it is
            // subtracted here.
            y = y0 + h - (d - w);
        }
        if (phase < 0) {
            circlePath(cr, x, y, 6);
            setColour(cr, hex(0x7a5a20));
            cairo_fill(cr);
        } else if (i % 2 == phase) {
            glow(cr, x, y, 15, hex(0xfff3b0, 0.95));
        }
    }
}

Canvas drawLightPanel() {
    Canvas c(kPanelWidth, kPanelHeight);
    cairo_t* cr = c.cr();
    panel(cr, 0, 0, kPanelWidth, kPanelHeight, 30, hex(0x8c1030));
    // The unlit bulbs are part of the panel itself, so a light frame needs to hold only the glows
    // that go over them.
    marqueeBulbs(cr, -1);
    return c;
}

// Frame 1 lights the even bulbs and frame 2 the odd ones. The canvas has the panel's size and is
// otherwise transparent, so the glows line up when it is laid over the panel at the same place.
Canvas drawPanelLights(int frame) {
    Canvas c(kPanelWidth, kPanelHeight);
    marqueeBulbs(c.cr(), frame - 1);
    return c;
}

// The title is seen through the dim the wheel lays over the screen, which leaves a third of its
// light: pale letters in a dark outline, on a dark inset of the maroon panel, stay readable.
Canvas drawDailyTitle() {
    Canvas c(460, 90);
    cairo_t* cr = c.cr();
    roundedRectPath(cr, 8, 6, 444, 78, 24);
    setColour(cr, palette::kBlack.withAlpha(0.55));
    // The path is kept after the fill so that the gold border follows the same inset.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    setColour(cr, palette::kGold.withAlpha(0.8));
    cairo_stroke(cr);
    TextStyle s;
    s.size = 58;
    s.fill = palette::kGoldLight;
    s.outline = hex(0x140400);
    s.outlineWidth = 4;
    s.shadow = palette::kBlack.withAlpha(0.7);
    s.shadowOffset = 3;
    drawText(cr, "DAILY SPIN", 230, 45, fitted(cr, "DAILY SPIN", s, 400));
    return c;
}

constexpr std::array<std::uint32_t, 6> kSegmentColours = {0x8e24aa, 0x1e88e5, 0xe53935,
                                                          0x43a047, 0xfb8c00, 0x3949ab};

// Cairo angle of the middle of stop n: the wheel turned clockwise by 15n - 7.5 degrees brings
// it under the pointer at the top, so it lies that far anticlockwise from the top.
double stopAngle(int n) {
    // Cairo's angles grow clockwise on an image, with the top at -90 degrees. Stop 1 is therefore
    // at -97.5, just left of the top, and stop 24 at -442.5, the same as -82.5, just right of it.
    return -kPi / 2 - dw::stopRotationDegrees(n) * kDegree;
}

void drawSegments(cairo_t* cr, double c0) {
    const double half = dw::kSegmentDegrees / 2 * kDegree;
    // Stops are drawn anticlockwise from the top, since stopAngle falls as n grows.
    for (int n = 1; n <= dw::kSegmentCount; ++n) {
        const double mid = stopAngle(n);
        cairo_new_path(cr);
        cairo_move_to(cr, c0, c0);
        cairo_arc(cr, c0, c0, 262, mid - half, mid + half);
        cairo_close_path(cr);
        // Six colours repeat four times in 24 stops, so neighbours differ at the seam too: stop 24
        // takes entry 0 and stop 1 entry 1.
        const Rgba body = hex(kSegmentColours[std::size_t(n) % kSegmentColours.size()]);
        fillRadial(cr, c0, c0, 262, body.shade(0.25), body.shade(-0.3));
        // This is the segment's clockwise edge. One divider and one peg per segment are enough,
        // because its other edge is the clockwise edge of the next stop.
        const double edge = mid + half;
        cairo_new_path(cr);
        cairo_move_to(cr, c0, c0);
        cairo_line_to(cr, c0 + 262 * std::cos(edge), c0 + 262 * std::sin(edge));
        cairo_set_line_width(cr, 2);
        setColour(cr, palette::kGoldLight.withAlpha(0.8));
        cairo_stroke(cr);
        // a peg on the rim at the segment's edge
        const double px = c0 + 271 * std::cos(edge);
        const double py = c0 + 271 * std::sin(edge);
        // Radius 271 is the middle of the gold band between the segments' 262 and the disc's 280.
        circlePath(cr, px, py, 5);
        fillRadial(cr, px - 1.5, py - 1.5, 6, palette::kWhite, hex(0xb0b0b0));
    }
}

// Each prize along the radius of its segment, reading outwards, and a coin nearer the hub.
void drawPrizes(cairo_t* cr, double c0) {
    for (int n = 1; n <= dw::kSegmentCount; ++n) {
        const double mid = stopAngle(n);
        cairo_save(cr);
        // Moving before rotating puts the origin on the segment's middle line and then turns the x
        // axis outwards, so text drawn at 0, 0 runs along the radius. In the other order the
        // offset would be rotated as well.
        cairo_translate(cr, c0 + style::kDailyPrizeRadius * std::cos(mid),
                        c0 + style::kDailyPrizeRadius * std::sin(mid));
        cairo_rotate(cr, mid);
        // The number comes from prizeAtStop, the same lookup that the wheel tests compare with the
        // prize paid, so the picture follows the data.
        drawText(cr, std::to_string(dw::prizeAtStop(n)), 0, 0, style::dailyPrize());
        // The coin below is placed in canvas coordinates, so the rotated frame must be dropped
        // first.
        cairo_restore(cr);
        // The coin covers radii 84 to 104, clear of the hub's 72, and is narrower than the
        // segment, which is about 24 wide there.
        coin(cr, c0 + 94 * std::cos(mid), c0 + 94 * std::sin(mid), 10);
    }
}

// Layers go from back to front: the gold disc, whose outer band stays visible as the rim, then
// segments and prizes, and last the hub, which covers the point where the segments meet.
Canvas drawDailyWheel() {
    constexpr int size = style::kDailyWheelSize;
    constexpr double c0 = size / 2.0;
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    circlePath(cr, c0, c0, 280);
    fillVertical(cr, 0, size, palette::kGoldLight, palette::kGoldDark);
    drawSegments(cr, c0);
    drawPrizes(cr, c0);
    circlePath(cr, c0, c0, 72);
    fillRadial(cr, c0 - 15, c0 - 15, 80, palette::kGoldLight, palette::kGoldDark);
    return c;
}

constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 740;
// This gives 370 + 43 = 413. The frame and its lights both measure from it, so they move together
// when it changes.
constexpr double kFrameWheelY = kFrameHeight / 2.0 + 43; // the wheel sits 43 below the centre

Canvas drawWheelFrame() {
    Canvas c(kFrameWidth, kFrameHeight);
    cairo_t* cr = c.cr();
    const double cx = kFrameWidth / 2.0;
    // the stand
    cairo_new_path(cr);
    // The stand starts 250 below the wheel's centre, inside the ring's inner radius of 281, so the
    // ring drawn next overlaps it and leaves no gap.
    cairo_move_to(cr, cx - 120, kFrameWheelY + 250);
    cairo_line_to(cr, cx + 120, kFrameWheelY + 250);
    cairo_line_to(cr, cx + 190, kFrameHeight - 4);
    cairo_line_to(cr, cx - 190, kFrameHeight - 4);
    cairo_close_path(cr);
    fillVertical(cr, kFrameWheelY + 250, kFrameHeight, hex(0x8c1030), hex(0x3a0612));
    cairo_new_path(cr);
    cairo_arc(cr, cx, kFrameWheelY, 294, 0, 2 * kPi);
    cairo_set_line_width(cr, 26);
    setColour(cr, hex(0x8c1030));
    // The ring's path is kept and stroked again, which lays a thin gold line along the middle of
    // the wide band.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 4);
    setColour(cr, palette::kGold);
    cairo_stroke(cr);
    // These are the edges of the 26 wide band, 294 - 13 and 294 + 13. The inner one leaves just
    // enough room for the wheel's radius of 280.
    for (double r : {281.0, 307.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, cx, kFrameWheelY, r, 0, 2 * kPi);
        cairo_set_line_width(cr, 3);
        setColour(cr, palette::kGold);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 24; ++i) {
        // One unlit bulb each 15 degrees at radius 294; drawFrameLights repeats this angle and
        // radius, so the two must change together.
        const double a = 2 * kPi * i / 24;
        circlePath(cr, cx + 294 * std::cos(a), kFrameWheelY + 294 * std::sin(a), 5);
        setColour(cr, hex(0x7a5a20));
        cairo_fill(cr);
    }
    return c;
}

Canvas drawFrameLights(int phase) {
    Canvas c(kFrameWidth, kFrameHeight);
    // Phase 0 lights bulbs 0, 2 ... 22 and phase 1 lights 1, 3 ... 23. As 24 is even, the two sets
    // also alternate where the circle closes.
    for (int i = phase; i < 24; i += 2) {
        const double a = 2 * kPi * i / 24;
        glow(c.cr(), kFrameWidth / 2.0 + 294 * std::cos(a), kFrameWheelY + 294 * std::sin(a), 14,
             hex(0xfff3b0, 0.95));
    }
    return c;
}

// The pointer, hung from its knob at 75 % of its height; the tip points down at the wheel.
Canvas drawPointer() {
    // The knob's centre at (32, 25) is 25 below the top of a 100 high image, which is the 75 %
    // point measured from the bottom. Changing the image's height or the knob's place shifts that
    // point.
    Canvas c(64, 100);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 32, 98);
    cairo_line_to(cr, 8, 32);
    cairo_line_to(cr, 56, 32);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 4);
    setColour(cr, palette::kGoldDark);
    // The outline is stroked before the fill, so the fill covers its inner half and about 2 pixels
    // show round the outside.
    cairo_stroke_preserve(cr);
    fillVertical(cr, 30, 98, hex(0xff5a5a), hex(0xa8121c));
    // Drawn after the blade so that it hides the blade's flat top at y = 32.
    circlePath(cr, 32, 25, 22);
    fillRadial(cr, 26, 19, 26, palette::kGoldLight, palette::kGoldDark);
    circlePath(cr, 32, 25, 8);
    setColour(cr, hex(0xa8121c));
    cairo_fill(cr);
    return c;
}

Canvas drawSpinButton() {
    Canvas c(120, 120);
    // The radius of 60 fills the 120 x 120 canvas to its edges, so a larger button needs a larger
    // canvas.
    glossyCircle(c.cr(), 60, 60, 60, hex(0xd32f2f));
    TextStyle s;
    s.size = 32;
    s.outline = hex(0x5a0008);
    s.outlineWidth = 2;
    drawText(c.cr(), "SPIN", 60, 60, s);
    return c;
}

Canvas drawSpinHint() {
    Canvas c(150, 70);
    cairo_t* cr = c.cr();
    arrowIcon(cr, 75, 35, 140, 60, -1, hex(0xffd21f));
    TextStyle s;
    s.size = 20;
    s.fill = hex(0x5a1000);
    drawText(cr, "SPIN", 92, 35, s);
    return c;
}

Canvas drawCongratulations() {
    Canvas c(520, 110);
    cairo_t* cr = c.cr();
    // A corner radius of 41 is half the height of 82, which makes the ends full half circles.
    roundedRectPath(cr, 10, 14, 500, 82, 41);
    fillVertical(cr, 14, 96, hex(0xffd54a), hex(0xd18a10));
    roundedRectPath(cr, 10, 14, 500, 82, 41);
    cairo_set_line_width(cr, 4);
    setColour(cr, hex(0x8a4a00));
    cairo_stroke(cr);
    TextStyle s;
    s.size = 42;
    s.fill = palette::kWhite;
    s.outline = hex(0x8c1030);
    s.outlineWidth = 3;
    // The caption is fitted to 460, which leaves 20 free on each side of the 500 wide banner.
    drawText(cr, "CONGRATULATIONS!", 260, 55, fitted(cr, "CONGRATULATIONS!", s, 460));
    return c;
}

} // namespace

// Pairs file names with the functions that draw them. The names, odd spellings included, and the
// frame range 1 to 2 match the entries in asset_manifest.cpp, so a rename has to be made in both
// places.
void addDailyWheelImages(ImageBook& book) {
    book.add("Daily_Reword_Bg_2.png", drawDailyBackground);
    book.add("Daily_Reword_Ligh_Panel.png", drawLightPanel);
    book.addFrames("Daily_Reword_Light_%d.png", 1, 2, drawPanelLights);
    book.add("Daily_Reword_Text_main.png", drawDailyTitle);
    book.add("Daily_Reword_Spinner_Main.png", drawDailyWheel);
    book.add("Daily_Reword_Spinner_Frame.png", drawWheelFrame);
    // The lambdas turn file numbers 1 and 2 into phases 0 and 1, which drawPanelLights does for
    // itself with frame - 1.
    book.add("Daily_Reword_Spinner_Light_1.png", [] { return drawFrameLights(0); });
    book.add("Daily_Reword_Spinner_Light_2.png", [] { return drawFrameLights(1); });
    book.add("Daily_Reword_Spinner_Arrow.png", drawPointer);
    book.add("Daily_Reword_Spinner_Btn.png", drawSpinButton);
    book.add("spin_wheel_spin_earrow.png", drawSpinHint);
    book.add("Daily_Reword_Congress_1.png", drawCongratulations);
}

} // namespace assetgen
