#pragma once
// Which balance may sit down at which table.
#include <array>
#include <cstdint>

namespace lobby {

inline constexpr int kTableCount = 5;

// The lowest balance that may enter table 1 ... 5; tables 4 and 5 share theirs.
inline constexpr std::array<int64_t, kTableCount> kTableMinimums = {1, 50, 500, 10000, 10000};

// True when `table` is 1 ... 5 and `balance` reaches its minimum.
constexpr bool canEnterTable(int table, int64_t balance) {
    return table >= 1 && table <= kTableCount && balance >= kTableMinimums[table - 1];
}

} // namespace lobby
