#include "wheel/free_chip.h"

#include "wheel/daily_wheel_prizes_data.h"

std::array<int, 26> free_Chip = game::daily_wheel::free_Chip;
