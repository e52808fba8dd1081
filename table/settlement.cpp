/*
 * Computes what a spin pays and stores a round in two steps. writeRoundStart() books the stake and
 * keeps the round as text; settleRound() then works out the outcome without storing it,
 * applySettlement() brings the table's bets up to date and writeSettlement() adds the win to the
 * stored balance and clears the kept text. settleUnsettledRound() takes a round still kept through
 * the same computing and writing. Sums stop at their type's limit instead of wrapping, so a huge
 * win cannot turn into a small one.
 */
#include "table/settlement.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>

#include "engine/system/log.h"
#include "engine/system/settings_store.h"
#include "state/comman_bridge.h"
#include "state/store_keys.h"
#include "state/table_facts.h"
#include "table/bet_spots_data.h"
#include "table/landing_check.h"
#include "table/recent_numbers.h"
#include "table/wheel_pockets_data.h"

namespace {

// The room left above `a` is compared first, because an unsigned sum would wrap before it could be
// tested.
uint64_t saturatingAdd(uint64_t a, uint64_t b) {
    return b > std::numeric_limits<uint64_t>::max() - a ? std::numeric_limits<uint64_t>::max()
                                                        : a + b;
}

// Dividing the limit by `a` detects the overflow without causing it; the test for 0 guards that
// division.
uint64_t saturatingMultiply(uint64_t a, uint64_t b) {
    if (a != 0 && b > std::numeric_limits<uint64_t>::max() / a) {
        return std::numeric_limits<uint64_t>::max();
    }
    return a * b;
}

// Stored amounts are signed. Without the clamp, a value above the int64_t maximum would turn
// negative in the cast.
int64_t asAmount(uint64_t chips) {
    return static_cast<int64_t>(
        std::min<uint64_t>(chips, static_cast<uint64_t>(std::numeric_limits<int64_t>::max())));
}

constexpr std::size_t kStraightUp = 1;
constexpr std::size_t kCorner = 4;

uint64_t capped(uint64_t chips) {
    return std::min<uint64_t>(chips, static_cast<uint64_t>(CommanBridge::kMaxStoredAmount));
}

// Runs once per winning spot, not once per round: when 7 comes up with chips on the single number
// and on a corner covering it, the round adds two odd wins, one straight win and one corner win.
// Ids 49 and 50 fail the 1 to 36 test and so count as black.
void countWin(SettlementStats& stats, int winningNumber, std::size_t numbersCovered) {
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
    if (numbersCovered == kStraightUp) {
        ++stats.straightWins;
    } else if (numbersCovered == kCorner) {
        ++stats.cornerWins;
    }
}

void addToCounter(CommanBridge& bridge, const char* key, int added) {
    // Counters that do not move are not written at all.
    if (added == 0) {
        return;
    }
    // Added in 64 bits, so a counter already at the int maximum stays there instead of
    // overflowing.
    const int64_t total = int64_t{bridge.GetIntUserDefault(key)} + added;
    bridge.SetIntUserDefault(
        key, static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max())));
}

void storeRoundWin(CommanBridge& bridge, int64_t win) {
    bridge.SetAmountUserDefault(store_keys::kLastWin, win);
    // Has to be strictly greater: an equal win leaves the record unwritten.
    if (win > bridge.GetAmountUserDefault(store_keys::kBiggetsWin)) {
        bridge.SetAmountUserDefault(store_keys::kBiggetsWin, win);
    }
}

} // namespace

// `balance` is a by-value copy used as a running sum. With 1000 held, 10 on a winning single
// number and 20 on a losing corner, the win is 36 x 10 = 360, roundWin is 360 and balanceAfter is
// 1360. Losing stakes are not subtracted, since `balance` already excludes them.
Settlement settleRound(const std::vector<StakedSpot>& spots, uint64_t balance, int winningNumber,
                       uint64_t lastRoundBet, int whichPhase) {
    Settlement out;
    for (const StakedSpot& staked : spots) {
        // Skipped before anyChips is set, so a round of empty spots counts as no round and the
        // write functions leave everything alone.
        if (staked.stake == 0) {
            continue;
        }
        out.anyChips = true;
        const std::vector<int>& numbers = staked.numbers;
        const bool won = std::find(numbers.begin(), numbers.end(), winningNumber) != numbers.end();
        if (!won) {
            out.anyLoss = true;
            out.losingSpots.push_back(staked.spot);
            continue;
        }
        const uint64_t multiplier = static_cast<uint64_t>(BetLayout::multiplier(numbers.size()));
        const uint64_t win = saturatingMultiply(multiplier, staked.stake);
        out.anyWin = true;
        out.winningSpots.push_back({staked.spot, staked.stake, win});
        // A win without a recorded round bet counts as an unbounded ratio.
        const bool bigWin =
            lastRoundBet == 0 || static_cast<float>(win) / static_cast<float>(lastRoundBet) > 9.0f;
        if (bigWin && isTableWithMaxAmountRule(whichPhase)) {
            out.setsMaxAmountFlag = true;
        }
        out.roundWin = saturatingAdd(out.roundWin, win);
        balance = saturatingAdd(balance, win);
        countWin(out.stats, winningNumber, numbers.size());
    }
    // A win outranks losses: a round with both gives 1, though anyLoss stays true.
    out.roundResult = out.anyWin ? 1 : (out.anyLoss ? 2 : 0);
    // One most that the player can hold, the store's: chips beyond it would be shown and lost.
    out.balanceAfter = capped(balance);
    return out;
}

Settlement settleRound(const TableBets& bets, int winningNumber, uint64_t lastRoundBet,
                       int whichPhase) {
    return settleRound(stakedSpotsOf(bets), bets.balance(), winningNumber, lastRoundBet,
                       whichPhase);
}

void applySettlement(const Settlement& settlement, TableBets& bets) {
    if (!settlement.anyChips) {
        return;
    }
    // Both balances get the same value, so the next round starts level with what the player holds.
    bets.setBalance(settlement.balanceAfter);
    bets.setRoundStartBalance(settlement.balanceAfter);
    bets.zeroTotalBet();
    bets.startSpin(); // the value history is spent
}

int numberHitSlot(int pocket) {
    return pocket == game::wheel_pockets::kDoubleZeroPocket ? 40 : pocket;
}

const char* dozenCounterKey(int pocket) {
    constexpr int kDozen = 12;
    // The zeros, pockets 0 and 37, leave here. For the rest (pocket - 1) / 12 picks the key: 12
    // gives 0, 13 gives 1 and 36 gives 2.
    if (pocket < 1 || pocket > 3 * kDozen) {
        return nullptr;
    }
    const char* const keys[] = {store_keys::kStatasticFirstDozen, store_keys::kStatasticSecondDozen,
                                store_keys::kStatasticThirdDozen};
    return keys[(pocket - 1) / kDozen];
}

int writeRoundStart(const StakedRound& round, uint64_t balanceAfterStake, CommanBridge& bridge) {
    // Covers everything down to the return, appendRecentNumber() included. Were the stake and the
    // kept round stored apart, a kill in between could take the stake without leaving a round to
    // pay.
    const engine::SettingsStore::Transaction spin(bridge.store());
    bridge.SetAmountUserDefault(store_keys::kBalance, asAmount(balanceAfterStake));
    addToCounter(bridge, store_keys::kTotalSpin, 1);
    const int64_t bet = bridge.GetAmountUserDefault(store_keys::kCareerBat);
    bridge.SetAmountUserDefault(store_keys::kCareerBat,
                                asAmount(saturatingAdd(static_cast<uint64_t>(bet), round.bet)));
    addToCounter(bridge, store_keys::statasticNumberKey(numberHitSlot(round.pocket)).c_str(), 1);
    if (const char* dozen = dozenCounterKey(round.pocket)) {
        addToCounter(bridge, dozen, 1);
    }
    const int tag =
        appendRecentNumber(bridge.GetIntUserDefault(store_keys::kDisplayTag), round.pocket, bridge);
    // A spin without chips is not kept: writeSettlement() returns early for such a round and would
    // not clear the text.
    if (!round.spots.empty()) {
        bridge.SetStringUserDefault(store_keys::kUnsettledRound, encodeStakedRound(round));
    }
    return tag;
}

void writeSettlement(const Settlement& settlement, CommanBridge& bridge) {
    if (!settlement.anyChips) {
        return;
    }
    // One commit for the whole round: a game killed while paying must not keep the new balance
    // without the statistics of the win, nor the reverse.
    const engine::SettingsStore::Transaction round(bridge.store());
    // The win is added to the balance as stored now, not replaced by balanceAfter, so chips
    // credited while the wheel was turning are kept. With 900 stored after the stake and a win of
    // 360, 1260 is written.
    const int64_t held = bridge.GetAmountUserDefault(store_keys::kBalance);
    bridge.SetAmountUserDefault(
        store_keys::kBalance,
        asAmount(saturatingAdd(static_cast<uint64_t>(held), settlement.roundWin)));
    // Empty text is the mark for no kept round. It is written before the return for a lost round,
    // so that a loss is closed as well and not settled again at launch.
    bridge.SetStringUserDefault(store_keys::kUnsettledRound, "");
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
    addToCounter(bridge, store_keys::kCornerWin, stats.cornerWins);
    // The flag is only ever raised here; a round that does not ask for it leaves the stored value
    // as it was.
    if (settlement.setsMaxAmountFlag) {
        bridge.SetBoolUserDefault(store_keys::kCheckWhichMaxAmount, true);
    }
    // The round's effects are part of its commit: stored apart, a failed commit would leave a
    // win in "Last_win" that "Career_money_won" and the balance never got.
    storeRoundWin(bridge, asAmount(settlement.roundWin));
}

bool settleUnsettledRound(CommanBridge& bridge) {
    const std::string kept = bridge.GetStringUserDefault(store_keys::kUnsettledRound);
    if (kept.empty()) {
        return false;
    }
    // Text that cannot be decoded is cleared as well as logged, or the same warning would come
    // back at every launch.
    const auto round = decodeStakedRound(kept);
    if (!round) {
        engine::logWarning("the round kept since its spin is unreadable and is dropped: %s",
                           kept.c_str());
        bridge.SetStringUserDefault(store_keys::kUnsettledRound, "");
        return false;
    }
    // The stake left this balance at SPIN, so it is what the player holds besides the chips, as
    // settleRound() expects.
    const uint64_t held = static_cast<uint64_t>(bridge.GetAmountUserDefault(store_keys::kBalance));
    // The kept round holds a pocket, while settleRound() compares number ids, so 0 has to become
    // 49 and 00 has to become 50 first. Bet and table come from the kept round too, so the
    // max-amount rule is judged as it was for that spin.
    const Settlement settlement =
        settleRound(round->spots, held, pocketToNumberId(round->pocket), round->bet, round->table);
    writeSettlement(settlement, bridge);
    return true;
}
