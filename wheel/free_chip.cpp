/*
 * Aliases the table inside processValues, so writes through free_Chip land there.
 */
#include "wheel/free_chip.h"

#include "state/process_values.h"
#include "wheel/daily_wheel_prizes_data.h"

std::array<int, 26>& free_Chip = processValues.free_Chip;
