#include "tools/odds/wagers.h"

namespace odds {

// Spots, as the layout numbers them: 17 is the number 17; 132 the line between 17 and 18; 108
// the left edge of the row 16-18; 69 the crossing of 13, 14, 16 and 17; 56 the left edge between
// the rows 13-15 and 16-18; 51 the top-left corner (0, 00, 1, 2, 3); 44 the middle column; 47
// the second dozen; 39 red; 38 even; 45 the right column; 48 the first dozen.
const std::vector<Wager>& reportWagers() {
    static const std::vector<Wager> wagers = {
        {"straight 17", {17}},
        {"split 17/18", {132}},
        {"street 16-18", {108}},
        {"corner 13/14/16/17", {69}},
        {"six-line 13-18", {56}},
        {"five-number 0/00/1/2/3", {51}},
        {"column 2/5/../35", {44}},
        {"dozen 13-24", {47}},
        {"red", {39}},
        {"even", {38}},
        {"mixed: 5, 17/18, corner 13-17, red, dozen 1-12, column 3", {5, 132, 69, 39, 48, 45}},
    };
    return wagers;
}

std::string Session::key() const {
    return wager->name + " @ " + std::to_string(table) + (maxAmountFlag ? " flag" : "");
}

std::vector<Session> reportSessions() {
    std::vector<Session> sessions;
    for (const Wager& wager : reportWagers()) {
        for (int table : {1, 5}) {
            sessions.push_back({&wager, table, false});
        }
        for (int table : {3, 4, 5}) {
            sessions.push_back({&wager, table, true});
        }
    }
    return sessions;
}

} // namespace odds
