#pragma once
// The betting layout of the roulette table as data: every bet spot's point, hit rectangle, chip
// offset and the numbers it covers, the number cells and the red numbers. Coordinates are design
// units in the table's game layer, origin bottom-left, y growing upwards.
//
// Number ids: 1-36 for the numbers, 49 for 0, 50 for 00 (37-48 name the highlight images of the
// outside boxes and never a number).
#include <array>
#include <cstddef>

#include "state/pocket_colours.h"

namespace game::bet_spots {

inline constexpr int kFirstSpot = 1;
inline constexpr int kLastSpot = 189;
inline constexpr int kSpotCount = 189;
inline constexpr int kZeroId = 49;
inline constexpr int kDoubleZeroId = 50;
inline constexpr std::size_t kMaxCovered = 18; // an even-money box covers the most numbers

struct SpotPoint {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const SpotPoint&) const = default;
};

// Left, bottom, width, height in layer coordinates.
struct SpotRect {
    int left = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;
    constexpr int right() const { return left + width; }
    constexpr int top() const { return bottom + height; }
    constexpr bool operator==(const SpotRect&) const = default;
};

// The numbers one spot covers, in ascending order of the rule that builds them.
struct Coverage {
    std::array<int, kMaxCovered> ids{};
    std::size_t count = 0;

    constexpr void add(int id) {
        for (std::size_t i = 0; i < count; ++i) {
            if (ids[i] == id) {
                return;
            }
        }
        ids[count++] = id;
    }
    constexpr bool contains(int id) const {
        for (std::size_t i = 0; i < count; ++i) {
            if (ids[i] == id) {
                return true;
            }
        }
        return false;
    }
};

using game::pocket_colours::isBlack;
using game::pocket_colours::isRed;
using game::pocket_colours::redNumbers;

// The chip denominations, chosen by index 1-12 (image "Coin_main_%d.png" with the index).
inline constexpr std::array<unsigned long long, 12> chipValues = {
    10, 20, 50, 100, 500, 1000, 5000, 10000, 100000, 1000000, 5000000, 10000000};

// --- The number grid: 3 columns, 12 rows, 1, 2, 3 on top and 34, 35, 36 at the bottom. ---
inline constexpr int kGridLeft = 226;
inline constexpr int kGridTop = 1085;
inline constexpr int kCellSize = 62;
inline constexpr int kGridColumns = 3;
inline constexpr int kGridRows = 12;
inline constexpr int kGridRight = kGridLeft + kGridColumns * kCellSize; // 412
inline constexpr int kGridBottom = kGridTop - kGridRows * kCellSize;    // 341

constexpr int columnOf(int number) {
    return (number - 1) % 3;
}
constexpr int rowOf(int number) {
    return (number - 1) / 3;
}

// The cell of number 1-36.
constexpr SpotRect numberCell(int number) {
    return {kGridLeft + kCellSize * columnOf(number), kGridTop - kCellSize * (rowOf(number) + 1),
            kCellSize, kCellSize};
}

// --- The spot categories. ---
enum class SpotCategory {
    Straight,       // 1-36
    EvenMoney,      // 37-42
    Column,         // 43-45
    Dozen,          // 46-48
    Zero,           // 49-50
    Crossing,       // 51-102: crossings of the grid lines, outer edges included
    VerticalLine,   // 103-150: vertical grid lines at the middle of each row
    HorizontalLine, // 151-189: horizontal grid lines at the middle of each column
};

constexpr SpotCategory categoryOf(int spot) {
    if (spot <= 36) {
        return SpotCategory::Straight;
    }
    if (spot <= 42) {
        return SpotCategory::EvenMoney;
    }
    if (spot <= 45) {
        return SpotCategory::Column;
    }
    if (spot <= 48) {
        return SpotCategory::Dozen;
    }
    if (spot <= 50) {
        return SpotCategory::Zero;
    }
    if (spot <= 102) {
        return SpotCategory::Crossing;
    }
    if (spot <= 150) {
        return SpotCategory::VerticalLine;
    }
    return SpotCategory::HorizontalLine;
}

inline constexpr int kEvenMoneyX = 172;
inline constexpr std::array<int, 6> evenMoneyY = {963, 839, 715, 591, 467, 343}; // spots 37-42
inline constexpr std::array<SpotPoint, 3> columnPoints = {{{257, 280}, {318, 280}, {379, 280}}};
inline constexpr std::array<SpotPoint, 3> dozenPoints = {{{471, 343}, {471, 591}, {471, 839}}};
inline constexpr std::array<SpotPoint, 2> zeroPoints = {{{273, 1088}, {367, 1088}}}; // 0, 00

// The spot point: where the spot's hit rectangle is anchored.
constexpr SpotPoint spotPoint(int spot) {
    switch (categoryOf(spot)) {
    case SpotCategory::Straight: {
        const int c = (spot - 1) % 3;
        const int r = (spot - 1) / 3;
        return {257 + 62 * c, 1025 - 62 * r};
    }
    case SpotCategory::EvenMoney:
        return {kEvenMoneyX, evenMoneyY[spot - 37]};
    case SpotCategory::Column:
        return columnPoints[spot - 43];
    case SpotCategory::Dozen:
        return dozenPoints[spot - 46];
    case SpotCategory::Zero:
        return zeroPoints[spot - 49];
    case SpotCategory::Crossing: {
        const int k = spot - 51;
        return {226 + 62 * (k / 13), 1085 - 62 * (k % 13)};
    }
    case SpotCategory::VerticalLine: {
        const int k = spot - 103;
        return {226 + 62 * (k / 12), 1053 - 62 * (k % 12)};
    }
    case SpotCategory::HorizontalLine: {
        const int k = spot - 151;
        return {257 + 62 * (k / 13), 1085 - 62 * (k % 13)};
    }
    }
    return {};
}

// The hit rectangle, already placed at the spot point.
constexpr SpotRect hitRect(int spot) {
    const SpotPoint p = spotPoint(spot);
    switch (categoryOf(spot)) {
    case SpotCategory::Straight:
        return {p.x - 25, p.y, 52, 42};
    case SpotCategory::EvenMoney:
        return {p.x - 52, p.y, 95, 122};
    case SpotCategory::Column:
        return {p.x - 25, p.y, 50, 60};
    case SpotCategory::Dozen:
        return {p.x - 47, p.y + 5, 108, 230};
    case SpotCategory::Zero:
        return {p.x - 25, p.y, 50, 72};
    case SpotCategory::Crossing:
        return {p.x, p.y - 1, 3, 2};
    case SpotCategory::VerticalLine:
        return {p.x - 2, p.y - 15, 4, 30};
    case SpotCategory::HorizontalLine:
        return {p.x - 20, p.y - 1, 45, 3};
    }
    return {};
}

// Where a placed chip settles: spot point + (0, chipDy).
constexpr int chipDy(int spot) {
    switch (categoryOf(spot)) {
    case SpotCategory::Straight:
        return 3;
    case SpotCategory::EvenMoney:
        return 30;
    case SpotCategory::Column:
        return 6;
    case SpotCategory::Dozen:
        return 100;
    case SpotCategory::Zero:
        return 0;
    case SpotCategory::Crossing:
    case SpotCategory::VerticalLine:
        return -20;
    case SpotCategory::HorizontalLine:
        return -35;
    }
    return 0;
}

// Numbers covered by the straight, outside and zero spots 1-50.
constexpr Coverage outsideCoverage(int spot) {
    Coverage out;
    if (spot >= 1 && spot <= 36) {
        out.add(spot);
    } else if (spot == 37) {
        for (int n = 1; n <= 18; ++n) {
            out.add(n);
        }
    } else if (spot == 38) {
        for (int n = 2; n <= 36; n += 2) {
            out.add(n);
        }
    } else if (spot == 39 || spot == 40) {
        for (int n = 1; n <= 36; ++n) {
            if ((spot == 39 && !isBlack(n)) || (spot == 40 && !isRed(n))) {
                out.add(n);
            }
        }
    } else if (spot == 41) {
        for (int n = 1; n <= 35; n += 2) {
            out.add(n);
        }
    } else if (spot == 42) {
        for (int n = 19; n <= 36; ++n) {
            out.add(n);
        }
    } else if (spot >= 43 && spot <= 45) {
        for (int n = spot - 42; n <= 36; n += 3) {
            out.add(n);
        }
    } else if (spot >= 46 && spot <= 48) {
        const int first = 1 + 12 * (48 - spot); // 46: 25-36, 47: 13-24, 48: 1-12
        for (int n = first; n < first + 12; ++n) {
            out.add(n);
        }
    } else if (spot == 49 || spot == 50) {
        out.add(spot);
    }
    return out;
}

// --- The inside spots 51-189: the content of the level file "LevelInfo.plist". ---
// A spot covers the numbers whose cells meet at its point or line. On the outer left and right
// edges a chip covers whole rows, as at a casino table: a point between two rows takes both rows
// (six numbers), a point in the middle of a row takes the row (three numbers), and the two top
// corners take the top row with both zeros (five numbers). Along the top edge the zero cells
// count as cells: 0 lies over columns 1 and the left half of 2, 00 over the rest.

namespace detail {

constexpr void addRow(Coverage& out, int row) {
    if (row >= 0 && row < kGridRows) {
        for (int c = 0; c < kGridColumns; ++c) {
            out.add(3 * row + c + 1);
        }
    }
}

constexpr void addCell(Coverage& out, int row, int column) {
    if (row >= 0 && row < kGridRows && column >= 0 && column < kGridColumns) {
        out.add(3 * row + column + 1);
    }
}

// The zero cells that touch the top edge between x and x + width (both inclusive).
constexpr void addZerosAlongTop(Coverage& out, int xFrom, int xTo) {
    constexpr int middle = (kGridLeft + kGridRight) / 2; // 319: the border between 0 and 00
    if (xFrom <= middle) {
        out.add(kZeroId);
    }
    if (xTo >= middle) {
        out.add(kDoubleZeroId);
    }
}

// Crossing of vertical line v (0-3) and horizontal line h (0-12).
constexpr Coverage crossingCoverage(int v, int h) {
    Coverage out;
    const bool outerEdge = v == 0 || v == kGridColumns;
    if (outerEdge) {
        if (h == 0) {
            out.add(kZeroId);
            out.add(kDoubleZeroId);
        }
        addRow(out, h - 1);
        addRow(out, h);
        return out;
    }
    if (h == 0) {
        const int x = kGridLeft + kCellSize * v;
        addZerosAlongTop(out, x, x);
    }
    for (int row : {h - 1, h}) {
        for (int column : {v - 1, v}) {
            addCell(out, row, column);
        }
    }
    return out;
}

// Vertical line v (0-3) in the middle of row r (0-11).
constexpr Coverage verticalLineCoverage(int v, int r) {
    Coverage out;
    if (v == 0 || v == kGridColumns) {
        addRow(out, r);
        return out;
    }
    addCell(out, r, v - 1);
    addCell(out, r, v);
    return out;
}

// Horizontal line h (0-12) in the middle of column c (0-2).
constexpr Coverage horizontalLineCoverage(int c, int h) {
    Coverage out;
    if (h == 0) {
        const int centre = kGridLeft + kCellSize * c + kCellSize / 2;
        addZerosAlongTop(out, centre, centre);
    }
    addCell(out, h - 1, c);
    addCell(out, h, c);
    return out;
}

} // namespace detail

constexpr Coverage insideCoverage(int spot) {
    switch (categoryOf(spot)) {
    case SpotCategory::Crossing:
        return detail::crossingCoverage((spot - 51) / 13, (spot - 51) % 13);
    case SpotCategory::VerticalLine:
        return detail::verticalLineCoverage((spot - 103) / 12, (spot - 103) % 12);
    case SpotCategory::HorizontalLine:
        return detail::horizontalLineCoverage((spot - 151) / 13, (spot - 151) % 13);
    default:
        return {};
    }
}

// Every spot's numbers: the fixed sets for 1-50, the level file's rows for 51-189.
constexpr Coverage spotCoverage(int spot) {
    return spot <= 50 ? outsideCoverage(spot) : insideCoverage(spot);
}

} // namespace game::bet_spots
