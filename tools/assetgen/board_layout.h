#pragma once
// How the betting board is drawn: where its images sit on the table layer and the extents of the
// boxes round the number grid. The spot points and hit rectangles themselves are the table's own
// data (table/bet_spots_data.h); these extents are chosen so that every hit rectangle lies inside
// the box or cell it belongs to.
#include "table/bet_spots_data.h"
#include "table/spot_highlights_data.h"
#include "tools/assetgen/placement.h"

#include <algorithm>
#include <array>
#include <vector>

namespace assetgen::board {

using game::bet_spots::SpotRect;

// "Play_area_Board.png" at (320, 185), anchor (0.5, 0); "Play_area_Number.png" at (319, 272).
inline constexpr Placement kBoard = {320, 185, 0.5, 0, 436, 981};
inline constexpr Placement kStrip = {319, 272, 0.5, 0, 186, 888};

inline constexpr int kOutsideLeft = 116; // left edge of the even-money boxes
inline constexpr int kDozenRight = 532;  // right edge of the dozen boxes
inline constexpr int kColumnBoxBottom = 279;
inline constexpr int kZeroTop = 1160;
inline constexpr int kZeroSplit = 319; // 0 to the left, 00 to the right
inline constexpr int kEvenMoneyHeight = 124;
inline constexpr int kDozenHeight = 248;

// The drawn box of an outside spot 37-48 or a zero cell 49-50.
constexpr SpotRect boxOf(int spot) {
    using namespace game::bet_spots;
    if (spot >= 37 && spot <= 42) {
        const int top = kGridTop - kEvenMoneyHeight * (spot - 37);
        return {kOutsideLeft, top - kEvenMoneyHeight, kGridLeft - kOutsideLeft, kEvenMoneyHeight};
    }
    if (spot >= 43 && spot <= 45) {
        return {kGridLeft + kCellSize * (spot - 43), kColumnBoxBottom, kCellSize,
                kGridBottom - kColumnBoxBottom};
    }
    if (spot >= 46 && spot <= 48) {
        return {kGridRight, kGridBottom + kDozenHeight * (spot - 46), kDozenRight - kGridRight,
                kDozenHeight};
    }
    if (spot == 49) {
        return {kGridLeft, kGridTop, kZeroSplit - kGridLeft, kZeroTop - kGridTop};
    }
    if (spot == 50) {
        return {kZeroSplit, kGridTop, kGridRight - kZeroSplit, kZeroTop - kGridTop};
    }
    return numberCell(spot);
}

// --- Highlight sprites (images and anchors in table/spot_highlights_data.h). ---

// What a highlight marks: its own box (or cell) and, for an outside box, the cells it covers.
inline std::vector<SpotRect> highlightAreas(int index) {
    std::vector<SpotRect> areas{boxOf(index)};
    if (index >= 37 && index <= 48) {
        const auto covered = game::bet_spots::outsideCoverage(index);
        for (std::size_t i = 0; i < covered.count; ++i) {
            areas.push_back(game::bet_spots::numberCell(covered.ids[i]));
        }
    }
    return areas;
}

// The sprite's placement: wide enough, round its anchor, to reach every area it marks, and
// reaching up to the top of the highest one.
inline Placement highlightPlacement(int index) {
    if (index <= 36) {
        const auto p = game::bet_spots::spotPoint(index);
        return {double(p.x), double(p.y), 0.5, 0, 60, 60};
    }
    const auto a = game::bet_spots::highlightAnchor(index);
    int halfWidth = 0;
    int top = a.y;
    for (const SpotRect& r : highlightAreas(index)) {
        halfWidth = std::max({halfWidth, a.x - r.left, r.right() - a.x});
        top = std::max(top, r.top());
    }
    return {double(a.x), double(a.y), 0.5, 0, 2 * halfWidth, top - a.y};
}

} // namespace assetgen::board
