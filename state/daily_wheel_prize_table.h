#pragma once
// The daily wheel's prize table as the game starts with it (entries 1..24 are the segments).
#include <array>

inline constexpr std::array<int, 26> kDailyWheelPrizeTable = {
    0,    2000, 100, 700,  400, 1000, 600, 500, 3000, 300, 900, 100, 200,
    5000, 100,  800, 4000, 700, 600,  400, 900, 500,  300, 800, 0,   0};
