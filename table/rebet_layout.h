#pragma once
// The bets of a table's last spun round, kept so that one tap on REBET places them again: every
// placement (a chip of one denomination on one spot) in placing order, stored per table as
// "spot:chip*count ..." with runs of equal placements folded.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class TableBets;

struct Placement {
    int spot = 0;      // 1-189
    int chipIndex = 0; // 1-12
    bool operator==(const Placement&) const = default;
};

// The most placements a stored layout may unfold to; a longer one is not a layout the table made.
inline constexpr std::size_t kMostRebetPlacements = 100'000;

// The placements on `bets`, oldest first.
std::vector<Placement> placementsOf(const TableBets& bets);

std::string encodeRebetLayout(const std::vector<Placement>& placements);
// Empty for an empty or malformed text (a spot out of 1-189, a chip out of 1-12, a count of 0,
// more than kMostRebetPlacements in all).
std::vector<Placement> decodeRebetLayout(std::string_view text);
