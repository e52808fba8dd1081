#pragma once
// The daily wheel's prizes as data. The wheel has 24 segments of 15 degrees; it comes to rest at
// the rotation 15n - 7.5 degrees (n = 1..24, positive = clockwise), the centre of one segment, and
// pays free_Chip[25 - n] chips.
#include <array>

#include "state/daily_wheel_prize_table.h"

namespace game::daily_wheel {

inline constexpr int kSegmentCount = 24;
inline constexpr double kSegmentDegrees = 15.0;
inline constexpr double kInitialRotationDegrees = -7.5;

// Initial content of the game's prize table `free_Chip`; entries 1..24 are the segments.
inline constexpr std::array<int, 26> free_Chip = kDailyWheelPrizeTable;

// Rotation of the wheel when it has stopped on stop n (1..24).
constexpr double stopRotationDegrees(int n) {
    return kSegmentDegrees * n - 7.5;
}

// Chips paid when the wheel has stopped on stop n (1..24).
constexpr int prizeAtStop(int n) {
    return free_Chip[25 - n];
}

// The same, written out per stop n = 1..24 (index 0 unused).
inline constexpr std::array<int, 25> prizeByStop = {0,    0,   800,  300,  500, 900, 400, 600, 700,
                                                    4000, 800, 100,  5000, 200, 100, 900, 300, 3000,
                                                    500,  600, 1000, 400,  700, 100, 2000};

constexpr bool prizeTablesAgree() {
    for (int n = 1; n <= kSegmentCount; ++n) {
        if (prizeByStop[n] != prizeAtStop(n)) {
            return false;
        }
    }
    return true;
}
static_assert(prizeTablesAgree(), "the prize per stop must be free_Chip[25 - n]");

} // namespace game::daily_wheel
