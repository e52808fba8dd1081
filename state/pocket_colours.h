#pragma once
// The colours of the wheel's numbers: eighteen red, eighteen black, and green 0 and 00.
#include <array>

namespace game::pocket_colours {

inline constexpr std::array<int, 18> redNumbers = {1,  3,  5,  7,  9,  12, 14, 16, 18,
                                                   19, 21, 23, 25, 27, 30, 32, 34, 36};

constexpr bool isRed(int number) {
    for (int red : redNumbers) {
        if (red == number) {
            return true;
        }
    }
    return false;
}
constexpr bool isBlack(int number) {
    return number >= 1 && number <= 36 && !isRed(number);
}

} // namespace game::pocket_colours
