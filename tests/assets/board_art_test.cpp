// The betting board and its number strip show the grid, the zero cells and the outside boxes
// exactly where the table's spot points and hit rectangles are, coloured as the table colours
// them; the highlight sprites mark what each spot covers.
#include "table/bet_spots_data.h"
#include "table/spot_highlights_data.h"
#include "tests/assets/label_reader.h"
#include "tools/assetgen/art_style.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace asset_checks {
namespace {

namespace bs = game::bet_spots;
using bs::SpotRect;

// Where the table places them (anchor (0.5, 0)).
constexpr double kBoardX = 320;
constexpr double kBoardY = 185;
constexpr double kStripX = 319;
constexpr double kStripY = 272;

// Loads both images anew for each test and answers colour questions in the table's design
// coordinates, the board and the strip each at its own placement.
class BoardArt : public ::testing::Test {
protected:
    void SetUp() override {
        boardImage_ = loadImage("Play_area_Board.png");
        stripImage_ = loadImage("Play_area_Number.png");
        // A fatal failure here keeps the test body from running, so no test reads pixels through a
        // null image.
        ASSERT_NE(boardImage_, nullptr);
        ASSERT_NE(stripImage_, nullptr);
    }
    Placed board() const { return {boardImage_.get(), kBoardX, kBoardY, 0.5, 0}; }
    Placed strip() const { return {stripImage_.get(), kStripX, kStripY, 0.5, 0}; }

    // Every pixel of the rectangle, shrunk by `inset`, passes `test`.
    template <typename Test>
    int pixelsFailing(const Placed& image, const SpotRect& r, int inset, Test test) const {
        int failing = 0;
        // Both ends shrink by the inset and the far end is left out: a rectangle 10 wide with
        // inset 2 checks 6 columns. The added 0.5 samples each pixel at its centre. An inset that
        // leaves nothing gives 0, which reads as a pass.
        for (int y = r.bottom + inset; y < r.top() - inset; ++y) {
            for (int x = r.left + inset; x < r.right() - inset; ++x) {
                failing += test(image.at(x + 0.5, y + 0.5)) ? 0 : 1;
            }
        }
        return failing;
    }

    Surface boardImage_;
    Surface stripImage_;
};

TEST_F(BoardArt, CoversTheWholeLayout) {
    const Placed b = board();
    EXPECT_LE(b.left(), 116 - 4);                        // even-money boxes
    EXPECT_GE(b.left() + widthOf(b.image), 532 + 4);     // dozen boxes
    // The board stands on y 185, so reaching 1164 takes an image at least 979 units high.
    EXPECT_GE(b.bottom() + heightOf(b.image), 1160 + 4); // top of the zero cells
    EXPECT_LE(b.bottom(), 279);                          // column boxes
}

TEST_F(BoardArt, EveryNumberHitRectangleLiesOnItsColouredCell) {
    for (int n = 1; n <= 36; ++n) {
        const auto colourTest = bs::isRed(n) ? isRed : isBlack;
        EXPECT_EQ(pixelsFailing(board(), bs::hitRect(n), 1, colourTest), 0) << "number " << n;
        // the cell is coloured right up to its grid lines, round the hit rectangle too
        const SpotRect cell = bs::numberCell(n);
        EXPECT_EQ(pixelsFailing(board(), cell, 2, colourTest), 0) << "number " << n;
    }
}

TEST_F(BoardArt, GridLinesRunWhereTheInsideSpotsAre) {
    // every crossing and every mid-line spot point lies on a gold grid line
    for (int spot = 51; spot <= 189; ++spot) {
        const bs::SpotPoint p = bs::spotPoint(spot);
        // A point with whole coordinates falls where four pixels meet, so the pixel down and to
        // the left may hold the line instead.
        EXPECT_TRUE(isGold(board().at(p.x, p.y)) || isGold(board().at(p.x - 0.5, p.y - 0.5)))
            << "spot " << spot << " at (" << p.x << ", " << p.y << ")";
    }
    // and the lines are thin: 4 units off a line, inside a cell, there is no gold
    for (int n = 1; n <= 36; ++n) {
        const SpotRect cell = bs::numberCell(n);
        // The two samples sit 4 units in from the left edge and 4 below the top edge, each 31
        // units along that edge.
        EXPECT_FALSE(isGold(board().at(cell.left + 4, cell.bottom + 31))) << n;
        EXPECT_FALSE(isGold(board().at(cell.left + 31, cell.top() - 4))) << n;
    }
}

TEST_F(BoardArt, ZeroCellsAreGreenUnderTheirHitRectangles) {
    for (int spot : {49, 50}) {
        EXPECT_EQ(pixelsFailing(board(), bs::hitRect(spot), 2, isGreen), 0) << "spot " << spot;
    }
}

// Walks from (x, y) by (dx, dy) until a gold pixel; the distance, or -1 within `limit`.
int distanceToGold(const Placed& image, double x, double y, int dx, int dy, int limit) {
    // The start point counts as distance 0, and the limit itself is still tested.
    for (int d = 0; d <= limit; ++d) {
        if (isGold(image.at(x + d * dx, y + d * dy))) {
            return d;
        }
    }
    return -1;
}

TEST_F(BoardArt, OutsideBoxesFrameTheirHitRectangles) {
    for (int spot = 37; spot <= 48; ++spot) {
        const SpotRect hit = bs::hitRect(spot);
        // Inside the hit rectangle, less 2 units all round, no pixel may be gold; the walks below
        // then look for the line beyond it.
        EXPECT_EQ(pixelsFailing(board(), hit, 2, [](Pixel p) { return !isGold(p); }), 0)
            << "a box line crosses the hit rectangle of spot " << spot;
        const double cx = hit.left + hit.width / 2.0;
        const double cy = hit.bottom + hit.height / 2.0;
        const struct {
            int dx, dy;
            double start, edge;
            bool horizontal;
        } walks[] = {{-1, 0, cx, double(hit.left), true},
                     {1, 0, cx, double(hit.right()), true},
                     {0, -1, cy, double(hit.bottom), false},
                     {0, 1, cy, double(hit.top()), false}};
        for (const auto& w : walks) {
            // For a rectangle 60 wide the edge is 30 from the centre: the walk goes to 44, and
            // gold must first appear at 28 or later.
            const int reach = int(std::abs(w.edge - w.start)) + 14;
            const int d = w.horizontal ? distanceToGold(board(), cx, cy + 0.5, w.dx, 0, reach)
                                       : distanceToGold(board(), cx + 0.5, cy, 0, w.dy, reach);
            // the box's edge is at most 12 units beyond the hit rectangle
            EXPECT_GE(d, int(std::abs(w.edge - w.start)) - 2) << "spot " << spot;
            EXPECT_NE(d, -1) << "spot " << spot << " has no box edge near its hit rectangle";
        }
    }
}

TEST_F(BoardArt, RedAndBlackBoxesShowTheirColours) {
    // Counts over the full hit rectangle. Enough of the right colour and none of the other is
    // asked for, so a caption or frame in a third colour does not fail the test.
    const auto count = [&](int spot, bool (*test)(Pixel)) {
        const SpotRect hit = bs::hitRect(spot);
        int found = 0;
        for (int y = hit.bottom; y < hit.top(); ++y) {
            for (int x = hit.left; x < hit.right(); ++x) {
                found += test(board().at(x + 0.5, y + 0.5)) ? 1 : 0;
            }
        }
        return found;
    };
    EXPECT_GT(count(39, isRed), 500);
    EXPECT_EQ(count(39, isBlack), 0);
    EXPECT_GT(count(40, isBlack), 500);
    EXPECT_EQ(count(40, isRed), 0);
    // Spots 39 and 40 are left out because colour marks them, and 43 to 45 because their captions
    // are looked for on the strip, in ColumnBoxesSayTwoToOne.
    for (int spot : {37, 38, 41, 42, 46, 47, 48}) {
        EXPECT_GT(count(spot, isWhite), 40) << "spot " << spot << " has no caption";
    }
}

// Reads the numeral the strip shows inside a design rectangle.
Reading readNumeral(const Placed& strip, const SpotRect& cell, const std::vector<std::string>& all,
                    const assetgen::TextStyle& style) {
    const int x = strip.pixelX(cell.left);
    // The window is taken from the cell's top-left corner, since image rows run downwards while
    // design y runs upwards.
    const int y = strip.pixelY(cell.top());
    const InkWindow window = inkOf(strip.image, x, y, cell.width, cell.height);
    const LabelPlacement where{cell.width,        cell.height, cell.width / 2.0,
                               cell.height / 2.0, 0,           false};
    return readLabel(window, all, style, where);
}

TEST_F(BoardArt, EveryCellShowsItsNumber) {
    // All 36 numerals compete for each cell, so a 1 drawn where 11 belongs is read as the wrong
    // text instead of being passed.
    std::vector<std::string> numerals;
    for (int n = 1; n <= 36; ++n) {
        numerals.push_back(std::to_string(n));
    }
    for (int n = 1; n <= 36; ++n) {
        const Reading r =
            readNumeral(strip(), bs::numberCell(n), numerals, assetgen::style::boardNumeral());
        EXPECT_EQ(r.text, std::to_string(n));
        EXPECT_GT(r.score, 0.9) << n;
        EXPECT_GT(r.margin, 0.03);
    }
}

TEST_F(BoardArt, ZeroCellsShowZeroAndDoubleZero) {
    const std::vector<std::string> zeros = {"0", "00"};
    // The two cells meet at x = 226 + 93 = 319, the strip's centre line, and end at y = 1085 + 75
    // = 1160, the top that the board's coverage test uses.
    const SpotRect zero = {226, 1085, 93, 75};
    const SpotRect doubleZero = {319, 1085, 93, 75};
    // both hit rectangles lie in their cells
    EXPECT_GE(bs::hitRect(49).left, zero.left);
    EXPECT_LE(bs::hitRect(49).right(), zero.right());
    EXPECT_GE(bs::hitRect(50).left, doubleZero.left);
    EXPECT_LE(bs::hitRect(50).right(), doubleZero.right());
    EXPECT_EQ(readNumeral(strip(), zero, zeros, assetgen::style::zeroNumeral()).text, "0");
    EXPECT_EQ(readNumeral(strip(), doubleZero, zeros, assetgen::style::zeroNumeral()).text, "00");
}

TEST_F(BoardArt, ColumnBoxesSayTwoToOne) {
    for (int spot = 43; spot <= 45; ++spot) {
        const SpotRect hit = bs::hitRect(spot);
        // White pixels are only counted, not read as text: more than 30 of them stand for a
        // caption.
        int ink = 0;
        for (int y = hit.bottom; y < hit.top(); ++y) {
            for (int x = hit.left; x < hit.right(); ++x) {
                ink += isWhite(strip().at(x + 0.5, y + 0.5)) ? 1 : 0;
            }
        }
        EXPECT_GT(ink, 30) << "spot " << spot;
    }
}

// --- Highlights: "Shadow_sprite_%d.png", 15 on every number, 51 - n for the others. ---

Placed highlight(int index, Surface& holder) {
    const int image = bs::highlightImage(index);
    // The returned Placed points into the image held by `holder`, so the caller has to keep it
    // alive while sampling.
    holder = loadImage("Shadow_sprite_" + std::to_string(image) + ".png");
    if (index <= 36) {
        const bs::SpotPoint p = bs::spotPoint(index);
        return {holder.get(), double(p.x), double(p.y), 0.5, 0};
    }
    const bs::HighlightAnchor a = bs::highlightAnchor(index);
    return {holder.get(), double(a.x), double(a.y), 0.5, 0};
}

bool insideImage(const Placed& p, double x, double y) {
    // Left and bottom edges count as inside, right and top do not, so adjoining images never both
    // claim a point.
    return x >= p.left() && x < p.left() + widthOf(p.image) && y >= p.bottom() &&
           y < p.bottom() + heightOf(p.image);
}

TEST(HighlightArt, EachNumberHighlightMarksItsCellAndNoMore) {
    for (int n = 1; n <= 36; ++n) {
        Surface holder;
        const Placed h = highlight(n, holder);
        ASSERT_NE(h.image, nullptr);
        const SpotRect cell = bs::numberCell(n);
        // Opacity is probed at one point in the cell; the bounds below, with one unit of
        // tolerance, keep the image from spilling over left, right or top.
        EXPECT_GT(h.at(cell.left + 31, cell.bottom + 31).a, 60) << n;
        EXPECT_GE(h.left(), cell.left - 1);
        EXPECT_LE(h.left() + widthOf(h.image), cell.right() + 1);
        EXPECT_LE(h.bottom() + heightOf(h.image), cell.top() + 1);
    }
}

TEST(HighlightArt, OutsideHighlightsMarkTheirBoxAndTheNumbersItCovers) {
    for (int index = 37; index <= 50; ++index) {
        Surface holder;
        const Placed h = highlight(index, holder);
        ASSERT_NE(h.image, nullptr) << index;
        // the spot's own hit rectangle is marked
        const SpotRect hit = bs::hitRect(index);
        const double hx = hit.left + hit.width / 2.0;
        const double hy = hit.bottom + hit.height / 2.0;
        EXPECT_GT(h.at(hx, hy).a, 60) << "highlight " << index << " misses its spot";
        // 49 and 50 end here: only their own hit rectangle is checked, with no covered numbers.
        if (index >= 49) {
            continue;
        }
        const bs::Coverage covered = bs::outsideCoverage(index);
        for (int n = 1; n <= 36; ++n) {
            const SpotRect cell = bs::numberCell(n);
            const double cx = cell.left + 31;
            const double cy = cell.bottom + 31;
            // An image that does not reach a number's sample point cannot mark it, so that number
            // is not judged.
            if (!insideImage(h, cx, cy)) {
                continue;
            }
            if (covered.contains(n)) {
                EXPECT_GT(h.at(cx, cy).a, 40) << "highlight " << index << " misses " << n;
            } else {
                // Uncovered numbers inside the image must be fully transparent at the sample
                // point, while covered ones need only pass 40.
                EXPECT_EQ(h.at(cx, cy).a, 0) << "highlight " << index << " marks " << n;
            }
        }
    }
}

} // namespace
} // namespace asset_checks
