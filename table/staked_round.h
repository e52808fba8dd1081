#pragma once
// A round as it is kept from SPIN until it is paid: the table, the round's bet, the decided
// result and every spot that holds chips with its stake and the numbers it covers. Stored as one
// string under store_keys::kUnsettledRound, so that a game killed after SPIN settles the round at
// its next launch exactly as the table would have.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TableBets;

struct StakedSpot {
    int spot = 0;
    uint64_t stake = 0;       // the chips on the spot
    std::vector<int> numbers; // the number ids the spot covers
    bool operator==(const StakedSpot&) const = default;
};

struct StakedRound {
    int table = 1;                 // which_phase
    uint64_t bet = 0;              // the round's total bet
    int pocket = 0;                // the decided result, 0-37
    std::vector<StakedSpot> spots; // ascending, only spots holding chips
    bool operator==(const StakedRound&) const = default;
};

// The spots of `bets` that hold chips, ascending.
std::vector<StakedSpot> stakedSpotsOf(const TableBets& bets);

// "table bet pocket|spot stake n n ...|..." in decimal.
std::string encodeStakedRound(const StakedRound& round);
// Nothing for a text that is not such a round (a pocket out of 0-37, a spot out of 1-189, no
// spot, a stake of 0, a spot covering nothing or more than eighteen numbers).
std::optional<StakedRound> decodeStakedRound(std::string_view text);
