/*
 * Defines the read-only global through which a spin looks up its prize.
 */
#include "wheel/free_chip.h"

#include "wheel/daily_wheel_prizes_data.h"

const std::array<int, 26>& free_Chip = kDailyWheelPrizeTable;
