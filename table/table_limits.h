#pragma once
// What each of the five tables allows: the most the chips on the table may add up to, and the
// five chip denominations its chip panel offers.
#include <cstdint>
#include <limits>

inline constexpr uint64_t kNoTableLimit = std::numeric_limits<uint64_t>::max();

// The most `totalBet` may reach on table `whichPhase`: 500, 5000, 100000, 10000000 for tables
// 1-4; table 5 (and any other value) has no limit.
uint64_t tableLimit(int whichPhase);

// The denomination index (1-12) of the panel's first chip: 1, 3, 5, 8, 8 for tables 1-5; 0 for
// any other value.
int firstChipIndex(int whichPhase);

// What a chip button's position (1-5) is offset by to give the denomination index: 0, 2, 4, 7, 7
// for tables 1-5; -1 for any other value, meaning the chosen chip is left unchanged.
int chipOffset(int whichPhase);

// The value of denomination index 1-12 (10 ... 10000000); 0 for any other index.
uint64_t chipValue(int chipIndex);
