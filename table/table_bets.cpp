/*
 * Holds the bets of a round as money totals, chips per spot and three histories of the placements.
 * place(), undo() and doubleBets() move the same amount between balance and total bet in opposite
 * directions, so no chips appear or vanish. The histories grow in step until startSpin() empties
 * the one of values, which closes the bets to undo and doubling. The spot history stays, because
 * clearing the table relies on it to find the spots with chips.
 */
#include "table/table_bets.h"

#include <algorithm>
#include <numeric>

#include "state/comman_bridge.h"
#include "state/table_facts.h"
#include "table/chip_values.h"

namespace {

// Returned by reference for an invalid spot, so they have to outlive the call.
const std::vector<uint64_t> kNoChips;
const std::vector<int> kNoNumbers;

} // namespace

TableBets::TableBets(const BetLayout& layout, int whichPhase, uint64_t balance)
    : layout_(&layout), whichPhase_(whichPhase), balance_(balance), roundStartBalance_(balance) {}

const std::vector<uint64_t>& TableBets::spotChips(int spot) const {
    return validSpot(spot) ? spotChips_[spot] : kNoChips;
}

const std::vector<int>& TableBets::spotNumbers(int spot) const {
    return validSpot(spot) ? spotNumbers_[spot] : kNoNumbers;
}

uint64_t TableBets::spotStake(int spot) const {
    const auto& chips = spotChips(spot);
    return std::accumulate(chips.begin(), chips.end(), uint64_t{0});
}

BetRefusal TableBets::checkRaise(uint64_t amount) const {
    // Written so that no sum can wrap: totalBet never exceeds either bound.
    const uint64_t limit = tableLimit(whichPhase_);
    // The first test protects the subtraction in the second, which would wrap if the total were
    // above the limit. With a limit of 1000 and 900 on the table, 100 more is accepted and 101
    // refused.
    if (totalBet_ > limit || amount > limit - totalBet_) {
        return BetRefusal::TableLimit;
    }
    // Tested after the table limit, so a raise that breaks both is reported as TableLimit.
    if (totalBet_ > roundStartBalance_ || amount > roundStartBalance_ - totalBet_ ||
        amount > balance_) {
        return BetRefusal::RoundStartBalance;
    }
    return BetRefusal::None;
}

void TableBets::addPlacement(int spot, int chipIndex, uint64_t value) {
    chipValueHistory_.push_back(value);
    spotHistory_.push_back(spot);
    chipIndexHistory_.push_back(chipIndex);
    spotChips_[spot].push_back(value);
}

BetRefusal TableBets::place(int spot, int chipIndex) {
    const uint64_t value = chipValue(chipIndex);
    if (!validSpot(spot) || value == 0) {
        return BetRefusal::Invalid;
    }
    // Everything is checked before anything changes, so a refused chip leaves no trace.
    if (const BetRefusal refusal = checkRaise(value); refusal != BetRefusal::None) {
        return refusal;
    }
    totalBet_ += value;
    balance_ -= value;
    addPlacement(spot, chipIndex, value);
    auto& numbers = spotNumbers_[spot];
    for (int id : layout_->coverage(spot)) {
        // A second chip on the same spot covers the same numbers again; each id is kept once.
        if (std::find(numbers.begin(), numbers.end(), id) == numbers.end()) {
            numbers.push_back(id);
        }
    }
    return BetRefusal::None;
}

TableBets::UndoResult TableBets::undo() {
    UndoResult result;
    // True with no bets and also after startSpin(); the result then says that nothing was
    // refunded.
    if (chipValueHistory_.empty()) {
        return result;
    }
    const uint64_t value = chipValueHistory_.back();
    chipValueHistory_.pop_back();
    // The invariant makes value <= totalBet; the guard keeps a broken caller from wrapping.
    const uint64_t returned = std::min(value, totalBet_);
    totalBet_ -= returned;
    balance_ += returned;
    result.refunded = true;
    result.value = returned;

    // While the histories are in step each entry stands for one chip on its spot, so the newest
    // entry is the one found and its last chip is the one being returned.
    const auto newestWithChips =
        std::find_if(spotHistory_.rbegin(), spotHistory_.rend(),
                     [this](int64_t spot) { return !spotChips_[spot].empty(); });
    if (newestWithChips != spotHistory_.rend()) {
        const int spot = static_cast<int>(*newestWithChips);
        spotChips_[spot].pop_back();
        // The covered numbers stay as long as another chip lies on the spot.
        if (spotChips_[spot].empty()) {
            spotNumbers_[spot].clear();
        }
        result.spot = spot;
    }
    if (!spotHistory_.empty()) {
        spotHistory_.pop_back();
    }
    if (!chipIndexHistory_.empty()) {
        chipIndexHistory_.pop_back();
    }
    return result;
}

void TableBets::emptySpotsInHistory() {
    // A spot with several chips appears several times; clearing it again does no harm.
    for (int64_t spot : spotHistory_) {
        spotChips_[spot].clear();
        spotNumbers_[spot].clear();
    }
    spotHistory_.clear();
    chipIndexHistory_.clear();
    chipValueHistory_.clear();
}

uint64_t TableBets::clearWithRefund() {
    // What is on the table comes back: totalBet, which equals the value history while betting.
    const uint64_t refund = totalBet_;
    balance_ += refund;
    totalBet_ = 0;
    emptySpotsInHistory();
    return refund;
}

void TableBets::clearAfterSettlement() {
    // Balance and total bet are left alone here; only chips, numbers and histories go.
    emptySpotsInHistory();
}

BetRefusal TableBets::doubleBets() {
    // startSpin() empties one of the two histories, so their sizes differ from then on. Without
    // any bets both are 0 and doubling succeeds without adding anything.
    if (chipValueHistory_.size() != spotHistory_.size()) {
        return BetRefusal::Invalid; // the chips have been spun: they are no longer bets to copy
    }
    const uint64_t total = totalBet_;
    if (const BetRefusal refusal = checkRaise(total); refusal != BetRefusal::None) {
        return refusal;
    }
    // The count is fixed before the loop because addPlacement() appends to the very histories
    // being read; testing against their current size would never end.
    const std::size_t placements = spotHistory_.size();
    for (std::size_t k = 0; k < placements; ++k) {
        const int spot = static_cast<int>(spotHistory_[k]);
        const int chipIndex = static_cast<int>(chipIndexHistory_[k]);
        // Each copy is a placement of its own, so undo() takes a doubling back chip by chip. The
        // covered numbers need no update, as the spots already hold them.
        addPlacement(spot, chipIndex, chipValue(chipIndex));
    }
    totalBet_ += total;
    balance_ -= total;
    return BetRefusal::None;
}

void TableBets::startSpin() {
    chipValueHistory_.clear();
}

void TableBets::credit(uint64_t chips) {
    // The player holds at most what the store keeps (balance plus the chips on the table), so
    // that no label ever shows chips that are not kept.
    const uint64_t most = static_cast<uint64_t>(CommanBridge::kMaxStoredAmount);
    // Chips on the table have left the balance but not the round's starting balance, so the larger
    // of the two counts them as well.
    const uint64_t held = std::max(balance_, roundStartBalance_);
    const uint64_t room = held >= most ? 0 : most - held;
    // With a cap of 1000 and 950 held, a credit of 100 adds 50. Both balances rise by the same
    // amount, so the new chips can be bet in the current round.
    const uint64_t added = std::min(chips, room);
    balance_ += added;
    roundStartBalance_ += added;
}

void TableBets::setBalance(uint64_t balance) {
    balance_ = balance;
}

void TableBets::setRoundStartBalance(uint64_t balance) {
    roundStartBalance_ = balance;
}
