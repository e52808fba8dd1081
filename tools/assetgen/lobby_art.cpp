// The table-selection lobby: background, title, round buttons, the table carousel, the totals, the
// PLAY button, the daily-wheel button and the reward-video button.
#include "state/amount_text.h"
#include "state/table_facts.h"
#include "tools/assetgen/art_style.h"
#include "tools/assetgen/chip_looks.h"
#include "tools/assetgen/image_book.h"
#include "tools/assetgen/shapes.h"
#include "tools/assetgen/text.h"

#include <array>
#include <cmath>
#include <string>

namespace assetgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

Canvas drawLobbyBackground() {
    Canvas c(640, 1136);
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, 640, 1136);
    fillVertical(cr, 0, 1136, hex(0x2a0d52), hex(0x0b0420));
    glow(cr, 320, 520, 560, hex(0x7a2bc4, 0.55));
    glow(cr, 320, 250, 360, hex(0xc4306e, 0.25));
    // faint diamonds scattered like a carpet pattern
    for (int row = 0; row < 24; ++row) {
        for (int col = 0; col < 9; ++col) {
            // Odd rows shift by 40, half the 80 pixel column spacing, so diamonds sit between
            // those of the row above. Columns reach x 640 or 680 and rows reach y 1150, which
            // carries the pattern to the right and bottom edges of the canvas.
            const double x = col * 80 + (row % 2) * 40;
            const double y = row * 50;
            cairo_new_path(cr);
            cairo_move_to(cr, x, y - 10);
            cairo_line_to(cr, x + 7, y);
            cairo_line_to(cr, x, y + 10);
            cairo_line_to(cr, x - 7, y);
            cairo_close_path(cr);
            setColour(cr, palette::kGold.withAlpha(0.06));
            cairo_fill(cr);
        }
    }
    return c;
}

// Frames 1-10 sweep a light band across the title; 11-14 rest.
Canvas drawTitle(int frame) {
    constexpr int w = 540;
    constexpr int h = 170;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    const double ringX = 130;
    // The disc's middle is at y 109, so with radius 60 it spans 49 to 169 and just fits above the
    // bottom edge. Its right side ends at x 190, left of the lettering.
    const double ringY = h - 61;
    circlePath(cr, ringX, ringY, 60);
    fillRadial(cr, ringX, ringY, 60, hex(0x3a1266), hex(0x12052a));
    TextStyle main;
    main.size = 74;
    main.fill = palette::kGold;
    main.outline = hex(0x5a2a00);
    main.outlineWidth = 3;
    main.shadow = palette::kBlack.withAlpha(0.5);
    main.shadowOffset = 4;
    main = fitted(cr, "ROULETTE", main, 330);
    drawText(cr, "ROULETTE", 365, ringY + 4, main);
    TextStyle sub;
    sub.size = 24;
    sub.fill = palette::kWhite;
    drawText(cr, "DOUBLE ZERO", 365, 36, sub);
    if (frame <= 10) {
        // The band's position runs from -80 at frame 1 to -80 + 700 = 620 at frame 10. At both
        // ends the slanted band lies wholly outside the clip below, so those frames look like the
        // resting ones and the loop has no jump. In between it moves about 78 pixels a frame.
        const double x = -80 + (w + 160) * (frame - 1) / 9.0;
        cairo_save(cr);
        // The clip limits the light to the big word: it starts right of the disc, which ends at x
        // 190, and below the small caption at y 36. Save and restore keep the clip from affecting
        // later drawing.
        cairo_rectangle(cr, 195, 50, 340, 100);
        cairo_clip(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, x - 20, 150);
        cairo_line_to(cr, x + 20, 150);
        cairo_line_to(cr, x + 60, 50);
        cairo_line_to(cr, x + 20, 50);
        cairo_close_path(cr);
        setColour(cr, palette::kWhite.withAlpha(0.35));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    return c;
}

Canvas drawTitleRing() {
    Canvas c(124, 124);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // A stroke 8 wide on radius 56 covers radii 52 to 60, which leaves 2 pixels to the edge of the
    // canvas.
    cairo_arc(cr, 62, 62, 56, 0, 2 * kPi);
    cairo_set_line_width(cr, 8);
    setColour(cr, palette::kGold);
    cairo_stroke(cr);
    // The 24 ticks, 15 degrees apart, gather in one path and are stroked together after the loop.
    // They run from radius 50 to 60, so each starts slightly inside the ring.
    for (int i = 0; i < 24; ++i) {
        const double a = 2 * kPi * i / 24;
        cairo_move_to(cr, 62 + 50 * std::cos(a), 62 + 50 * std::sin(a));
        cairo_line_to(cr, 62 + 60 * std::cos(a), 62 + 60 * std::sin(a));
    }
    cairo_set_line_width(cr, 2);
    setColour(cr, palette::kGoldDark);
    cairo_stroke(cr);
    return c;
}

// A small roulette wheel with a handful of coloured pockets and a gold hub.
void miniWheel(cairo_t* cr, double cx, double cy, double r, int pockets,
               const std::array<Rgba, 3>& colours) {
    for (int i = 0; i < pockets; ++i) {
        // Cairo measures angles from the right and clockwise on the screen, so taking off a
        // quarter turn makes pocket 0 start at the top. With 18 pockets each one spans 20 degrees.
        const double a0 = 2 * kPi * i / pockets - kPi / 2;
        const double a1 = a0 + 2 * kPi / pockets;
        cairo_new_path(cr);
        // Starting at the centre makes cairo_arc add a line out to the rim, and closing the path
        // brings it back, which gives a wedge rather than a slice cut off by a chord.
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r, a0, a1);
        cairo_close_path(cr);
        // Pocket 0 alone takes the third colour; the others alternate, odd ones with the second
        // colour and even ones with the first. Since pocket 0 separates the last pocket from the
        // first alternating one, odd counts work as well as even ones.
        setColour(cr, i == 0 ? colours[2] : colours[i % 2]);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    // Half of this line falls outside r, so the wheel reaches 1.04 * r: a radius of 46 needs
    // nearly 48 pixels from the centre. The hub comes last to cover the points where the wedges
    // meet.
    cairo_set_line_width(cr, r * 0.08);
    setColour(cr, palette::kGold);
    cairo_stroke(cr);
    circlePath(cr, cx, cy, r * 0.42);
    fillRadial(cr, cx - r * 0.1, cy - r * 0.1, r * 0.5, palette::kGoldLight, palette::kGoldDark);
}

Canvas drawTitleWheel() {
    Canvas c(100, 100);
    miniWheel(c.cr(), 50, 50, 46, 18,
              {palette::kRouletteRed, palette::kRouletteBlack, palette::kRouletteGreen});
    return c;
}

void speakerIcon(cairo_t* cr, double cx, double cy, bool on) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 16, cy - 6);
    cairo_line_to(cr, cx - 8, cy - 6);
    cairo_line_to(cr, cx + 2, cy - 15);
    cairo_line_to(cr, cx + 2, cy + 15);
    cairo_line_to(cr, cx - 8, cy + 6);
    cairo_line_to(cr, cx - 16, cy + 6);
    cairo_close_path(cr);
    setColour(cr, palette::kWhite);
    cairo_fill(cr);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The sound waves keep the white source set for the speaker body, while the cross switches to
    // red just before its stroke. Line width and round caps are set once for both.
    if (on) {
        for (double r : {8.0, 15.0}) {
            cairo_new_path(cr);
            // Each wave is a quarter circle facing right, from 45 degrees above to 45 below,
            // centred on the cone's right edge.
            cairo_arc(cr, cx + 2, cy, r, -kPi / 4, kPi / 4);
            cairo_stroke(cr);
        }
    } else {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + 8, cy - 8);
        cairo_line_to(cr, cx + 20, cy + 8);
        // A second move_to starts a separate line within the same path, so one stroke draws both
        // arms of the cross.
        cairo_move_to(cr, cx + 20, cy - 8);
        cairo_line_to(cr, cx + 8, cy + 8);
        setColour(cr, hex(0xff5a5a));
        cairo_stroke(cr);
    }
}

void heartIcon(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx - s * 1.4, cy - s * 0.1, cx - s * 0.7, cy - s * 1.2, cx, cy - s * 0.45);
    cairo_curve_to(cr, cx + s * 0.7, cy - s * 1.2, cx + s * 1.4, cy - s * 0.1, cx, cy + s * 0.9);
    cairo_close_path(cr);
    setColour(cr, palette::kWhite);
    cairo_fill(cr);
}

void barChartIcon(cairo_t* cr, double cx, double cy) {
    const std::array<double, 3> heights = {12, 22, 30};
    for (int i = 0; i < 3; ++i) {
        // Taking the height off the top edge stands all three bars on the same base line, cy + 13.
        // Bars 8 wide at steps of 11 leave gaps of 3 and span cx - 15 to cx + 15, so the chart is
        // centred.
        roundedRectPath(cr, cx - 15 + i * 11, cy + 13 - heights[i], 8, heights[i], 2);
        setColour(cr, palette::kWhite);
        cairo_fill(cr);
    }
}

// One closed outline makes roof, walls and door. It turns inward up to cy + 5 between cx - 4 and
// cx + 4, so the doorway is left unpainted and shows the button's colour behind it.
void houseIcon(cairo_t* cr, double cx, double cy) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 17, cy - 1);
    cairo_line_to(cr, cx, cy - 16);
    cairo_line_to(cr, cx + 17, cy - 1);
    cairo_line_to(cr, cx + 12, cy - 1);
    cairo_line_to(cr, cx + 12, cy + 14);
    cairo_line_to(cr, cx + 4, cy + 14);
    cairo_line_to(cr, cx + 4, cy + 5);
    cairo_line_to(cr, cx - 4, cy + 5);
    cairo_line_to(cr, cx - 4, cy + 14);
    cairo_line_to(cr, cx - 12, cy + 14);
    cairo_line_to(cr, cx - 12, cy - 1);
    cairo_close_path(cr);
    setColour(cr, palette::kWhite);
    cairo_fill(cr);
}

// Selects the symbol in drawRoundIconButton. The switch there has no default, so a new value
// without its own case gives a button with a caption and no symbol.
enum class Icon { SoundOn, SoundOff, Like, Help, Stats, Home };

Canvas drawRoundIconButton(Icon icon, std::uint32_t colour, const char* caption) {
    Canvas c(88, 88);
    cairo_t* cr = c.cr();
    glossyCircle(cr, 44, 44, 44, hex(colour));
    // The symbols sit above the middle of the button, at 44, to leave room for the caption at y
    // 63.
    const double iconY = 36;
    switch (icon) {
    case Icon::SoundOn:
    case Icon::SoundOff:
        // The speaker is drawn at 42 rather than 44 because it reaches further right than left:
        // with the cross it spans cx - 16 to cx + 20, which is 26 to 62 and so centred on 44.
        speakerIcon(cr, 42, iconY, icon == Icon::SoundOn);
        break;
    case Icon::Like:
        heartIcon(cr, 44, iconY + 2, 13);
        break;
    case Icon::Help: {
        TextStyle q;
        q.size = 34;
        drawText(cr, "?", 44, iconY, q);
        break;
    }
    case Icon::Stats:
        barChartIcon(cr, 44, iconY);
        break;
    case Icon::Home:
        houseIcon(cr, 44, iconY);
        break;
    }
    TextStyle s;
    s.size = 14;
    s.outline = palette::kBlack.withAlpha(0.45);
    s.outlineWidth = 1.2;
    // At y 63 the circle is about 79 pixels wide, so a caption fitted to 60 keeps clear of its
    // edge on both sides.
    drawText(cr, caption, 44, 63, fitted(cr, caption, s, 60));
    return c;
}

// Chasing lights round the carousel plate.
Canvas drawTableGlow(int frame) {
    constexpr int w = 440;
    constexpr int h = 360;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    roundedRectPath(cr, 8, 8, w - 16, h - 16, 40);
    cairo_set_line_width(cr, 10);
    setColour(cr, hex(0xffcf40, 0.25));
    cairo_stroke(cr);
    const int bulbs = 30;
    for (int i = 0; i < bulbs; ++i) {
        const double t = double(i) / bulbs;
        // The bulbs sit on a rectangle 12 pixels inside the canvas, 416 by 336. Its perimeter is
        // 1504, so 30 bulbs are about 50 pixels apart.
        const double perimeter = 2.0 * ((w - 24) + (h - 24));
        double d = t * perimeter;
        double x;
        double y;
        // Walks the rectangle clockwise from its top left corner. Each failed test takes the side
        // just passed off d, so the branches must stay in this order. Bulb 10 has d = 501.3; less
        // the top side's 416 that is 85.3, which falls on the right side at x 428, y 97.3.
        if (d < w - 24) {
            x = 12 + d;
            y = 12;
        } else if ((d -= w - 24) < h - 24) {
            x = w - 12;
            y = 12 + d;
        } else if ((d -= h - 24) < w - 24) {
            x = w - 12 - d;
            y = h - 12;
        } else {
            d -= w - 24;
            x = 12;
            y = h - 12 - d;
        }
        // One bulb in five is lit, and the lit ones step back one place each frame: 4, 9, 14 and
        // so on in frame 1, then 3, 8, 13 in frame 2. The pattern repeats after five frames, so
        // ten frames loop evenly, and since 30 divides by 5 the spacing also holds across the
        // starting corner.
        const bool lit = (i + frame) % 5 == 0;
        glow(cr, x, y, lit ? 12 : 6, lit ? hex(0xfff5b0, 0.95) : hex(0xffcf40, 0.55));
    }
    return c;
}

Canvas drawTablePlate() {
    Canvas c(404, 330);
    panel(c.cr(), 0, 0, 404, 330, 36, hex(0x5a1030));
    return c;
}

// Each table's felt on its lobby card.
constexpr std::array<std::uint32_t, kTableCount> kTableFelts = {
    0x0d7a3c, 0x0f5fa8, 0xa3162d, 0x5b218f, 0x1c1c1c,
};

// The card's ENTRY and LIMIT lines, from the same facts the table plays by.
std::string entryLine(const TableFacts& facts) {
    return "ENTRY  " + amountText(static_cast<uint64_t>(facts.entryMinimum));
}

// The no-limit value is a marker, so it is tested before formatting and shown as words rather than
// as an amount.
std::string limitLine(const TableFacts& facts) {
    return "LIMIT  " +
           (facts.limit == kNoTableLimit ? std::string("NO LIMIT") : amountText(facts.limit));
}

// The card shows the five chips the table's panel offers, each as the table draws it.
void drawTableChips(cairo_t* cr, int table) {
    for (int i = 0; i < 5; ++i) {
        // The five looks are consecutive, starting at the table's first chip, so that index must
        // have four more looks after it.
        const ChipLook& look = chipLook(firstChipIndex(table) + i);
        chip(cr, style::kCardChipFirstX + i * style::kCardChipStep, style::kCardChipY,
             style::kCardChipRadius, hex(look.colour), look.label);
    }
}

// Tables count from 1, and the number must have both facts and a felt: the facts pointer is
// dereferenced directly and table 1 reads felt 0. The frame range registered for the cards
// supplies these numbers.
Canvas drawTableCard(int table) {
    constexpr int w = 360;
    constexpr int h = 290;
    const TableFacts& facts = *tableFacts(table);
    const std::uint32_t felt = kTableFelts[std::size_t(table - 1)];
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    roundedRectPath(cr, 0, 0, w, h, 30);
    fillVertical(cr, 0, h, palette::kGoldLight, palette::kGoldDark);
    // The felt is laid 7 pixels inside the gold shape, and what stays uncovered forms the card's
    // gold rim.
    roundedRectPath(cr, 7, 7, w - 14, h - 14, 24);
    fillRadial(cr, w / 2.0, h * 0.4, w * 0.7, hex(felt).shade(0.25), hex(felt).shade(-0.4));
    TextStyle title;
    title.size = 50;
    title.fill = palette::kGold;
    title.outline = hex(0x3a1a00);
    title.outlineWidth = 2;
    drawText(cr, "TABLE " + std::to_string(table), w / 2.0, 52, title);
    drawTableChips(cr, table);
    TextStyle line;
    line.size = 24;
    drawText(cr, entryLine(facts), w / 2.0, 180, line);
    drawText(cr, limitLine(facts), w / 2.0, 222, fitted(cr, limitLine(facts), line, w - 40));
    return c;
}

// A direction of 1 or -1 mirrors the triangle about x 36: the tip lies at 64 for next and at 8 for
// previous, with the flat side at 12 or 60.
Canvas drawCarouselArrow(int direction) {
    Canvas c(72, 100);
    cairo_t* cr = c.cr();
    const double d = direction;
    cairo_new_path(cr);
    cairo_move_to(cr, 36 + d * 28, 50);
    cairo_line_to(cr, 36 - d * 24, 8);
    cairo_line_to(cr, 36 - d * 24, 92);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 10);
    setColour(cr, palette::kGoldDark);
    // The path is kept after the stroke so that the fill can use it. Filling second covers the
    // inner half of the 10 pixel line and leaves an outline 5 wide around the arrow.
    cairo_stroke_preserve(cr);
    fillVertical(cr, 8, 92, palette::kGoldLight, hex(0xd59a1a));
    return c;
}

// A soft band of light behind the totals; frames 1-12 sweep a brighter light along it, 13-16 rest.
Canvas drawStatusGlow(int frame) {
    Canvas c(640, 170);
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 24, 640, 122);
    // The band is clear at its top and bottom edges and strongest halfway down, at y 85, where the
    // moving light also runs.
    cairo_pattern_t* band = cairo_pattern_create_linear(0, 24, 0, 146);
    addStop(band, 0, hex(0x9a4ad8, 0.0));
    addStop(band, 0.5, hex(0x9a4ad8, 0.35));
    addStop(band, 1, hex(0x9a4ad8, 0.0));
    cairo_set_source(cr, band);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this releases only the one made here;
    // without it the pattern would leak.
    cairo_pattern_destroy(band);
    if (frame <= 12) {
        // The light's centre goes from x -40 at frame 1 to 680 at frame 12, about 65 pixels a
        // frame, so it starts and ends outside the 640 wide canvas.
        glow(cr, -40 + 720 * (frame - 1) / 11.0, 85, 110, hex(0xffd86a, 0.45));
    }
    return c;
}

Canvas drawStatusPlate() {
    Canvas c(640, 170);
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 22, 640, 126);
    fillVertical(cr, 22, 148, hex(0x12052a, 0.55), hex(0x2a0d52, 0.55));
    for (double y : {22.0, 148.0}) {
        // Each gold rail is 4 high and centred on an edge of the plate, at 20 to 24 and 146 to
        // 150. The gradient is set anew for each one so that both run from light to dark.
        cairo_rectangle(cr, 0, y - 2, 640, 4);
        fillVertical(cr, y - 2, y + 2, palette::kGoldLight, palette::kGoldDark);
    }
    return c;
}

Canvas drawTotalPlate() {
    Canvas c(196, 84);
    cairo_t* cr = c.cr();
    roundedRectPath(cr, 2, 2, 192, 80, 18);
    fillVertical(cr, 0, 84, hex(0x5a1f8c), hex(0x240a45));
    roundedRectPath(cr, 10, 38, 176, 38, 14);
    setColour(cr, palette::kBlack.withAlpha(0.35));
    cairo_fill(cr);
    // Filling the dark inset cleared the path, so the plate's outline is built again for the rim.
    // Stroking it last keeps the gold on top of both fills.
    roundedRectPath(cr, 2, 2, 192, 80, 18);
    cairo_set_line_width(cr, 3);
    setColour(cr, palette::kGold);
    cairo_stroke(cr);
    return c;
}

Canvas drawTotalCaption(const char* caption) {
    Canvas c(176, 26);
    TextStyle s;
    s.size = 18;
    s.fill = palette::kGold;
    s.shadow = palette::kBlack.withAlpha(0.6);
    s.shadowOffset = 1.5;
    drawText(c.cr(), caption, 88, 13, fitted(c.cr(), caption, s, 170));
    return c;
}

// A light running along the plate's rim, frame by frame.
Canvas drawTotalGlow(int frame) {
    Canvas c(196, 84);
    cairo_t* cr = c.cr();
    // Turns frames 1 to 9 into 0 to 1 in steps of an eighth. Frame 5 gives 0.5 and puts the light
    // at 10 + 88 = 98, the middle of the 196 wide plate.
    const double t = (frame - 1) / 8.0;
    roundedRectPath(cr, 2, 2, 192, 80, 18);
    cairo_set_line_width(cr, 5);
    setColour(cr, hex(0xffd95a, 0.3));
    cairo_stroke(cr);
    cairo_save(cr);
    roundedRectPath(cr, 2, 2, 192, 80, 18);
    // Clipping to the plate's shape stops the light from spilling past its rounded corners.
    cairo_clip(cr);
    glow(cr, 10 + 176 * t, 20, 36, palette::kWhite.withAlpha(0.4));
    cairo_restore(cr);
    return c;
}

Canvas drawPlayButton() {
    Canvas c(240, 96);
    cairo_t* cr = c.cr();
    glossyRect(cr, 0, 0, 240, 96, 46, hex(0x1e9e3c));
    TextStyle s;
    s.size = 46;
    s.outline = hex(0x0a3d14);
    s.outlineWidth = 2.5;
    drawText(cr, "PLAY", 120, 44, s);
    return c;
}

Canvas drawRays(int size, Rgba colour) {
    Canvas c(size, size);
    rays(c.cr(), size / 2.0, size / 2.0, size / 2.0, 14, colour);
    return c;
}

void chipPile(cairo_t* cr, double cx, double baseY, const std::array<std::uint32_t, 3>& colours) {
    for (int i = 0; i < 3; ++i) {
        const double x = cx - 18 + i * 18;
        // The outer stacks get three chips and the middle one two. Chips are drawn from the bottom
        // up, 7 pixels apart, so each one overlaps the chip below it.
        for (int k = 0; k < 3 - (i % 2); ++k) {
            const double y = baseY - k * 7;
            cairo_save(cr);
            cairo_translate(cr, x, y);
            // The circle is flattened to 30 by 12.6 to look like a chip seen at an angle.
            // Restoring the context undoes the scale but keeps the path, so the outline stroked
            // later has an even width instead of being squashed too.
            cairo_scale(cr, 1, 0.42);
            circlePath(cr, 0, 0, 15);
            cairo_restore(cr);
            // Adding stack and level shifts the colours: the bottom chips show colours 0, 1 and 2,
            // and each chip differs from the one below it.
            setColour(cr, hex(colours[(i + k) % 3]));
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 1.5);
            setColour(cr, palette::kWhite.withAlpha(0.85));
            cairo_stroke(cr);
        }
    }
}

Canvas drawChipPile(int w, int h) {
    Canvas c(w, h);
    // The pile is 66 wide plus its outline. The 12 pixels under the base line leave room for the
    // lower half of the bottom chips, which is 6.3 plus the line.
    chipPile(c.cr(), w / 2.0, h - 12, {0xc8202a, 0x1f5fd1, 0x1c9a4a});
    return c;
}

Canvas drawSpinnerFront() {
    Canvas c(96, 96);
    cairo_t* cr = c.cr();
    // The shadow goes first and sits 2 pixels lower with a slightly larger radius, so it shows as
    // a soft edge below the wheel.
    circlePath(cr, 48, 50, 46);
    setColour(cr, palette::kBlack.withAlpha(0.35));
    cairo_fill(cr);
    miniWheel(cr, 48, 48, 44, 8, {hex(0xe0402a), hex(0x7b2fbf), hex(0xf2b51a)});
    return c;
}

Canvas drawSpinnerLights(int frame) {
    Canvas c(96, 96);
    cairo_t* cr = c.cr();
    for (int i = 0; i < 12; ++i) {
        const double a = 2 * kPi * i / 12;
        // Frame 1 lights lamps 0, 3, 6 and 9, frame 2 lamps 1, 4, 7 and 10, so the lights move
        // clockwise by one lamp, or 30 degrees, and repeat after three frames. A frame number
        // above 3 would light none.
        const bool lit = i % 3 == frame - 1;
        glow(cr, 48 + 43 * std::cos(a), 48 + 43 * std::sin(a), lit ? 8 : 4,
             lit ? hex(0xffffd0) : hex(0xffd040, 0.6));
    }
    return c;
}

Canvas drawSmallPanel(int w, int h) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    // A corner radius of half the height rounds the ends into a pill. The 1.5 pixel inset leaves
    // room for the outer half of the 2 pixel line.
    roundedRectPath(cr, 1.5, 1.5, w - 3, h - 3, h / 2.0);
    fillVertical(cr, 0, h, hex(0x240a45, 0.95), hex(0x0b0420, 0.95));
    roundedRectPath(cr, 1.5, 1.5, w - 3, h - 3, h / 2.0);
    cairo_set_line_width(cr, 2);
    setColour(cr, palette::kGold);
    cairo_stroke(cr);
    return c;
}

Canvas drawVideoButtonFront(int frame) {
    Canvas c(92, 92);
    cairo_t* cr = c.cr();
    // Frame 1 is the darker button with a white caption; the other frame brightens the disc and
    // tints the caption, so alternating them makes the button blink.
    glossyCircle(cr, 46, 46, 46, frame == 1 ? hex(0x0f9bb8) : hex(0x18b9d8));
    videoIcon(cr, 46, 36, 34, hex(0x0b5f75));
    TextStyle s;
    s.size = 17;
    s.fill = frame == 1 ? palette::kWhite : hex(0xfff2a0);
    s.outline = palette::kBlack.withAlpha(0.45);
    s.outlineWidth = 1.2;
    drawText(cr, "FREE", 46, 66, s);
    return c;
}

} // namespace

// The frame ranges here go with the arithmetic in the drawing functions: drawTotalGlow divides by
// 8 for nine frames, and drawSpinnerLights counts by threes for three. Change a range and its
// formula together.
void addLobbyImages(ImageBook& book) {
    book.add("Level_bg.png", drawLobbyBackground);
    book.addFrames("Level_Title_%d.png", 1, 14, drawTitle);
    book.add("Level_Title_Back.png", drawTitleRing);
    book.add("Level_Title_Front.png", drawTitleWheel);
    book.add("Level_btn_Sound_On.png",
             [] { return drawRoundIconButton(Icon::SoundOn, 0x16828a, "SOUND"); });
    book.add("Level_btn_Sound_Off.png",
             [] { return drawRoundIconButton(Icon::SoundOff, 0x5a5a66, "MUTED"); });
    book.add("Level_btn_FaceBook.png",
             [] { return drawRoundIconButton(Icon::Like, 0x2d5fc4, "LIKE US"); });
    book.add("Level_btn_intruction.png",
             [] { return drawRoundIconButton(Icon::Help, 0xe0791a, "HELP"); });
    book.add("Level_btn_Statastics.png",
             [] { return drawRoundIconButton(Icon::Stats, 0x1e9e3c, "STATS"); });
    book.add("Level_btn_Home.png",
             [] { return drawRoundIconButton(Icon::Home, 0x2066d6, "HOME"); });
    book.addFrames("Level_Table_Ani_%d.png", 1, 10, drawTableGlow);
    book.add("Level_Table_Back.png", drawTablePlate);
    // For the cards the frame number is the table number, so this range must match the tables that
    // have facts and a felt colour.
    book.addFrames("Level_Table_%d.png", 1, 5, drawTableCard);
    book.add("level_btn_Next_1.png", [] { return drawCarouselArrow(1); });
    book.add("level_btn_Pre_1.png", [] { return drawCarouselArrow(-1); });
    book.addFrames("Image_Player_Status_Ani_%d.png", 1, 16, drawStatusGlow);
    book.add("Image_Player_Status.png", drawStatusPlate);
    book.add("Level_Btn_Back.png", drawTotalPlate);
    book.add("Level_Btn_Biggest_Win.png", [] { return drawTotalCaption("BIGGEST WIN"); });
    book.add("Level_Btn_Last_Win.png", [] { return drawTotalCaption("LAST WIN"); });
    book.add("Level_Btn_Net_Worth.png", [] { return drawTotalCaption("BALANCE"); });
    book.addFrames("Level_Btn_Ani_%d.png", 1, 9, drawTotalGlow);
    book.add("Level_btn_Play.png", drawPlayButton);
    book.add("Level_Spiner_Back.png", [] { return drawRays(124, hex(0xffd860, 0.8)); });
    book.add("Level_Spiner_Chips.png", [] { return drawChipPile(90, 50); });
    book.add("Level_Spiner_Front.png", drawSpinnerFront);
    book.addFrames("Level_Spiner_Ani_%d.png", 1, 3, drawSpinnerLights);
    book.add("Level_Spiner_Panel.png", [] { return drawSmallPanel(120, 34); });
    book.add("Level_Video_Btn_back.png", [] { return drawRays(120, hex(0x7ff0ff, 0.75)); });
    book.add("Level_Video_Btn_Chip.png", [] { return drawChipPile(80, 60); });
    book.addFrames("Level_Video_Btn_Ani_%d.png", 1, 2, drawVideoButtonFront);
    book.add("Level_Video_Btn_Panel.png", [] { return drawSmallPanel(120, 30); });
}

} // namespace assetgen
