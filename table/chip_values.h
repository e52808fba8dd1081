#pragma once
// The chip denominations by index.
#include <cstddef>
#include <cstdint>

#include "table/bet_spots_data.h"

// The value of denomination index 1-12 (10 ... 10000000); 0 for any other index.
inline uint64_t chipValue(int chipIndex) {
    const auto& values = game::bet_spots::chipValues;
    if (chipIndex < 1 || chipIndex > static_cast<int>(values.size())) {
        return 0;
    }
    return values[static_cast<std::size_t>(chipIndex - 1)];
}
