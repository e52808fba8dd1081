#pragma once
// Paying a spin: which spots won, what they return, the lifetime statistics the round adds and
// what is stored. settleRound() only computes; the write functions store the outcome.
#include <array>
#include <cstdint>
#include <vector>

#include "table/table_bets.h"

class CommanBridge;

// The statistics one settlement adds, counted once per winning spot.
struct SettlementStats {
    int redWins = 0;                 // "Red_win": a red number won
    int blackWins = 0;               // "Black_win": any other result (0 and 00 included)
    int oddWins = 0;                 // "Odd_win": an odd number id (0 is id 49, so odd)
    int evenWins = 0;                // "Even_win": an even number id (00 is id 50, so even)
    int straightWins = 0;            // "Straight_win": a number 1..36 won
    std::array<int, 37> perNumber{}; // "Statastic_number_<n>" for n 1..36 (slot 0 unused)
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
    uint64_t balanceAfter = 0;            // also the next roundStartBalance
    std::vector<SpotPayout> winningSpots; // ascending spots
    std::vector<int> losingSpots;         // ascending
    SettlementStats stats;
};

// Settles every spot holding chips, in ascending order, against `winningNumber` (a number id:
// 1..36, 49 for 0, 50 for 00). A winning spot returns 36 div (numbers it covers) times its chips;
// a spot whose win is more than 9 times `lastRoundBet` on tables 3-5 sets the max-amount flag.
Settlement settleRound(const TableBets& bets, int winningNumber, uint64_t lastRoundBet,
                       int whichPhase);

// The settled state of the bets: balance and roundStartBalance become balanceAfter, totalBet 0,
// and the value history is emptied. Does nothing when no spot held chips.
void applySettlement(const Settlement& settlement, TableBets& bets);

// Stores "Balance", adds roundWin to "Career_money_won", adds the statistics, sets
// "check_Which_Max_Amount" when the settlement asks for it and, after a win, the round's effects:
// "Last_win" = roundWin and "Biggets_win", which only grows. All in one transaction of the store:
// a kill or a full disk keeps all of it or none. Amounts go through the clamped amount accessor.
// Stores nothing when no spot held chips.
void writeSettlement(const Settlement& settlement, CommanBridge& bridge);
