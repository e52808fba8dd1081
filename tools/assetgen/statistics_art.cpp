// The statistics screen: background, animated title, the summary panel with a caption beside every
// counter and the numbers panel with a caption beside every number slot.
#include "stats/statistics_layout_data.h"
#include "table/bet_spots_data.h"
#include "tools/assetgen/art_style.h"
#include "tools/assetgen/image_book.h"
#include "tools/assetgen/shapes.h"
#include "tools/assetgen/text.h"
#include "tools/assetgen/title_art.h"

#include <cmath>
#include <string>

namespace assetgen {
namespace {

namespace sl = game::statistics_layout;

// The two glows overlap, blue high up and violet lower down, and are wide enough to run off both
// sides of the canvas.
Canvas drawStatisticsBackground() {
    Canvas c(640, 1136);
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, 640, 1136);
    fillVertical(cr, 0, 1136, hex(0x101a3a), hex(0x05070f));
    glow(cr, 320, 300, 520, hex(0x2a4aa0, 0.35));
    glow(cr, 320, 760, 420, hex(0x6a2bb0, 0.3));
    return c;
}

constexpr int kSummaryWidth = 600;
// Also the base for turning layout positions into canvas rows, so changing it moves every row of
// the panel as well as its border.
constexpr int kSummaryHeight = 356;

Canvas drawSummaryPanel() {
    Canvas c(kSummaryWidth, kSummaryHeight);
    cairo_t* cr = c.cr();
    roundedRectPath(cr, 1.5, 1.5, kSummaryWidth - 3, kSummaryHeight - 3, 20);
    fillVertical(cr, 0, kSummaryHeight, hex(0x2a0d52, 0.92), hex(0x12052a, 0.92));
    roundedRectPath(cr, 1.5, 1.5, kSummaryWidth - 3, kSummaryHeight - 3, 20);
    cairo_set_line_width(cr, 3);
    setColour(cr, palette::kGold);
    cairo_stroke(cr);
    for (std::size_t i = 0; i < sl::summaryCounters.size(); ++i) {
        const sl::SummaryCounter& counter = sl::summaryCounters[i];
        // Layout positions are measured upwards from the bottom edge while cairo counts downwards:
        // a position of 300 lands on row 56.
        const double y = kSummaryHeight - counter.position.y;
        if (i > 0) {
            // Half way between this row and the one before it, so rows at 60 and 120 get a line at
            // 90. The first row has none above it.
            const double between =
                (y + (kSummaryHeight - sl::summaryCounters[i - 1].position.y)) / 2;
            cairo_rectangle(cr, 20, between - 0.5, kSummaryWidth - 40, 1);
            setColour(cr, palette::kGold.withAlpha(0.35));
            cairo_fill(cr);
        }
        drawTextFromLeft(cr, std::string(counter.caption), style::kSummaryCaptionLeft, y,
                         style::summaryCaption());
        constexpr double w = sl::kSummaryFieldWidth;
        constexpr double h = sl::kCounterFieldHeight;
        // The layout gives the centre of the field, so half its size is taken off to get the
        // corner. The path is kept after filling so that the border follows the same shape.
        roundedRectPath(cr, counter.position.x - w / 2, y - h / 2, w, h, h / 2);
        setColour(cr, palette::kBlack.withAlpha(0.35));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.5);
        setColour(cr, palette::kGold.withAlpha(0.8));
        cairo_stroke(cr);
    }
    return c;
}

constexpr int kNumbersWidth = 620;
// drawSlot measures slot positions up from this height, so the panel and its slots must change
// together.
constexpr int kNumbersHeight = 556;

// Slots 0 and 40 are green, 37 to 39 are blue and the rest follow the table's own red list.
// Testing for 40 first matters, as it would otherwise fall into the blue group, and isRed is asked
// about 1 to 36 only.
Rgba slotColour(int slot) {
    if (slot == 0 || slot == 40) {
        return palette::kRouletteGreen;
    }
    if (slot >= 37) {
        return hex(0x1f5fd1);
    }
    return game::bet_spots::isRed(slot) ? palette::kRouletteRed : palette::kRouletteBlack;
}

// Draws a coloured caption badge and, to its right, the pale field for the number. The layout
// position is the centre of the field, and the badge is placed by an offset from it. `slot`
// indexes the position table directly, so it must be in range.
void drawSlot(cairo_t* cr, int slot) {
    const sl::CounterPosition p = sl::numberSlotPositions[std::size_t(slot)];
    const double x = p.x;
    const double y = kNumbersHeight - p.y;
    // These three captions get an 80 by 30 pill and a different offset, where the other slots have
    // a circle of radius 18.
    const bool wide = slot >= 37 && slot <= 39;
    const double captionX = x - (wide ? style::kDozenCaptionOffset : style::kSlotCaptionOffset);
    if (wide) {
        roundedRectPath(cr, captionX - 40, y - 15, 80, 30, 15);
    } else {
        circlePath(cr, captionX, y, 18);
    }
    setColour(cr, slotColour(slot));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.5);
    setColour(cr, palette::kGold);
    cairo_stroke(cr);
    drawText(cr, std::string(sl::numberSlotCaption(slot)), captionX, y, style::slotCaption(wide));
    constexpr double w = sl::kNumberFieldWidth;
    constexpr double h = sl::kCounterFieldHeight;
    roundedRectPath(cr, x - w / 2, y - h / 2, w, h, 10);
    setColour(cr, hex(0xf6eedb));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.5);
    setColour(cr, palette::kGoldDark);
    cairo_stroke(cr);
}

// Frames 1-15: the same slots; only the lights round the border chase each other.
Canvas drawNumbersPanel(int frame) {
    Canvas c(kNumbersWidth, kNumbersHeight);
    cairo_t* cr = c.cr();
    roundedRectPath(cr, 1.5, 1.5, kNumbersWidth - 3, kNumbersHeight - 3, 18);
    fillVertical(cr, 0, kNumbersHeight, hex(0x2a0d52, 0.92), hex(0x12052a, 0.92));
    roundedRectPath(cr, 1.5, 1.5, kNumbersWidth - 3, kNumbersHeight - 3, 18);
    cairo_set_line_width(cr, 3);
    setColour(cr, palette::kGold);
    cairo_stroke(cr);
    // chasing lights on the rim, clear of the slots near the edges
    const double inset = 3;
    // The lights run along a rectangle 3 pixels inside the canvas, on the inner edge of the gold
    // border: 614 by 550, a way round of 2328.
    const double w = kNumbersWidth - 2 * inset;
    const double h = kNumbersHeight - 2 * inset;
    const int bulbs = 64;
    for (int i = 0; i < bulbs; ++i) {
        // Every fifth bulb is lit. Frame 1 lights 4, 9, 14 and so on, frame 2 lights 3, 8, 13, so
        // the lights step back one bulb per frame. The pattern repeats after 5 frames, and 15 is a
        // multiple of that, so the last frame leads smoothly into the first.
        if ((i + frame) % 5 != 0) {
            continue;
        }
        // Distance along the rim, clockwise from the top left corner, with about 36.4 between
        // bulbs.
        double d = 2 * (w + h) * i / bulbs;
        double x;
        double y;
        if (d < w) {
            x = inset + d;
            y = inset;
        } else if ((d -= w) < h) {
            x = inset + w;
            y = inset + d;
        } else if ((d -= h) < w) {
            x = inset + w - d;
            y = inset + h;
        } else {
            x = inset;
            // Only w and h have been taken off by now, so the bottom side is subtracted here. Bulb
            // 60 starts at 2182.5, is left with 404.5 and sits at (3, 148.5).
            y = inset + h - (d - w);
        }
        glow(cr, x, y, 4, hex(0xfff3b0, 0.95));
    }
    // Slots go on after the lights, so a badge or field would cover a light rather than be tinted
    // by it.
    for (int slot = 0; slot < sl::kNumberSlotCount; ++slot) {
        drawSlot(cr, slot);
    }
    return c;
}

} // namespace

void addStatisticsImages(ImageBook& book) {
    book.add("Statastic_BG.png", drawStatisticsBackground);
    // The lambda fixes the title's text and its other arguments, leaving the frame number as the
    // one thing that varies.
    book.addFrames("Statastic_Text_%d.png", 1, 13,
                   [](int frame) { return drawSweptTitle("STATISTICS", frame, 9, 400, 80); });
    book.add("Statastic_line.png", drawSummaryPanel);
    // Keep the number of frames a multiple of 5, or the chasing lights will jump when the
    // animation repeats.
    book.addFrames("Statastic_Number_%d.png", 1, 15, drawNumbersPanel);
}

} // namespace assetgen
