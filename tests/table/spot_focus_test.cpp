/*
 * Checks that arrow presses carry the betting focus over the whole table, from the numbers and the
 * lines between them to the big boxes outside. A focus stands on a cell of a column and row grid,
 * and `spotAt` turns a cell into a spot id, with 0 for no spot. `move` changes the focus in place
 * and returns false when the press leads nowhere, so some tests press in a loop until it refuses.
 * The last test leaves the arrows aside and compares a spot's frame with its hit rectangle.
 */
#include "table/spot_focus.h"

#include <gtest/gtest.h>

#include <queue>
#include <set>
#include <utility>

#include "table/bet_spots_data.h"

namespace {

using Direction = SpotFocus::Direction;
constexpr Direction kDirections[] = {Direction::Up, Direction::Down, Direction::Left,
                                     Direction::Right};

TEST(SpotFocus, TheGridHoldsEverySpotAndLeavesOnlyItsFourCornersEmpty) {
    std::set<int> spots;
    std::set<std::pair<int, int>> empty;
    for (int column = 0; column < SpotFocus::kColumns; ++column) {
        for (int row = 0; row < SpotFocus::kRows; ++row) {
            const int spot = SpotFocus::spotAt(column, row);
            if (spot == 0) {
                empty.insert({column, row});
            } else {
                EXPECT_GE(spot, 1);
                EXPECT_LE(spot, 189);
                spots.insert(spot);
            }
        }
    }
    // The ids are held to 1 to 189 above, so 189 different ones mean that none is missing; a big
    // box that fills several cells counts once.
    EXPECT_EQ(spots.size(), 189u);
    const int last = SpotFocus::kColumns - 1;
    const int bottom = SpotFocus::kRows - 1;
    EXPECT_EQ(empty,
              (std::set<std::pair<int, int>>{{0, 0}, {0, bottom}, {last, 0}, {last, bottom}}));
    // A cell outside the grid gives 0 as well, the same answer as an empty corner.
    EXPECT_EQ(SpotFocus::spotAt(-1, 3), 0);
    EXPECT_EQ(SpotFocus::spotAt(3, SpotFocus::kRows), 0);
}

// The arrows reach all 189 spots from the start: a walk over every way the focus can go.
TEST(SpotFocus, TheArrowsReachEverySpot) {
    // Visited places are kept by cell, not by spot: the cells of one big box share a spot but can
    // have different neighbours, so dropping the second cell could hide a way out. The grid is
    // finite, so the walk ends.
    std::set<std::pair<int, int>> seen;
    std::set<int> reached;
    std::queue<SpotFocus> open;
    open.push(SpotFocus{});
    while (!open.empty()) {
        const SpotFocus focus = open.front();
        open.pop();
        if (!seen.insert({focus.column(), focus.row()}).second) {
            continue;
        }
        reached.insert(focus.spot());
        for (Direction direction : kDirections) {
            SpotFocus next = focus;
            if (next.move(direction)) {
                EXPECT_NE(next.spot(), focus.spot()) << "a press always changes the spot";
                open.push(next);
            }
        }
    }
    EXPECT_EQ(reached.size(), 189u);
}

TEST(SpotFocus, AtAnEdgeTheFocusStays) {
    SpotFocus focus;                        // number 1
    EXPECT_TRUE(focus.move(Direction::Up)); // the top line's split of 0 and 1
    EXPECT_TRUE(focus.move(Direction::Up)); // 0
    EXPECT_EQ(focus.spot(), game::bet_spots::kZeroId);
    EXPECT_FALSE(focus.move(Direction::Up));
    EXPECT_FALSE(focus.move(Direction::Left)) << "nothing left of 0";
    EXPECT_EQ(focus.spot(), game::bet_spots::kZeroId);
    // More presses than the way down needs; the later ones are refused and leave the focus where
    // it is, so their results are not checked.
    for (int i = 0; i < 40; ++i) {
        focus.move(Direction::Down);
    }
    EXPECT_EQ(focus.spot(), 43) << "the first column bet at the bottom";
    EXPECT_FALSE(focus.move(Direction::Down));
}

// A big box spans several cells; one press leaves it whichever cell the focus entered by.
TEST(SpotFocus, OnePressCrossesABigBox) {
    SpotFocus focus;
    focus.move(Direction::Left);
    focus.move(Direction::Left);
    ASSERT_EQ(focus.spot(), 37); // 1-18
    EXPECT_TRUE(focus.move(Direction::Down));
    EXPECT_EQ(focus.spot(), 38);
    EXPECT_TRUE(focus.move(Direction::Right));
    EXPECT_EQ(focus.row(), 5) << "back onto the grid in the row it left";
}

// The three 2-to-1 boxes behave alike: however the focus came onto one (down any cell of the
// grid above it, or along the row of boxes), Up leads to the line right above its numbers (the
// street line under 34, 35 or 36).
TEST(SpotFocus, UpFromEach2To1BoxLeadsToTheLineAboveItsNumbers) {
    // Indexed by box id less 43: box 44, for example, must lead up to `lineAbove[1]`, spot 176.
    const int lineAbove[] = {163, 176, 189};
    for (int column = 1; column < SpotFocus::kColumns - 1; ++column) {
        SCOPED_TRACE(column);
        SpotFocus focus;
        while (focus.column() != column) {
            ASSERT_TRUE(focus.move(focus.column() < column ? Direction::Right : Direction::Left));
        }
        while (focus.move(Direction::Down)) {
        }
        const int box = focus.spot();
        ASSERT_GE(box, 43);
        ASSERT_LE(box, 45);
        ASSERT_TRUE(focus.move(Direction::Up));
        EXPECT_EQ(focus.spot(), lineAbove[box - 43]);
    }
    // The second way onto the boxes: down once to box 43, then right along the row to 44 and 45.
    SpotFocus along;
    while (along.move(Direction::Down)) {
    }
    for (int box = 43; box <= 45; ++box) {
        SCOPED_TRACE(box);
        ASSERT_EQ(along.spot(), box);
        // Up is tried on a copy, so `along` stays on the row of boxes for the next step to the
        // right.
        SpotFocus up = along;
        ASSERT_TRUE(up.move(Direction::Up));
        EXPECT_EQ(up.spot(), lineAbove[box - 43]);
        along.move(Direction::Right);
    }
}

TEST(SpotFocus, TheFrameHoldsTheSpotAndIsBigEnoughToSee) {
    for (int spot = 1; spot <= 189; ++spot) {
        const engine::Rect frame = SpotFocus::frameBox(spot);
        const auto hit = game::bet_spots::hitRect(spot);
        const engine::Vec2 centre{hit.left + hit.width / 2.0f, hit.bottom + hit.height / 2.0f};
        EXPECT_TRUE(frame.containsPoint(centre)) << spot;
        EXPECT_GE(frame.size.width, 30) << spot;
        EXPECT_GE(frame.size.height, 30) << spot;
    }
    const auto cell = game::bet_spots::numberCell(17);
    EXPECT_EQ(SpotFocus::frameBox(17).size.width, cell.width) << "a number's frame is its cell";
}

} // namespace
