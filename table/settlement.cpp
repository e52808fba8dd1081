#include "table/settlement.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "engine/scene/engine.h"
#include "engine/system/settings_store.h"
#include "state/comman_bridge.h"
#include "table/bet_spots_data.h"

namespace {

bool isTableWithMaxAmountRule(int whichPhase) {
    return whichPhase >= 3 && whichPhase <= 5;
}

uint64_t saturatingAdd(uint64_t a, uint64_t b) {
    return b > std::numeric_limits<uint64_t>::max() - a ? std::numeric_limits<uint64_t>::max()
                                                        : a + b;
}

uint64_t saturatingMultiply(uint64_t a, uint64_t b) {
    if (a != 0 && b > std::numeric_limits<uint64_t>::max() / a) {
        return std::numeric_limits<uint64_t>::max();
    }
    return a * b;
}

int64_t asAmount(uint64_t chips) {
    return static_cast<int64_t>(
        std::min<uint64_t>(chips, static_cast<uint64_t>(std::numeric_limits<int64_t>::max())));
}

void countWin(SettlementStats& stats, int winningNumber) {
    const bool number = winningNumber >= 1 && winningNumber <= 36;
    if (number && game::bet_spots::isRed(winningNumber)) {
        ++stats.redWins;
    } else {
        ++stats.blackWins;
    }
    if (winningNumber % 2 != 0) {
        ++stats.oddWins;
    } else {
        ++stats.evenWins;
    }
    if (number) {
        ++stats.straightWins;
        ++stats.perNumber[static_cast<std::size_t>(winningNumber)];
    }
}

void addToCounter(CommanBridge& bridge, const char* key, int added) {
    if (added == 0) {
        return;
    }
    const int64_t total = int64_t{bridge.GetIntUserDefault(key)} + added;
    bridge.SetIntUserDefault(
        key, static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max())));
}

void storeRoundWin(CommanBridge& bridge, int64_t win) {
    bridge.SetAmountUserDefault("Last_win", win);
    if (win > bridge.GetAmountUserDefault("Biggets_win")) {
        bridge.SetAmountUserDefault("Biggets_win", win);
    }
}

} // namespace

Settlement settleRound(const TableBets& bets, int winningNumber, uint64_t lastRoundBet,
                       int whichPhase) {
    Settlement out;
    uint64_t balance = bets.balance();
    for (int spot = BetLayout::kFirstSpot; spot <= BetLayout::kLastSpot; ++spot) {
        if (bets.spotChips(spot).empty()) {
            continue;
        }
        out.anyChips = true;
        const std::vector<int>& numbers = bets.spotNumbers(spot);
        const bool won = std::find(numbers.begin(), numbers.end(), winningNumber) != numbers.end();
        if (!won) {
            out.anyLoss = true;
            out.losingSpots.push_back(spot);
            continue;
        }
        const uint64_t stake = bets.spotStake(spot);
        const uint64_t multiplier = static_cast<uint64_t>(BetLayout::multiplier(numbers.size()));
        const uint64_t win = saturatingMultiply(multiplier, stake);
        out.anyWin = true;
        out.winningSpots.push_back({spot, stake, win});
        // A win without a recorded round bet counts as an unbounded ratio.
        const bool bigWin =
            lastRoundBet == 0 || static_cast<float>(win) / static_cast<float>(lastRoundBet) > 9.0f;
        if (bigWin && isTableWithMaxAmountRule(whichPhase)) {
            out.setsMaxAmountFlag = true;
        }
        out.roundWin = saturatingAdd(out.roundWin, win);
        balance = saturatingAdd(balance, win);
        countWin(out.stats, winningNumber);
    }
    out.roundResult = out.anyWin ? 1 : (out.anyLoss ? 2 : 0);
    out.balanceAfter = balance;
    return out;
}

void applySettlement(const Settlement& settlement, TableBets& bets) {
    if (!settlement.anyChips) {
        return;
    }
    bets.setBalance(settlement.balanceAfter);
    bets.setRoundStartBalance(settlement.balanceAfter);
    bets.zeroTotalBet();
    bets.startSpin(); // the value history is spent
}

void writeSettlement(const Settlement& settlement, CommanBridge& bridge) {
    if (!settlement.anyChips) {
        return;
    }
    // One commit for the whole round: a game killed while paying must not keep the new balance
    // without the statistics of the win, nor the reverse.
    const engine::SettingsStore::Transaction round(engine::Engine::current().store());
    bridge.SetAmountUserDefault("Balance", asAmount(settlement.balanceAfter));
    if (!settlement.anyWin) {
        return;
    }
    const int64_t won = bridge.GetAmountUserDefault("Career_money_won");
    bridge.SetAmountUserDefault(
        "Career_money_won",
        asAmount(saturatingAdd(static_cast<uint64_t>(won), settlement.roundWin)));
    const SettlementStats& stats = settlement.stats;
    addToCounter(bridge, "Red_win", stats.redWins);
    addToCounter(bridge, "Black_win", stats.blackWins);
    addToCounter(bridge, "Odd_win", stats.oddWins);
    addToCounter(bridge, "Even_win", stats.evenWins);
    addToCounter(bridge, "Straight_win", stats.straightWins);
    for (int n = 1; n <= 36; ++n) {
        char key[32];
        std::snprintf(key, sizeof key, "Statastic_number_%d", n);
        addToCounter(bridge, key, stats.perNumber[static_cast<std::size_t>(n)]);
    }
    if (settlement.setsMaxAmountFlag) {
        bridge.SetBoolUserDefault("check_Which_Max_Amount", true);
    }
    // The round's effects are part of its commit: stored apart, a failed commit would leave a
    // win in "Last_win" that "Career_money_won" and the balance never got.
    storeRoundWin(bridge, asAmount(settlement.roundWin));
}
