#pragma once
// The chips on the table and the player's balance while betting. Keeps, between any two calls:
// balance + totalBet == roundStartBalance, totalBet == the sum of chipValueHistory (until a spin
// empties that history), the spot and chip-index histories of equal length, and totalBet within
// the table limit. No operation lets a balance wrap below 0.
//
// The store is not touched here: the screen counts "Career_bat" from what these calls return.
#include <array>
#include <cstdint>
#include <vector>

#include "table/bet_layout.h"

enum class BetRefusal {
    None,              // accepted
    TableLimit,        // the table's limit would be passed: alert "Exceeding Table Limit"
    RoundStartBalance, // more than the player held when betting began: not-enough-chips popup
    Invalid,           // no such spot or chip (a caller's mistake); nothing changes
};

class TableBets {
public:
    // `layout` must outlive the bets. balance and roundStartBalance both start at `balance`.
    TableBets(const BetLayout& layout, int whichPhase, uint64_t balance);

    uint64_t balance() const { return balance_; }
    uint64_t roundStartBalance() const { return roundStartBalance_; }
    uint64_t totalBet() const { return totalBet_; }
    int whichPhase() const { return whichPhase_; }
    const BetLayout& layout() const { return *layout_; }

    // One entry per placement, oldest first.
    const std::vector<uint64_t>& chipValueHistory() const { return chipValueHistory_; }
    const std::vector<int64_t>& spotHistory() const { return spotHistory_; }
    const std::vector<int64_t>& chipIndexHistory() const { return chipIndexHistory_; }
    // Per spot 1..189 (empty for any other index): chip values in placing order, and the numbers
    // those chips cover, each once.
    const std::vector<uint64_t>& spotChips(int spot) const;
    const std::vector<int>& spotNumbers(int spot) const;
    // Sum of the chips on `spot`.
    uint64_t spotStake(int spot) const;

    // No placement on the table.
    bool empty() const { return spotHistory_.empty(); }

    // A chip of denomination `chipIndex` (1-12) dropped on `spot` (1-189). Refused when the table
    // limit would be passed, then when the total would pass roundStartBalance; a refusal changes
    // nothing. Accepted: balance -= value, the histories and the spot's chips grow and the spot's
    // coverage is added to its numbers.
    BetRefusal place(int spot, int chipIndex);

    struct UndoResult {
        bool refunded = false; // a chip came back
        uint64_t value = 0;    // its value (the caller takes it back from "Career_bat")
        int spot = 0;          // the spot it left
    };
    // Takes back the newest placement: its value returns to the balance, its chip leaves the
    // newest spot in the history that still holds chips (whose numbers are forgotten when its
    // last chip goes). Refunds nothing once a spin has emptied the value history.
    UndoResult undo();

    // Takes every chip back into the balance and empties the table; returns what was refunded.
    uint64_t clearWithRefund();
    // Empties the table after a settled spin, without refund (settlement paid for the chips).
    void clearAfterSettlement();

    // Places every placement once more. Refused like place() against twice the total bet; a
    // refusal changes nothing. Accepted: balance -= totalBet, totalBet doubles.
    BetRefusal doubleBets();

    // The spin started: the value history is emptied, so no chip can be undone any more.
    void startSpin();

    // Chips granted while betting (a reward): they join both the balance and roundStartBalance,
    // so they can be bet in this round, up to the most the store keeps.
    void credit(uint64_t chips);

    // Settlement's results (see settlement.h, applySettlement).
    void setBalance(uint64_t balance);
    void setRoundStartBalance(uint64_t balance);
    void zeroTotalBet() { totalBet_ = 0; }

private:
    static constexpr int kSpotSlots = BetLayout::kLastSpot + 1;

    static bool validSpot(int spot) {
        return spot >= BetLayout::kFirstSpot && spot <= BetLayout::kLastSpot;
    }
    // Whether `amount` more on the table stays within the limit and the round-start balance.
    BetRefusal checkRaise(uint64_t amount) const;
    void addPlacement(int spot, int chipIndex, uint64_t value);
    void emptySpotsInHistory();

    const BetLayout* layout_;
    int whichPhase_;
    uint64_t balance_;
    uint64_t roundStartBalance_;
    uint64_t totalBet_ = 0;
    std::vector<uint64_t> chipValueHistory_;
    std::vector<int64_t> spotHistory_;
    std::vector<int64_t> chipIndexHistory_;
    std::array<std::vector<uint64_t>, kSpotSlots> spotChips_;
    std::array<std::vector<int>, kSpotSlots> spotNumbers_;
};
