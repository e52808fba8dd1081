#pragma once
// Paying a spin: which spots won, what they return, the lifetime statistics the round adds and
// what is stored. settleRound() only computes; the write functions store the outcome.
//
// A round is stored twice, each time in one transaction: at SPIN (writeRoundStart: the stake
// leaves "Balance", the spin is counted and the round is kept under "Unsettled_round" with its
// decided result) and when it is paid (writeSettlement: the win joins "Balance", the statistics
// move and the kept round is cleared). A game killed in between pays the kept round at its next
// launch (settleUnsettledRound), so a decided round can neither be escaped nor lost.
#include <cstdint>
#include <vector>

#include "table/staked_round.h"
#include "table/table_bets.h"

class CommanBridge;

// The statistics one settlement adds, counted once per winning spot.
struct SettlementStats {
    int redWins = 0;      // "Red_win": a red number won
    int blackWins = 0;    // "Black_win": any other result (0 and 00 included)
    int oddWins = 0;      // "Odd_win": an odd number id (0 is id 49, so odd)
    int evenWins = 0;     // "Even_win": an even number id (00 is id 50, so even)
    int straightWins = 0; // "Straight_win": a straight-up bet (one number, 0 and 00 included) won
    int cornerWins = 0;   // "Corner_win": a corner bet (four numbers) won
};

struct SpotPayout {
    int spot = 0;
    uint64_t stake = 0;
    uint64_t win = 0; // stake x multiplier, the stake included
};

struct Settlement {
    bool anyChips = false; // some spot held chips; otherwise nothing is paid nor stored
    uint64_t roundWin = 0; // sum of the winning spots' payouts
    int roundResult = 0;   // 0 no bets, 1 a spot won, 2 spots lost and none won
    bool anyWin = false;   // becomes lastRoundWon = 1 for the next landing check
    bool anyLoss = false;
    bool setsMaxAmountFlag = false;       // store "check_Which_Max_Amount" = true
    uint64_t balanceAfter = 0;            // also the next roundStartBalance; at most the cap
    std::vector<SpotPayout> winningSpots; // ascending spots
    std::vector<int> losingSpots;         // ascending
    SettlementStats stats;
};

// Settles every spot holding chips, in ascending order, against `winningNumber` (a number id:
// 1..36, 49 for 0, 50 for 00). A winning spot returns 36 div (numbers it covers) times its chips;
// a spot whose win is more than 9 times `lastRoundBet` on tables 3-5 sets the max-amount flag.
// `balance` is what the player holds besides the chips on the table.
Settlement settleRound(const std::vector<StakedSpot>& spots, uint64_t balance, int winningNumber,
                       uint64_t lastRoundBet, int whichPhase);
Settlement settleRound(const TableBets& bets, int winningNumber, uint64_t lastRoundBet,
                       int whichPhase);

// The settled state of the bets: balance and roundStartBalance become balanceAfter, totalBet 0,
// and the value history is emptied. Does nothing when no spot held chips.
void applySettlement(const Settlement& settlement, TableBets& bets);

// The slot of "Statastic_number_%d" that counts how often `pocket` came up: the number itself,
// 0 for 0 and 40 for 00 (the panel shows the two zeros in its top row, 0 left and 00 right).
int numberHitSlot(int pocket);

// The counter of the dozen `pocket` lies in (1-12, 13-24, 25-36), or nullptr for 0 and 00.
const char* dozenCounterKey(int pocket);

// SPIN, in one transaction: "Balance" = `balanceAfterStake`, "Total_spin" + 1, "Career_bat" +
// the round's bet, the per-number counter of the result + 1, its dozen's counter + 1, the result
// as the newest recent
// number ("Display_tag" + 1, "Display_number_<tag>"), and the round kept under
// "Unsettled_round" when it holds chips. Returns the new "Display_tag".
int writeRoundStart(const StakedRound& round, uint64_t balanceAfterStake, CommanBridge& bridge);

// Pays the round, in one transaction: "Balance" = stored + roundWin, "Career_money_won", the
// statistics, "check_Which_Max_Amount" when the settlement asks for it and, after a win, the
// round's effects ("Last_win" = roundWin and "Biggets_win", which only grows); the kept round is
// cleared. A kill or a full disk keeps all of it or none. Amounts go through the clamped amount
// accessor. Stores nothing when no spot held chips.
void writeSettlement(const Settlement& settlement, CommanBridge& bridge);

// At launch: a round kept since its SPIN is paid as the table would have paid it. A kept text
// that is no round is logged and cleared. Returns whether a round was paid.
bool settleUnsettledRound(CommanBridge& bridge);
