#pragma once
// How a pocket is written on the table: its number, or "00" for the double zero.
#include <string>

#include "table/wheel_pockets_data.h"

inline std::string pocketText(int pocket) {
    return pocket == game::wheel_pockets::kDoubleZeroPocket ? "00" : std::to_string(pocket);
}
