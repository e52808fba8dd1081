#pragma once
// The prize table the daily wheel pays from. A tunable of the game: it starts as the table of
// daily_wheel_prizes_data.h, entries 1..24 being the wheel's segments.
#include <array>

extern std::array<int, 26>& free_Chip;
