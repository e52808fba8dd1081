#include "table/settlement.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "engine/system/settings_store.h"
#include "state/comman_bridge.h"
#include "state/store_keys.h"
#include "state/table_facts.h"
#include "table/bet_spots_data.h"

namespace {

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
    bridge.SetAmountUserDefault(store_keys::kLastWin, win);
    if (win > bridge.GetAmountUserDefault(store_keys::kBiggetsWin)) {
        bridge.SetAmountUserDefault(store_keys::kBiggetsWin, win);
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
    const engine::SettingsStore::Transaction round(bridge.store());
    bridge.SetAmountUserDefault(store_keys::kBalance, asAmount(settlement.balanceAfter));
    if (!settlement.anyWin) {
        return;
    }
    const int64_t won = bridge.GetAmountUserDefault(store_keys::kCareerMoneyWon);
    bridge.SetAmountUserDefault(
        store_keys::kCareerMoneyWon,
        asAmount(saturatingAdd(static_cast<uint64_t>(won), settlement.roundWin)));
    const SettlementStats& stats = settlement.stats;
    addToCounter(bridge, store_keys::kRedWin, stats.redWins);
    addToCounter(bridge, store_keys::kBlackWin, stats.blackWins);
    addToCounter(bridge, store_keys::kOddWin, stats.oddWins);
    addToCounter(bridge, store_keys::kEvenWin, stats.evenWins);
    addToCounter(bridge, store_keys::kStraightWin, stats.straightWins);
    for (int n = 1; n <= 36; ++n) {
        char key[32];
        std::snprintf(key, sizeof key, store_keys::kStatasticNumberPattern, n);
        addToCounter(bridge, key, stats.perNumber[static_cast<std::size_t>(n)]);
    }
    if (settlement.setsMaxAmountFlag) {
        bridge.SetBoolUserDefault(store_keys::kCheckWhichMaxAmount, true);
    }
    // The round effects store these again a moment later; stored here too, a kill in between
    // cannot leave a paid win out of "Last_win" and "Biggets_win".
    storeRoundWin(bridge, asAmount(settlement.roundWin));
}

void writeRoundEffects(uint64_t roundWin, CommanBridge& bridge) {
    storeRoundWin(bridge, asAmount(roundWin));
}
