#pragma once
// Where the table shows which spot a chip in hand would land on: every number spot lights up
// with "Shadow_sprite_15.png" on its cell; the outside boxes 37-50 each have their own image,
// "Shadow_sprite_%d.png" with 51 - spot, placed with anchor (0.5, 0) on the table layer.
#include <array>
#include <cstddef>

namespace game::bet_spots {

// The "Shadow_sprite_%d.png" number of a spot's highlight.
constexpr int highlightImage(int spot) {
    return spot <= 36 ? 15 : 51 - spot;
}

struct HighlightAnchor {
    int x;
    int y;
};

// Anchor (0.5, 0) positions of the highlights of spots 37-50 on the table layer.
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

constexpr HighlightAnchor highlightAnchor(int outsideSpot) {
    return kHighlightAnchors[static_cast<std::size_t>(outsideSpot - 37)];
}

} // namespace game::bet_spots
