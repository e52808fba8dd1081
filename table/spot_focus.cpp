#include "table/spot_focus.h"

#include <algorithm>

#include "table/bet_spots_data.h"

namespace spots = game::bet_spots;

namespace {

constexpr int kZerosRow = 0;
constexpr int kColumnsRow = SpotFocus::kRows - 1;
constexpr int kEvenMoneyColumn = 0;
constexpr int kDozensColumn = SpotFocus::kColumns - 1;
constexpr int kFirstEvenMoney = 37;
constexpr int kFirstColumnBet = 43;
constexpr int kTopDozen = 48; // 1-12, at the top
constexpr int kFirstCrossing = 51;
constexpr int kFirstVerticalLine = 103;
constexpr int kFirstHorizontalLine = 151;
constexpr float kSmallestFrame = 30;

// Across the grid: x = 0, 2, 4, 6 are the vertical lines, 1, 3, 5 the number columns; down it:
// y = 0, 2, ..., 24 the horizontal lines, 1, 3, ..., 23 the number rows.
int gridSpot(int x, int y) {
    const bool onVerticalLine = x % 2 == 0;
    const bool onHorizontalLine = y % 2 == 0;
    if (onVerticalLine && onHorizontalLine) {
        // The ids run down one line before going on to the next, 13 crossings each: x = 2, y = 4
        // gives 51 + 13 + 2 = 66.
        return kFirstCrossing + 13 * (x / 2) + y / 2;
    }
    if (onHorizontalLine) {
        return kFirstHorizontalLine + 13 * (x / 2) + y / 2;
    }
    if (onVerticalLine) {
        return kFirstVerticalLine + 12 * (x / 2) + y / 2;
    }
    // Numbers run across, three to a row: x = 3, y = 1 gives 2, and x = 5, y = 23 gives 36.
    return 3 * (y / 2) + x / 2 + 1;
}

// The grid column of a 2-to-1 box's own numbers (the middle one of the three it spans).
int columnOfColumnBet(int spot) {
    return 2 + 2 * (spot - kFirstColumnBet);
}

engine::Rect atLeast(engine::Rect box, float side) {
    const float w = std::max(box.size.width, side);
    const float h = std::max(box.size.height, side);
    // Grows the box about its centre: a width of 10 at x = 100 becomes 30 at x = 90.
    return {box.minX() + (box.size.width - w) / 2, box.minY() + (box.size.height - h) / 2, w, h};
}

} // namespace

int SpotFocus::spotAt(int column, int row) {
    if (column < 0 || column >= kColumns || row < 0 || row >= kRows) {
        return 0;
    }
    const bool besideTheGrid = column == kEvenMoneyColumn || column == kDozensColumn;
    if (row == kZerosRow) {
        return besideTheGrid ? 0 : (column <= 3 ? spots::kZeroId : spots::kDoubleZeroId);
    }
    if (row == kColumnsRow) {
        // Seven cells share three boxes, so the last would give a fourth without the cap: columns
        // 1-2 give 43, 3-4 give 44, 5-7 give 45.
        return besideTheGrid ? 0 : kFirstColumnBet + std::min((column - 1) / 2, 2);
    }
    const int y = row - 1;
    if (column == kEvenMoneyColumn) {
        // The 25 rows do not divide evenly: y = 24 would give a seventh box, so the last box takes
        // one row more. The dozens are capped for the same reason.
        return kFirstEvenMoney + std::min(y / 4, 5);
    }
    if (column == kDozensColumn) {
        return kTopDozen - std::min(y / 8, 2);
    }
    return gridSpot(column - 1, y);
}

engine::Rect SpotFocus::frameBox(int spot) {
    const spots::SpotRect rect =
        spot >= 1 && spot <= 36 ? spots::numberCell(spot) : spots::hitRect(spot);
    const engine::Rect box{static_cast<float>(rect.left), static_cast<float>(rect.bottom),
                           static_cast<float>(rect.width), static_cast<float>(rect.height)};
    return atLeast(box, kSmallestFrame);
}

bool SpotFocus::move(Direction direction) {
    const int dx = direction == Direction::Left ? -1 : direction == Direction::Right ? 1 : 0;
    const int dy = direction == Direction::Up ? -1 : direction == Direction::Down ? 1 : 0;
    const int from = spot();
    for (int column = column_ + dx, row = row_ + dy;; column += dx, row += dy) {
        const int there = spotAt(column, row);
        if (there == 0) {
            return false;
        }
        if (there != from) {
            // A 2-to-1 box is entered at its numbers' column wherever the focus came from, so
            // that Up from any of the three leads to the line just above it.
            column_ = row == kColumnsRow ? columnOfColumnBet(there) : column;
            row_ = row;
            return true;
        }
    }
}
