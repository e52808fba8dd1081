#pragma once
// The prize table the daily wheel pays from: the table of daily_wheel_prizes_data.h, entries
// 1..24 being the wheel's segments. "free_Chip" in the globals; it never changes.
#include <array>

extern const std::array<int, 26>& free_Chip;
