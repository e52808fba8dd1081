#pragma once
// How the betting board is drawn: where its images sit on the table layer and the extents of the
// boxes round the number grid. The spot points and hit rectangles themselves are the table's own
// data (table/bet_spots_data.h); these extents are chosen so that every hit rectangle lies inside
// the box or cell it belongs to.
#include "table/bet_spots_data.h"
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

// --- Highlight sprites: index 1-50, image "Shadow_sprite_%d.png" (15 for 1-36, 51 - n else). ---

constexpr int highlightImage(int index) {
    return index <= 36 ? 15 : 51 - index;
}

struct HighlightAnchor {
    int x;
    int y;
};
// Anchor (0.5, 0) positions of the highlights 37-50 on the table layer.
inline constexpr std::array<HighlightAnchor, 14> kHighlightAnchors = {{{264, 715},
                                                                       {263, 344},
                                                                       {263, 344},
                                                                       {263, 407},
                                                                       {263, 343},
                                                                       {262, 341},
                                                                       {256, 272},
                                                                       {317, 272},
                                                                       {379, 272},
                                                                       {373, 339},
                                                                       {373, 587},
                                                                       {373, 835},
                                                                       {272, 1088},
                                                                       {365, 1088}}};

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
    const HighlightAnchor a = kHighlightAnchors[index - 37];
    int halfWidth = 0;
    int top = a.y;
    for (const SpotRect& r : highlightAreas(index)) {
        halfWidth = std::max({halfWidth, a.x - r.left, r.right() - a.x});
        top = std::max(top, r.top());
    }
    return {double(a.x), double(a.y), 0.5, 0, 2 * halfWidth, top - a.y};
}

} // namespace assetgen::board
