/*
 * Looks up a table's bet limit and chip range by table number, and a chip's value by denomination
 * index, with a fallback for unknown input.
 */
#include "table/table_limits.h"

#include "table/bet_spots_data.h"

uint64_t tableLimit(int whichPhase) {
    switch (whichPhase) {
    case 1:
        return 500;
    case 2:
        return 5'000;
    case 3:
        return 100'000;
    case 4:
        return 10'000'000;
    default:
        return kNoTableLimit;
    }
}

int firstChipIndex(int whichPhase) {
    const int offset = chipOffset(whichPhase);
    // Table 4 has offset 7, so its panel starts at 7 + 1 = 8 and position 5 gives 12.
    return offset < 0 ? 0 : offset + 1;
}

int chipOffset(int whichPhase) {
    switch (whichPhase) {
    case 1:
        return 0;
    case 2:
        return 2;
    case 3:
        return 4;
    case 4:
    case 5:
        return 7;
    default:
        return -1;
    }
}

uint64_t chipValue(int chipIndex) {
    const auto& values = game::bet_spots::chipValues;
    if (chipIndex < 1 || chipIndex > static_cast<int>(values.size())) {
        return 0;
    }
    return values[static_cast<std::size_t>(chipIndex - 1)];
}
