#pragma once
// The bet layouts the odds report plays, and the table sessions it plays them in.
#include <cstdint>
#include <string>
#include <vector>

namespace odds {

// One chip of the table's smallest denomination on each of `spots`.
struct Wager {
    std::string name;
    std::vector<int> spots;
};

// A straight, a split, a street, a corner, a six-line, the five-number spot, a column, a dozen,
// red, even, and a mix of inside and outside bets, in that order.
const std::vector<Wager>& reportWagers();

// One wager played round after round at one table.
struct Session {
    const Wager* wager = nullptr;
    int table = 1;
    // "check_Which_Max_Amount" before every round: set, or cleared as a new day clears it.
    bool maxAmountFlag = false;

    // Names the session in seeds and reports, e.g. "straight 17 @ 5 flag".
    std::string key() const;
};

// Every wager at tables 1 and 5 with the flag cleared, then at tables 3, 4 and 5 with it set.
std::vector<Session> reportSessions();

} // namespace odds
