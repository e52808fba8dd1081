#pragma once
// Chip amounts as the player reads them: decimal with a comma between each group of three
// digits ("2,147,483,647").
#include <cstdint>
#include <string>

std::string amountText(uint64_t amount);

// A value as the store holds it, grouped the same way; a negative one (a damaged or foreign store)
// keeps its minus sign.
std::string storedAmountText(int64_t value);
