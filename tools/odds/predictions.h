#pragma once
// What a wager should return: the fair odds of a double-zero wheel, and the odds the landing
// check's steer rules give on top of a wheel whose pocket under the ball is uniform.
#include <array>
#include <vector>

#include "tools/odds/tally.h"

class BetLayout;

namespace odds {

struct Figures {
    double steerChance = 0; // the chance that the result is steered onto a bet number
    double winRate = 0;     // the chance that some spot wins
    double rtp = 0;         // expected payout / stake, the stake included in the payout
};

// The chance of each pocket (0..36, 37 for 00) being under the ball.
using PocketChances = std::array<double, kPockets>;
PocketChances uniformWheel();
// The shares of a tally's unsteered pockets (uniform when it has none).
PocketChances measuredWheel(const Tally& tally);

// Every pocket 1/38, nothing steered.
Figures fairFigures(const BetLayout& layout, const std::vector<int>& spots);

// The steer: the inside spots that hold chips (weights 1..6) must weigh 1..8 in all; then r of
// {1, 2, 3} steers at 1, and at 2 one time in three (4/9 in all); after a winning round or on
// tables 3-5 a coin toss must also come up first (2/9), unless on tables 3-5 the max-amount
// flag is set (never). A steered result is one number of one of those spots, the spot and the
// number each drawn evenly; otherwise the pocket under the ball, by `wheel`.
Figures predictedFigures(const BetLayout& layout, const std::vector<int>& spots, int table,
                         bool lastRoundWon, bool maxAmountFlag,
                         const PocketChances& wheel = uniformWheel());

} // namespace odds
