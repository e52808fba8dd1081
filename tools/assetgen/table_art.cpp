// The roulette table: felt, betting board and its numerals, highlights, HUD boxes, round buttons,
// chips and the chip panel, the recent-results column and the result popup.
#include "tools/assetgen/art_style.h"
#include "tools/assetgen/board_layout.h"
#include "tools/assetgen/chip_looks.h"
#include "tools/assetgen/image_book.h"
#include "tools/assetgen/shapes.h"
#include "tools/assetgen/text.h"

#include <array>
#include <cmath>
#include <string>

namespace assetgen {
namespace {

using game::bet_spots::SpotRect;
namespace bs = game::bet_spots;
constexpr double kPi = 3.14159265358979323846;

// A design rectangle in the pixel space of an image placed by `at`.
void designRectPath(cairo_t* cr, const Placement& at, const SpotRect& r, double inset = 0) {
    // Design y grows upwards and cairo's grows downwards, so the pixel rectangle starts at
    // r.top(). Width and height go in unscaled: one design unit is one pixel. The inset comes off
    // every side, so an inset of 2 makes the rectangle 4 narrower and 4 lower.
    cairo_rectangle(cr, at.pixelX(r.left) + inset, at.pixelY(r.top()) + inset, r.width - 2 * inset,
                    r.height - 2 * inset);
}

// Only appends a separate segment to the current path. The caller sets width and colour and
// strokes, which lets drawBoardLines collect the whole grid first.
void designLine(cairo_t* cr, const Placement& at, double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, at.pixelX(x0), at.pixelY(y0));
    cairo_line_to(cr, at.pixelX(x1), at.pixelY(y1));
}

Canvas drawTableBackground() {
    constexpr Placement at = {320, 0, 0.5, 0, 860, 2100};
    Canvas c(at.width, at.height);
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, at.width, at.height);
    fillVertical(cr, 0, at.height, hex(0x0a3d22), hex(0x0c5a30));
    // soft light over the board and over the wheel
    glow(cr, at.pixelX(320), at.pixelY(650), 620, hex(0x1f8a4c, 0.55));
    glow(cr, at.pixelX(320), at.pixelY(1402), 420, hex(0x000000, 0.45));
    // a faint diamond weave in the felt
    cairo_set_line_width(cr, 1);
    setColour(cr, palette::kWhite.withAlpha(0.035));
    // Both diagonals run at 45 degrees, so they shift sideways by the full height on the way down.
    // Starting d a whole height outside each side keeps the bottom corners covered: the line
    // leaning left from d = 2940, the last step, still ends at x = 840 of 860.
    for (int d = -at.height; d < at.width + at.height; d += 28) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + at.height, at.height);
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d - at.height, at.height);
    }
    // One stroke for the whole weave: a crossing is covered once and keeps the 0.035 alpha, where
    // a stroke per line would leave brighter dots.
    cairo_stroke(cr);
    return c;
}

// Lays down the flat colours only. The seams between cells are covered later by drawBoardLines, so
// this has to run before it. Each cairo_fill clears the path, which lets the next cell start with
// an empty one.
void drawBoardCells(cairo_t* cr) {
    const Placement& at = board::kBoard;
    for (int n = 1; n <= 36; ++n) {
        designRectPath(cr, at, bs::numberCell(n));
        setColour(cr, bs::isRed(n) ? palette::kRouletteRed : palette::kRouletteBlack);
        cairo_fill(cr);
    }
    // Spot 49 is the single zero and 50 the double zero, as drawNumberStrip labels them.
    for (int zero : {49, 50}) {
        designRectPath(cr, at, board::boxOf(zero));
        setColour(cr, palette::kRouletteGreen);
        cairo_fill(cr);
    }
    // This range takes in the column boxes 43 to 45, whose "2 to 1" is drawn by drawNumberStrip
    // and not by drawBoxCaptions.
    for (int spot = 37; spot <= 48; ++spot) {
        designRectPath(cr, at, board::boxOf(spot));
        setColour(cr, hex(0x0f7a3d));
        cairo_fill(cr);
    }
}

// The path is kept after the fill so that the same outline takes the white border. That line is 2
// wide and centred on the edge, so it reaches about 1 pixel beyond w and h.
void diamond(cairo_t* cr, double cx, double cy, double w, double h, Rgba fill) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - h / 2);
    cairo_line_to(cr, cx + w / 2, cy);
    cairo_line_to(cr, cx, cy + h / 2);
    cairo_line_to(cr, cx - w / 2, cy);
    cairo_close_path(cr);
    setColour(cr, fill);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    setColour(cr, palette::kWhite);
    cairo_stroke(cr);
}

// Captions the outside boxes except the columns 43 to 45. Must follow drawBoardCells, whose fills
// would otherwise cover the words.
void drawBoxCaptions(cairo_t* cr) {
    const Placement& at = board::kBoard;
    // The centre is found in design space, upwards from the bottom edge, and only then turned into
    // pixels. Dividing by 2.0 keeps the half unit of an odd size.
    const auto centreOf = [&](int spot) {
        const SpotRect r = board::boxOf(spot);
        return std::array<double, 2>{at.pixelX(r.left + r.width / 2.0),
                                     at.pixelY(r.bottom + r.height / 2.0)};
    };
    TextStyle caption;
    caption.size = 25;
    // Indexed by spot - 37. The entries for spots 39 and 40 are not read, because those boxes get
    // a diamond, but they must stay so that spot 41 finds "ODD" at index 4.
    const std::array<const char*, 6> evenMoney = {"1-18", "EVEN", "", "", "ODD", "19-36"};
    for (int spot = 37; spot <= 42; ++spot) {
        const auto [x, y] = centreOf(spot);
        if (spot == 39) {
            diamond(cr, x, y, 66, 92, palette::kRouletteRed);
        } else if (spot == 40) {
            diamond(cr, x, y, 66, 92, palette::kRouletteBlack);
        } else {
            // The text is passed twice because fitted() has to measure it: size 25 is kept up to a
            // width of 90 pixels and reduced beyond that.
            drawText(cr, evenMoney[spot - 37], x, y, fitted(cr, evenMoney[spot - 37], caption, 90));
        }
    }
    const std::array<const char*, 3> dozens = {"3rd\n12", "2nd\n12", "1st\n12"}; // 46, 47, 48
    TextStyle dozen;
    dozen.size = 30;
    for (int spot = 46; spot <= 48; ++spot) {
        const auto [x, y] = centreOf(spot);
        // The '\n' in each caption makes drawText set two lines, centred as a block on the box.
        drawText(cr, dozens[spot - 46], x, y, dozen);
    }
}

// Gathers every line in one path and strokes it once at the end. Neighbouring boxes add their
// shared edge twice, but within a single stroke that changes nothing.
void drawBoardLines(cairo_t* cr) {
    const Placement& at = board::kBoard;
    using namespace bs;
    cairo_new_path(cr);
    // the number grid, the column boxes below it and the zero cells above it
    for (int v = 0; v <= kGridColumns; ++v) {
        const int x = kGridLeft + kCellSize * v;
        // Only the two outermost verticals run up to the top of the zero cells. The inner ones
        // stop at the grid, since the zero row has its own divider at kZeroSplit, which does not
        // follow the columns.
        const bool outer = v == 0 || v == kGridColumns;
        designLine(cr, at, x, board::kColumnBoxBottom, x, outer ? board::kZeroTop : kGridTop);
    }
    for (int h = 0; h <= kGridRows; ++h) {
        // Row lines are counted from the top of the grid, and going down means subtracting because
        // design y grows upwards. h = 0 is the top edge and h = kGridRows the bottom one.
        const int y = kGridTop - kCellSize * h;
        designLine(cr, at, kGridLeft, y, kGridRight, y);
    }
    designLine(cr, at, kGridLeft, board::kColumnBoxBottom, kGridRight, board::kColumnBoxBottom);
    designLine(cr, at, kGridLeft, board::kZeroTop, kGridRight, board::kZeroTop);
    designLine(cr, at, board::kZeroSplit, kGridTop, board::kZeroSplit, board::kZeroTop);
    // the outside boxes
    for (int spot = 37; spot <= 48; ++spot) {
        const SpotRect r = board::boxOf(spot);
        designLine(cr, at, r.left, r.bottom, r.right(), r.bottom);
        designLine(cr, at, r.left, r.top(), r.right(), r.top());
        designLine(cr, at, r.left, r.bottom, r.left, r.top());
        designLine(cr, at, r.right(), r.bottom, r.right(), r.top());
    }
    cairo_set_line_width(cr, 2);
    // The segments are separate sub-paths, so cairo makes no joins between them. Square caps
    // lengthen each end by half the line width, 1 pixel, which fills the notch at the outer
    // corners.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    setColour(cr, palette::kGold);
    cairo_stroke(cr);
}

// Painted from back to front: the gold plate, the green field 5 pixels inside it, which leaves a
// gold rim, then cells, captions and lines. The numerals are not part of this image;
// drawNumberStrip makes them separately.
Canvas drawBoard() {
    const Placement& at = board::kBoard;
    Canvas c(at.width, at.height);
    cairo_t* cr = c.cr();
    roundedRectPath(cr, 0, 0, at.width, at.height, 22);
    fillVertical(cr, 0, at.height, palette::kGoldLight, palette::kGoldDark);
    roundedRectPath(cr, 5, 5, at.width - 10, at.height - 10, 18);
    fillVertical(cr, 0, at.height, hex(0x0e6e37), hex(0x094626));
    drawBoardCells(cr);
    drawBoxCaptions(cr);
    drawBoardLines(cr);
    TextStyle motto;
    motto.size = 22;
    motto.fill = palette::kGold;
    drawText(cr, "PLACE YOUR BETS", at.pixelX(320), at.pixelY(232), motto);
    return c;
}

// Takes its centres from the same design rectangles as drawBoardCells but converts them with
// kStrip instead of kBoard. A cell moved in the layout therefore moves in both images. Nothing is
// painted behind the text.
Canvas drawNumberStrip() {
    const Placement& at = board::kStrip;
    Canvas c(at.width, at.height);
    cairo_t* cr = c.cr();
    for (int n = 1; n <= 36; ++n) {
        const SpotRect cell = bs::numberCell(n);
        drawText(cr, std::to_string(n), at.pixelX(cell.left + cell.width / 2.0),
                 at.pixelY(cell.bottom + cell.height / 2.0), style::boardNumeral());
    }
    for (int zero : {49, 50}) {
        const SpotRect cell = board::boxOf(zero);
        drawText(cr, zero == 49 ? "0" : "00", at.pixelX(cell.left + cell.width / 2.0),
                 at.pixelY(cell.bottom + cell.height / 2.0), style::zeroNumeral());
    }
    TextStyle column;
    column.size = 17;
    for (int spot = 43; spot <= 45; ++spot) {
        const SpotRect box = board::boxOf(spot);
        // The column boxes are captioned here, with the text held to 54 pixels in width.
        drawText(cr, "2 to 1", at.pixelX(box.left + box.width / 2.0),
                 at.pixelY(box.bottom + box.height / 2.0), fitted(cr, "2 to 1", column, 54));
    }
    return c;
}

// With an inset of 2, the 4 pixel border of an own area ends exactly on the area's edge, as half
// of the line lies outside the path. The thinner border of the other areas stops 1 pixel short of
// it.
void markArea(cairo_t* cr, const Placement& at, const SpotRect& area, bool own) {
    designRectPath(cr, at, area, 2);
    setColour(cr, own ? hex(0xfff3a0, 0.45) : hex(0xffe680, 0.32));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, own ? 4 : 2);
    setColour(cr, own ? hex(0xffd21f, 0.95) : hex(0xffd21f, 0.7));
    cairo_stroke(cr);
}

// "Shadow_sprite_%d.png": image 15 marks a number cell; images 1-14 mark highlight 51 - k.
Canvas drawHighlight(int image) {
    // The images run against the spot numbers: image 1 gives highlight 50, image 14 gives 37.
    // Image 15 uses number 1 to stand for the number cells.
    const int index = image == 15 ? 1 : 51 - image;
    const Placement at = board::highlightPlacement(index);
    Canvas c(at.width, at.height);
    const auto areas = board::highlightAreas(index);
    // Runs backwards so that area 0, the highlight's own, is painted last and its stronger border
    // lies over the areas it touches. Testing before the decrement keeps the unsigned index from
    // wrapping, also for an empty list.
    for (std::size_t i = areas.size(); i-- > 0;) {
        markArea(c.cr(), at, areas[i], i == 0);
    }
    return c;
}

Canvas drawHudGlowPlate() {
    Canvas c(196, 84);
    cairo_t* cr = c.cr();
    // Inset by 2 so that the outer half of the 2.5 pixel border, 1.25, still fits in the image.
    roundedRectPath(cr, 2, 2, 192, 80, 16);
    fillVertical(cr, 0, 84, hex(0x2a0f4a, 0.85), hex(0x12062a, 0.9));
    roundedRectPath(cr, 2, 2, 192, 80, 16);
    cairo_set_line_width(cr, 2.5);
    setColour(cr, palette::kGold);
    cairo_stroke(cr);
    return c;
}

// A bright spot travelling round a rounded rectangle's border, frame by frame.
void travellingSpark(cairo_t* cr, double x, double y, double w, double h, double t) {
    // `t` is the share of the way round, clockwise from the top left corner; 0 and 1 are the same
    // point. The path has square corners even where the border drawn below it is rounded.
    const double perimeter = 2 * (w + h);
    // Each failed test below takes the side just passed off d, so every branch sees the distance
    // along its own side. With w = 184, h = 72 and t = 0.5, d is 256, then 72, then 0: the bottom
    // right corner. The tests cannot be reordered.
    double d = t * perimeter;
    double px;
    double py;
    if (d < w) {
        px = x + d;
        py = y;
    } else if ((d -= w) < h) {
        px = x + w;
        py = y + d;
    } else if ((d -= h) < w) {
        px = x + w - d;
        py = y + h;
    } else {
        d -= w;
        px = x;
        py = y + h - d;
    }
    glow(cr, px, py, 26, hex(0xfff2a8, 0.9));
    starPath(cr, px, py, 9, 3, 4);
    setColour(cr, palette::kWhite);
    cairo_fill(cr);
}

Canvas drawHudGlowFrame(int frame) {
    Canvas c(196, 84);
    cairo_t* cr = c.cr();
    roundedRectPath(cr, 2, 2, 192, 80, 16);
    cairo_set_line_width(cr, 4);
    setColour(cr, hex(0xffd95a, 0.35 + 0.05 * (frame % 4)));
    cairo_stroke(cr);
    // Dividing by the number of frames, 8, puts the last one at 7/8 of the way, so the step back
    // to frame 1 is as long as the others and the loop does not pause.
    travellingSpark(cr, 6, 6, 184, 72, (frame - 1) / 8.0);
    return c;
}

Canvas drawHudCaption(const char* caption) {
    Canvas c(168, 34);
    // A radius of 17 is half the height, which makes the ends full half circles.
    glossyRect(c.cr(), 0, 0, 168, 34, 17, hex(0x6a2bb0));
    TextStyle s;
    s.size = 17;
    s.shadow = palette::kBlack.withAlpha(0.5);
    s.shadowOffset = 1.5;
    drawText(c.cr(), caption, 84, 15, s);
    return c;
}

// Holds what differs by meaning. Size and icon depend on the index given to drawRoundButton, which
// is how REBET can take CLEAR's place with its own caption and colour.
struct UpperButton {
    const char* caption;
    std::uint32_t colour;
};

// The order is the image number less one, and drawRoundButton treats numbers 1, 5 and 7 specially.
// Reordering the entries means changing those tests and kClearIndex too.
constexpr std::array<UpperButton, 7> kUpperButtons = {{{"FREE", 0x0f9bb8},
                                                       {"CLEAR", 0xe0791a},
                                                       {"DOUBLE", 0x2066d6},
                                                       {"UNDO", 0x8a35c9},
                                                       {"SPIN", 0x1e9e3c},
                                                       {"INFO", 0x16828a},
                                                       {"BACK", 0xc62828}}};

// CLEAR's place reads REBET while the table is empty and the last round had bets.
constexpr UpperButton kRebetButton{"REBET", 0xc9950f};
// CLEAR's number in kUpperButtons, counted from 1. It gives REBET the same 96 pixel size and the
// layout without an icon.
constexpr int kClearIndex = 2;

// The button at `index` (1-7) with the caption and colour of `b`.
Canvas drawRoundButton(const UpperButton& b, int index) {
    const int size = index == 5 ? 104 : 96;
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    const double r = size / 2.0;
    glossyCircle(cr, r, r, r, hex(b.colour));
    TextStyle s;
    s.size = index == 5 ? 27 : 19;
    s.outline = palette::kBlack.withAlpha(0.45);
    s.outlineWidth = 1.5;
    // Limits the caption to 72% of the diameter, about 69 pixels of 96, because the circle narrows
    // above and below its middle.
    s = fitted(cr, b.caption, s, size * 0.72);
    // With an icon, the caption moves below the centre and the icon above it, so the pair shares
    // the circle.
    if (index == 1) {
        videoIcon(cr, r, r - 11, 30, hex(0x0b5f75));
        drawText(cr, b.caption, r, r + 17, s);
    } else if (index == 7) {
        arrowIcon(cr, r, r - 12, 34, 20, -1, palette::kWhite);
        drawText(cr, b.caption, r, r + 15, s);
    } else {
        drawText(cr, b.caption, r, r + 1, s);
    }
    return c;
}

// `index` counts from 1. Anything outside 1 to 7 would read past the array, so the range given in
// addTableImages must match its size.
Canvas drawUpperButton(int index) {
    return drawRoundButton(kUpperButtons[index - 1], index);
}

Canvas drawSpinGlow(int frame) {
    Canvas c(136, 136);
    cairo_t* cr = c.cr();
    const double r = 68;
    cairo_new_path(cr);
    cairo_arc(cr, r, r, 60, 0, 2 * kPi);
    cairo_set_line_width(cr, 10);
    setColour(cr, hex(0x7dff8a, 0.35 + 0.06 * (frame % 3)));
    cairo_stroke(cr);
    for (int i = 0; i < 8; ++i) {
        // Eight sparks stand 45 degrees apart, and the seven frames together turn them by one such
        // gap, about 6.4 degrees a frame. An eighth frame would look like the first with each
        // spark in its neighbour's place, so a short sequence loops as a full rotation.
        const double a = 2 * kPi * i / 8 + (frame - 1) * (2 * kPi / 8) / 7;
        const double x = r + 60 * std::cos(a);
        const double y = r + 60 * std::sin(a);
        glow(cr, x, y, 11, hex(0xffffc0, 0.9));
        starPath(cr, x, y, 7, 2.2, 4);
        setColour(cr, palette::kWhite);
        cairo_fill(cr);
    }
    return c;
}

// Chip sockets of the chip panel, in its space (origin bottom-left).
constexpr std::array<std::array<int, 2>, 5> kChipSockets = {
    {{44, 90}, {90, 44}, {142, 90}, {191, 45}, {236, 90}}};

Canvas drawChipPanel() {
    constexpr int w = 284;
    constexpr int h = 136;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    roundedRectPath(cr, 2, 2, w - 4, h - 4, 30);
    fillVertical(cr, 0, h, hex(0x2b124f, 0.92), hex(0x120628, 0.95));
    roundedRectPath(cr, 2, 2, w - 4, h - 4, 30);
    cairo_set_line_width(cr, 3);
    setColour(cr, palette::kGold);
    cairo_stroke(cr);
    for (const auto& [x, y] : kChipSockets) {
        // The sockets are stored with y upwards, so it is flipped here: the socket at (44, 90) is
        // drawn at y = 136 - 90 = 46.
        circlePath(cr, x, h - y, 25);
        setColour(cr, palette::kBlack.withAlpha(0.45));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.5);
        setColour(cr, palette::kGold.withAlpha(0.6));
        cairo_stroke(cr);
    }
    return c;
}

// The image is 16 pixels larger each way than the one from drawChipPanel, leaving 8 on every side
// for the glow when both share a centre.
Canvas drawChipPanelGlow(int frame) {
    Canvas c(300, 152);
    cairo_t* cr = c.cr();
    roundedRectPath(cr, 9, 9, 282, 134, 32);
    cairo_set_line_width(cr, 6);
    setColour(cr, hex(0xffd95a, 0.3));
    cairo_stroke(cr);
    travellingSpark(cr, 12, 12, 276, 128, (frame - 1) / 11.0);
    // A second spark half a lap ahead. fmod brings it back into the 0 to 1 range travellingSpark
    // expects: in frame 8, 7/11 + 0.5 is about 1.14 and becomes 0.14.
    travellingSpark(cr, 12, 12, 276, 128, std::fmod((frame - 1) / 11.0 + 0.5, 1.0));
    return c;
}

Canvas drawChip(int index) {
    constexpr int size = style::kTableChipImageSize;
    Canvas c(size, size);
    const ChipLook& look = chipLook(index);
    chip(c.cr(), size / 2.0, size / 2.0, style::kTableChipRadius, hex(look.colour), look.label);
    return c;
}

Canvas drawChipToggle() {
    Canvas c(80, 80);
    cairo_t* cr = c.cr();
    glow(cr, 40, 40, 40, hex(0xffe070, 0.7));
    circlePath(cr, 40, 40, 33);
    // The gradient spans the disc exactly, 40 - 33 to 40 + 33. The dark disc of radius 29 painted
    // next leaves a gold ring 4 pixels wide.
    fillVertical(cr, 7, 73, palette::kGoldLight, palette::kGoldDark);
    circlePath(cr, 40, 40, 29);
    setColour(cr, hex(0x1a0a30));
    cairo_fill(cr);
    return c;
}

Canvas drawRecentPanel() {
    Canvas c(84, 520);
    cairo_t* cr = c.cr();
    roundedRectPath(cr, 2, 2, 80, 516, 24);
    fillVertical(cr, 0, 520, hex(0x1a0a30, 0.8), hex(0x0a0418, 0.85));
    roundedRectPath(cr, 2, 2, 80, 516, 24);
    cairo_set_line_width(cr, 2.5);
    setColour(cr, palette::kGold);
    cairo_stroke(cr);
    return c;
}

// Only the coloured disc, filling the image to its edges; no number is drawn on it.
Canvas drawRecentEntry(Rgba body) {
    Canvas c(66, 66);
    glossyCircle(c.cr(), 33, 33, 33, body);
    return c;
}

Canvas drawWinPopup() {
    constexpr int w = 440;
    constexpr int h = 300;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    panel(cr, 0, 0, w, h, 34, palette::kPurple);
    // a light band behind the title line
    roundedRectPath(cr, 40, 52, w - 80, 66, 30);
    // The gradient ends at 118, the band's top of 52 plus its height of 66, and must be changed
    // along with the rectangle.
    fillVertical(cr, 52, 118, hex(0xffffff, 0.16), hex(0xffffff, 0.04));
    for (const auto& [x, y] : std::array<std::array<double, 2>, 4>{
             {{30, 30}, {w - 30.0, 30}, {30, h - 34.0}, {w - 30.0, h - 34.0}}}) {
        starPath(cr, x, y, 14, 5, 5);
        setColour(cr, palette::kGold);
        cairo_fill(cr);
    }
    return c;
}

Canvas drawBannerBackdrop() {
    Canvas c(640, 110);
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, 640, 110);
    fillVertical(cr, 0, 110, hex(0x1a1a22), hex(0x07070a));
    cairo_rectangle(cr, 0, 0, 640, 3);
    setColour(cr, palette::kGold);
    cairo_fill(cr);
    TextStyle s;
    s.size = 18;
    s.fill = palette::kWhite.withAlpha(0.25);
    drawText(cr, "ADVERTISEMENT", 320, 55, s);
    return c;
}

} // namespace

// The frame ranges here belong to the drawing functions. The glow functions divide by 8, 7 and 11,
// their frame counts, so changing a range alone would make its loop jump. File names with %d take
// the same number that the function receives.
void addTableImages(ImageBook& book) {
    book.add("Play_area_bg.png", drawTableBackground);
    book.add("Play_area_Board.png", drawBoard);
    book.add("Play_area_Number.png", drawNumberStrip);
    book.addFrames("Shadow_sprite_%d.png", 1, 15, drawHighlight);
    book.add("Play_area_Board_Bg.png", drawHudGlowPlate);
    book.addFrames("Play_area_Board_Ani_%d.png", 1, 8, drawHudGlowFrame);
    book.add("Play_area_Board_2.png", [] { return drawHudCaption("BALANCE"); });
    book.add("Play_area_Board_3.png", [] { return drawHudCaption("TOTAL BET"); });
    book.add("Play_area_Board_4.png", [] { return drawHudCaption("LAST WIN"); });
    book.addFrames("Upper_button_%d.png", 1, 7, drawUpperButton);
    book.addFrames("Upper_button_5_Ani_%d.png", 1, 7, drawSpinGlow);
    book.add("Upper_button_Rebet.png", [] { return drawRoundButton(kRebetButton, kClearIndex); });
    book.add("Chips_Popup_Back.png", drawChipPanel);
    book.addFrames("Chips_Popup_Ani_%d.png", 1, 11, drawChipPanelGlow);
    book.addFrames("Coin_main_%d.png", 1, 12, drawChip);
    book.add("Coin_main_BG.png", drawChipToggle);
    book.add("Play_area_Panel.png", drawRecentPanel);
    book.add("Play_area_RED.png", [] { return drawRecentEntry(palette::kRouletteRed); });
    book.add("Play_area_Black.png", [] { return drawRecentEntry(hex(0x2a2a2a)); });
    book.add("Play_Area_Win_popup.png", drawWinPopup);
    book.add("Ad_Size.png", drawBannerBackdrop);
}

} // namespace assetgen
