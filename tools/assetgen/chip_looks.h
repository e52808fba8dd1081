#pragma once
// The twelve chip denominations as the table draws them ("Coin_main_1.png" ... "Coin_main_12.png"):
// the value printed on each and the colour of its body. Every image that shows a chip of a value
// draws it with that value's look, so a chip reads the same in the lobby and at the table.
#include <array>
#include <cstdint>
#include <string_view>

namespace assetgen {

struct ChipLook {
    std::string_view label;
    std::uint32_t colour;
};

inline constexpr int kChipDenominations = 12;

// Index 1 ... 12 as in "Coin_main_%d.png".
inline constexpr std::array<ChipLook, kChipDenominations> kChipLooks = {{{"10", 0x1f5fd1},
                                                                         {"20", 0x1c9a4a},
                                                                         {"50", 0xc8202a},
                                                                         {"100", 0x2b2b2b},
                                                                         {"500", 0x7b2fbf},
                                                                         {"1K", 0xe07b12},
                                                                         {"5K", 0xd6337f},
                                                                         {"10K", 0x0f8f8f},
                                                                         {"100K", 0x8b4a1c},
                                                                         {"1M", 0xb88a0a},
                                                                         {"5M", 0x23306b},
                                                                         {"10M", 0x8c0f2f}}};

constexpr const ChipLook& chipLook(int denomination) {
    return kChipLooks[static_cast<std::size_t>(denomination - 1)];
}

} // namespace assetgen
