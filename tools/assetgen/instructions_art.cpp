// The instructions screen: background, title, the four pages of rules and its buttons.
#include "tools/assetgen/image_book.h"
#include "tools/assetgen/shapes.h"
#include "tools/assetgen/text.h"
#include "tools/assetgen/title_art.h"

#include <array>
#include <string>
#include <vector>

namespace assetgen {
namespace {

Canvas drawInstructionsBackground() {
    Canvas c(640, 1136);
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, 640, 1136);
    fillVertical(cr, 0, 1136, hex(0x0c4a2a), hex(0x04160c));
    glow(cr, 320, 585, 520, hex(0x1f8a4c, 0.45));
    return c;
}

constexpr int kPageWidth = 540;
constexpr int kPageHeight = 680;

struct Row {
    std::string left;
    std::string right;
};

// The heading sits at y 58 and the gold rule at 92 to 94, so page content has to start below that.
// The rule runs from x 60 to 480, with the same margin on both sides.
void pageFrame(cairo_t* cr, const char* heading) {
    panel(cr, 0, 0, kPageWidth, kPageHeight, 36, hex(0x3a1266));
    TextStyle h;
    h.size = 36;
    h.fill = palette::kGold;
    h.shadow = palette::kBlack.withAlpha(0.5);
    h.shadowOffset = 2;
    drawText(cr, heading, kPageWidth / 2.0, 58, h);
    cairo_rectangle(cr, 60, 92, kPageWidth - 120, 2);
    setColour(cr, palette::kGold.withAlpha(0.6));
    cairo_fill(cr);
}

TextStyle pageText(double size = 25) {
    TextStyle s;
    s.size = size;
    return s;
}

// Each string is one printed line, placed by its index: line i sits at top + step * i. Nothing
// wraps, so a long sentence has to be split by the caller.
void paragraphs(cairo_t* cr, const std::vector<std::string>& lines, double top, double step) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // lines that start with spaces continue the point above, indented
        const std::size_t indent = lines[i].find_first_not_of(' ');
        // An empty or all-blank line draws nothing but still uses up its index, which leaves a gap
        // between paragraphs. It has to be skipped before substr, which throws when given npos as
        // the start.
        if (indent == std::string::npos) {
            continue;
        }
        const std::string text = lines[i].substr(indent);
        // Any number of leading spaces gives the same indent. The width left for the text follows
        // from it: 540 - 44 - 44 = 452 for a first line, 540 - 44 - 76 = 420 for a continued one,
        // so both end at the same right margin.
        const double left = indent > 0 ? 76 : 44;
        drawTextFromLeft(cr, text, left, top + step * i,
                         fitted(cr, text, pageText(), kPageWidth - 44 - left));
    }
}

void table(cairo_t* cr, const std::vector<Row>& rows, double top, double step) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // y is the middle of the row. With step 54 the stripe runs from y - 25 to y + 25, which
        // leaves 4 pixels between one row's band and the next; rows 0, 2, 4 and so on get a
        // stripe.
        const double y = top + step * i;
        if (i % 2 == 0) {
            roundedRectPath(cr, 30, y - step / 2 + 2, kPageWidth - 60, step - 4, 10);
            setColour(cr, palette::kWhite.withAlpha(0.07));
            cairo_fill(cr);
        }
        // The left text is fitted to 300, so it ends by x 344 and leaves the rest of the row to
        // the right column. The right text is not fitted: its measured width sets where it starts,
        // so the size measured must be the size drawn.
        drawTextFromLeft(cr, rows[i].left, 44, y, fitted(cr, rows[i].left, pageText(23), 300));
        TextStyle right = pageText(24);
        right.fill = palette::kGold;
        // right-aligned on the row's end
        drawTextFromLeft(cr, rows[i].right,
                         kPageWidth - 48 - textWidth(cr, rows[i].right, right.size), y, right);
    }
}

// The page number is also the frame number in the asset name. Content must fit the 680 high panel
// by its own top and step: the nine payout rows starting at 180 have their last middle at 180 + 8
// * 54 = 612, and that stripe ends at 637.
Canvas drawPage(int page) {
    Canvas c(kPageWidth, kPageHeight);
    cairo_t* cr = c.cr();
    switch (page) {
    case 1:
        pageFrame(cr, "PLACE YOUR BETS");
        paragraphs(cr,
                   {"1. Choose a table in the lobby", "   and press PLAY.",
                    "2. Tap the chip button and pick", "   a chip.",
                    "3. Drag the chip onto the board:", "   on a number, on a line between",
                    "   numbers, or on a box outside.", "4. Press SPIN.",
                    "5. When the wheel stops, every", "   bet on the winning number",
                    "   is paid."},
                   140, 46);
        break;
    case 2:
        pageFrame(cr, "PAYOUTS");
        drawText(cr, "A winning bet returns its chips times:", kPageWidth / 2.0, 126, pageText(22));
        table(cr,
              {{"One number", "x36"},
               {"Two numbers (line)", "x18"},
               {"Three numbers (row)", "x12"},
               {"Four numbers (corner)", "x9"},
               {"0, 00, 1, 2, 3", "x7"},
               {"Six numbers (two rows)", "x6"},
               {"Dozen or column", "x3"},
               {"Red, Black, Odd, Even", "x2"},
               {"1-18 or 19-36", "x2"}},
              180, 54);
        break;
    case 3:
        pageFrame(cr, "BUTTONS");
        table(cr,
              {{"CLEAR", "all chips back"},
               {"DOUBLE", "double all bets"},
               {"UNDO", "last chip back"},
               {"SPIN", "spin the wheel"},
               {"BACK", "to the lobby"}},
              150, 52);
        drawText(cr, "Table limits for all bets together:", kPageWidth / 2.0, 432, pageText(22));
        // Only leading spaces count as an indent, so the run of spaces inside the first line stays
        // and sets the two limits apart. The four lines end at 478 + 3 * 44 = 610.
        paragraphs(cr,
                   {"Table 1: 500      Table 2: 5,000", "Table 3: 100,000", "Table 4: 10,000,000",
                    "Table 5: no limit"},
                   478, 44);
        break;
    // Page 4 arrives here, as would any number other than 1 to 3. Its two empty strings make the
    // gaps between the three topics, and its eleven slots end at 140 + 10 * 46 = 600.
    default:
        pageFrame(cr, "FREE CHIPS");
        paragraphs(cr,
                   {"Daily wheel: spin it for up to", "5000 free chips, then again an",
                    "hour later.", "", "Videos: watch a short video for",
                    "200 chips, up to 7 videos. Then", "a wait of 3 hours begins; each",
                    "extra video cuts it by 1 hour.", "", "Out of chips? Watch a video",
                    "right from the table."},
                   140, 46);
        break;
    }
    return c;
}

// Pass 1 for the next page or -1 for the previous one. The sign picks the caption, and the value
// itself goes to the arrow.
Canvas drawPageButton(int direction) {
    Canvas c(110, 110);
    cairo_t* cr = c.cr();
    glossyCircle(cr, 55, 55, 55, hex(0xe0791a));
    arrowIcon(cr, 55, 44, 48, 30, direction, palette::kWhite);
    TextStyle s;
    s.size = 18;
    s.outline = palette::kBlack.withAlpha(0.45);
    s.outlineWidth = 1.2;
    drawText(cr, direction > 0 ? "NEXT" : "BACK", 55, 78, s);
    return c;
}

Canvas drawPrivacyButton() {
    Canvas c(150, 56);
    glossyRect(c.cr(), 0, 0, 150, 56, 26, hex(0x2066d6));
    TextStyle s;
    s.size = 20;
    s.outline = palette::kBlack.withAlpha(0.45);
    s.outlineWidth = 1.2;
    drawText(c.cr(), "PRIVACY", 75, 26, s);
    return c;
}

} // namespace

// A recipe takes no arguments, so drawings that need a fixed one are wrapped in a lambda. drawPage
// takes just the frame number and is registered as it is; adding a page means a new case there and
// a higher last frame here.
void addInstructionsImages(ImageBook& book) {
    book.add("Instructions_bg.png", drawInstructionsBackground);
    book.addFrames("Instructions_text_%d.png", 1, 10,
                   [](int frame) { return drawSweptTitle("HOW TO PLAY", frame, 7, 420, 80); });
    book.addFrames("Instructions_frame_%d.png", 1, 4, drawPage);
    book.add("Level_btn_Next.png", [] { return drawPageButton(1); });
    book.add("Level_btn_Pre.png", [] { return drawPageButton(-1); });
    book.add("INstration_Btn_Privacy.png", drawPrivacyButton);
}

} // namespace assetgen
