/*
 * Works out a wager's win rate and return exactly, by summing over the pockets of the wheel rather
 * than by playing rounds. Both public figure functions end in figuresFor and differ only in the
 * steer chance and the wheel they hand it. There each pocket's chance blends where a steer would
 * send the result with where the ball would lie, and is then multiplied by what the spots pay on
 * that pocket. No state is kept between calls.
 */
#include "tools/odds/predictions.h"

#include <array>

#include "table/bet_layout.h"
#include "table/landing_check.h"
#include "tools/odds/tally.h"

namespace odds {

namespace {

double steerChanceOf(const std::vector<int>& spots, int table, bool lastRoundWon,
                     bool maxAmountFlag) {
    int weight = 0;
    for (int spot : spots) {
        weight += steerWeight(spot);
    }
    if (weight < 1 || weight > 8) {
        return 0;
    }
    const bool maxAmountTable = table >= 3 && table <= 5;
    if (maxAmountTable && maxAmountFlag) {
        return 0;
    }
    const double afterTheDraws = 1.0 / 3 + 1.0 / 3 * 1.0 / 3;
    // One halving covers both reasons: a win on table 4 still gives 2/9, not 1/9.
    return (lastRoundWon || maxAmountTable) ? afterTheDraws / 2 : afterTheDraws;
}

// Where a steer sends the result: an inside spot with chips, then one of its numbers.
PocketChances steeredChances(const BetLayout& layout, const std::vector<int>& spots) {
    PocketChances chances{};
    std::vector<int> candidates;
    for (int spot : spots) {
        // A spot without numbers must not count as a candidate, or its share would go to no pocket
        // and the chances would sum to less than 1.
        if (steerWeight(spot) > 0 && !layout.coverage(spot).empty()) {
            candidates.push_back(spot);
        }
    }
    for (int spot : candidates) {
        const std::vector<int> numbers = layout.coverage(spot);
        for (int number : numbers) {
            const int pocket = numberIdToPocket(number);
            if (pocket >= 0) {
                // Shares add up where spots overlap: with a one-number spot and a two-number spot,
                // the lone number gets 1/2 and each of the pair 1/4, so a number in both has 3/4.
                chances[static_cast<std::size_t>(pocket)] +=
                    1.0 / static_cast<double>(candidates.size() * numbers.size());
            }
        }
    }
    return chances;
}

Figures figuresFor(const BetLayout& layout, const std::vector<int>& spots, double steerChance,
                   const PocketChances& wheel) {
    const PocketChances steered = steeredChances(layout, spots);
    Figures figures;
    figures.steerChance = steerChance;
    const double stake = static_cast<double>(spots.size()); // one equal chip a spot
    for (int pocket = 0; pocket < kPockets; ++pocket) {
        const double chance = steerChance * steered[static_cast<std::size_t>(pocket)] +
                              (1 - steerChance) * wheel[static_cast<std::size_t>(pocket)];
        const int number = pocketToNumberId(pocket);
        double payout = 0;
        for (int spot : spots) {
            const std::vector<int> numbers = layout.coverage(spot);
            for (int covered : numbers) {
                if (covered == number) {
                    payout += BetLayout::multiplier(numbers.size());
                }
            }
        }
        // A pocket counts once towards the win rate however many spots cover it, while each
        // covering spot adds its own multiplier to the payout.
        if (payout > 0) {
            figures.winRate += chance;
        }
        figures.rtp += chance * payout;
    }
    // Until here the sum is in chips; a wager of three spots is divided by 3. No spots gives 0
    // instead of 0/0.
    figures.rtp = stake > 0 ? figures.rtp / stake : 0;
    return figures;
}

} // namespace

PocketChances uniformWheel() {
    PocketChances wheel;
    wheel.fill(1.0 / kPockets);
    return wheel;
}

PocketChances measuredWheel(const Tally& tally) {
    uint64_t total = 0;
    for (uint64_t count : tally.unsteeredPockets) {
        total += count;
    }
    // Without counts the shares would be 0/0.
    if (total == 0) {
        return uniformWheel();
    }
    PocketChances wheel;
    for (std::size_t pocket = 0; pocket < wheel.size(); ++pocket) {
        wheel[pocket] =
            static_cast<double>(tally.unsteeredPockets[pocket]) / static_cast<double>(total);
    }
    return wheel;
}

Figures fairFigures(const BetLayout& layout, const std::vector<int>& spots) {
    return figuresFor(layout, spots, 0, uniformWheel());
}

Figures predictedFigures(const BetLayout& layout, const std::vector<int>& spots, int table,
                         bool lastRoundWon, bool maxAmountFlag, const PocketChances& wheel) {
    return figuresFor(layout, spots, steerChanceOf(spots, table, lastRoundWon, maxAmountFlag),
                      wheel);
}

} // namespace odds
