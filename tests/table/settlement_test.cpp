// Paying a spin: payouts, round result, statistics, the max-amount flag and what is stored.
#include "table/settlement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <string>

#include "state/comman_bridge.h"
#include "state/table_facts.h"
#include "table/chip_values.h"
#include "table_test_support.h"
#include "tests/support/case_names.h"

namespace {

using table_tests::shippedLayout;
using table_tests::StoreBed;

// Number ids as settleRound takes them, not the pockets 0 and 37. The straight-up spots for 0 and
// 00 have the same values, so 49 can be a spot or a winning number.
constexpr int kZero = 49, kDoubleZero = 50;
// These are spots. As winning numbers 39 and 40 do not occur.
constexpr int kRed = 39, kBlack = 40;

// One placement. Two entries with the same spot stack their chips there.
struct Chip {
    int spot;
    int chipIndex;
};

// Places the chips through the betting rules, so the returned bets already have the stakes taken
// out of balance(). A refused chip fails the calling test, since the expected amounts would then
// be wrong.
TableBets betsWith(int whichPhase, uint64_t balance, const std::vector<Chip>& chips) {
    TableBets bets(shippedLayout(), whichPhase, balance);
    for (const Chip& chip : chips) {
        EXPECT_EQ(bets.place(chip.spot, chip.chipIndex), BetRefusal::None) << chip.spot;
    }
    return bets;
}

// winningNumber is a number id. roundResult is 1 for a round with a winning spot and 2 for one
// where the chips only lose. The last six fields are the expected increases of the statistics.
struct PayoutCase {
    const char* what;
    std::vector<Chip> chips;
    int winningNumber;
    uint64_t roundWin;
    int roundResult;
    int redWins, blackWins, oddWins, evenWins, straightWins, cornerWins;
};

void PrintTo(const PayoutCase& c, std::ostream* out) {
    *out << c.what;
}

class PayoutTest : public ::testing::TestWithParam<PayoutCase> {};

TEST_P(PayoutTest, PaysTheWinningSpotsAndCountsEachOnce) {
    const PayoutCase& c = GetParam();
    const TableBets bets = betsWith(2, 2000, c.chips);
    // A win includes the returned stake: 10 on a straight gives 360, and 10 on the five numbers
    // gives 70, as 36 / 5 is cut to 7. Two chips on one spot are paid on their sum, (10 + 50) * 36
    // = 2160, and count as one winning spot.
    const Settlement s = settleRound(bets, c.winningNumber, bets.totalBet(), 2);
    EXPECT_TRUE(s.anyChips);
    EXPECT_EQ(s.roundWin, c.roundWin);
    EXPECT_EQ(s.roundResult, c.roundResult);
    EXPECT_EQ(s.anyWin, c.roundResult == 1);
    // The stake left the balance when the chips were placed, so only the win is added. For 10 on
    // 17 that is 2000 - 10 + 360 = 2350.
    EXPECT_EQ(s.balanceAfter, 2000 - bets.totalBet() + c.roundWin);
    // Colour and parity follow the winning number and are counted once per winning spot, whatever
    // kind of bet it is. With red and 5 both winning on 5, redWins and oddWins are 2. A winning
    // bet on 0 counts as black and odd, one on 00 as black and even, although the red and black
    // bets themselves lose to both.
    EXPECT_EQ(s.stats.redWins, c.redWins);
    EXPECT_EQ(s.stats.blackWins, c.blackWins);
    EXPECT_EQ(s.stats.oddWins, c.oddWins);
    EXPECT_EQ(s.stats.evenWins, c.evenWins);
    EXPECT_EQ(s.stats.straightWins, c.straightWins);
    EXPECT_EQ(s.stats.cornerWins, c.cornerWins);
    EXPECT_FALSE(s.setsMaxAmountFlag); // never on table 2
}

// Chip indices: 1 = 10, 3 = 50, 4 = 100. Spot 132 is the split 17/18, 51 the five numbers
// 0, 00, 1, 2, 3, 70 the corner 16, 17, 19, 20. "Straight_win" counts the winning straight-up
// bets (one number, 0 and 00 included), "Corner_win" the winning corners.
INSTANTIATE_TEST_SUITE_P(
    Results, PayoutTest,
    ::testing::Values(
        PayoutCase{"straight 17", {{17, 1}}, 17, 360, 1, 0, 1, 1, 0, 1, 0},
        PayoutCase{"straight 17 loses to 18", {{17, 1}}, 18, 0, 2, 0, 0, 0, 0, 0, 0},
        PayoutCase{"split pays 18", {{132, 1}}, 18, 180, 1, 1, 0, 0, 1, 0, 0},
        PayoutCase{"corner pays 9", {{70, 1}}, 17, 90, 1, 0, 1, 1, 0, 0, 1},
        PayoutCase{"five numbers pay 7", {{51, 1}}, 2, 70, 1, 0, 1, 0, 1, 0, 0},
        PayoutCase{"five numbers on 00", {{51, 1}}, kDoubleZero, 70, 1, 0, 1, 0, 1, 0, 0},
        PayoutCase{"zero pays 36", {{49, 1}}, kZero, 360, 1, 0, 1, 1, 0, 1, 0},
        PayoutCase{"double zero pays 36", {{50, 1}}, kDoubleZero, 360, 1, 0, 1, 0, 1, 1, 0},
        PayoutCase{"red and black lose to 00",
                   {{kRed, 4}, {kBlack, 4}},
                   kDoubleZero,
                   0,
                   2,
                   0,
                   0,
                   0,
                   0,
                   0,
                   0},
        PayoutCase{
            "red and black against 0", {{kRed, 4}, {kBlack, 4}}, kZero, 0, 2, 0, 0, 0, 0, 0, 0},
        PayoutCase{"red and a straight on 5", {{kRed, 4}, {5, 1}}, 5, 560, 1, 2, 0, 2, 0, 1, 0},
        PayoutCase{"two chips on one spot", {{17, 1}, {17, 3}}, 17, 2160, 1, 0, 1, 1, 0, 1, 0},
        PayoutCase{"a dozen pays 3", {{48, 4}}, 12, 300, 1, 1, 0, 0, 1, 0, 0},
        PayoutCase{"a column pays 3", {{43, 4}}, 34, 300, 1, 1, 0, 0, 1, 0, 0}),
    test_names::printed);

TEST(SettlementTest, NoChipsNoSettlement) {
    const TableBets bets(shippedLayout(), 1, 2000);
    const Settlement s = settleRound(bets, 17, 0, 1);
    EXPECT_FALSE(s.anyChips);
    // 0 is the third round result, neither won nor lost. A caller can tell an empty table from a
    // losing round by it.
    EXPECT_EQ(s.roundResult, 0);
    EXPECT_EQ(s.balanceAfter, 2000u);
    EXPECT_TRUE(s.winningSpots.empty());
}

TEST(SettlementTest, WinningSpotsAreListedInAscendingOrder) {
    // The chips go down in the order 39, 5, 132, 40, so the ascending lists cannot simply be the
    // order of placement.
    const TableBets bets = betsWith(2, 2000, {{kRed, 4}, {5, 1}, {132, 1}, {kBlack, 1}});
    const Settlement s = settleRound(bets, 5, bets.totalBet(), 2);
    ASSERT_EQ(s.winningSpots.size(), 2u);
    EXPECT_EQ(s.winningSpots[0].spot, 5);
    // 10 on the straight returns 36 * 10 = 360, and 100 on red returns 2 * 100 = 200, because 5 is
    // red.
    EXPECT_EQ(s.winningSpots[0].win, 360u);
    EXPECT_EQ(s.winningSpots[1].spot, kRed);
    EXPECT_EQ(s.winningSpots[1].stake, 100u);
    EXPECT_EQ(s.winningSpots[1].win, 200u);
    EXPECT_EQ(s.losingSpots, (std::vector<int>{kBlack, 132}));
    // anyLoss and a won round can go together: one winning spot is enough for roundResult 1, even
    // though black and the split lost.
    EXPECT_TRUE(s.anyLoss);
    EXPECT_EQ(s.roundResult, 1);
}

// A spot holding chips but covering nothing (its level-file row was empty) loses them.
TEST(SettlementTest, ASpotCoveringNothingLosesItsChips) {
    TempDir dir;
    writeFile(dir / "LevelInfo.plist",
              R"(<?xml version="1.0"?><plist version="1.0"><dict><key>Main_level_1</key><dict>
              </dict></dict></plist>)");
    // The level entry is an empty dictionary, so the layout is built without coverage for any
    // spot, yet chips can still be placed on spot 65.
    const BetLayout empty = BetLayout::fromLevelFile(dir / "LevelInfo.plist");
    TableBets bets(empty, 1, 2000);
    ASSERT_EQ(bets.place(65, 3), BetRefusal::None);
    // With no covered numbers nothing can match the winner. The 50 staked is lost, leaving 2000 -
    // 50 = 1950.
    const Settlement s = settleRound(bets, 1, 50, 1);
    EXPECT_TRUE(s.anyChips);
    EXPECT_EQ(s.roundResult, 2);
    EXPECT_EQ(s.balanceAfter, 1950u);
    // Applying also has to work when nothing was won: the bet total goes to 0 and the next round
    // starts from the reduced balance.
    applySettlement(s, bets);
    EXPECT_EQ(bets.totalBet(), 0u);
    EXPECT_EQ(bets.roundStartBalance(), 1950u);
}

struct FlagCase {
    int whichPhase;
    int spot; // 1000 on it, and it wins with 17
    bool flag;
};

void PrintTo(const FlagCase& c, std::ostream* out) {
    *out << "table " << c.whichPhase << ", spot " << c.spot;
}

class MaxAmountFlagTest : public ::testing::TestWithParam<FlagCase> {};

// The comparison is strict. 1000 on 17 returns 36000, more than 9 * 1000, and sets the flag on
// tables 3 to 5. The corner returns exactly 9000 and does not. On table 2 even the straight leaves
// it unset.
TEST_P(MaxAmountFlagTest, SetWhenOneSpotReturnsMoreThanNineTimesTheRoundOnTablesThreeToFive) {
    const TableBets bets = betsWith(GetParam().whichPhase, 10000, {{GetParam().spot, 6}});
    const Settlement s = settleRound(bets, 17, bets.totalBet(), GetParam().whichPhase);
    EXPECT_TRUE(s.anyWin);
    EXPECT_EQ(s.setsMaxAmountFlag, GetParam().flag);
}

// Spot 17 pays 36 times; spot 70 is the corner 16, 17, 19, 20 and pays exactly 9 times.
INSTANTIATE_TEST_SUITE_P(Tables, MaxAmountFlagTest,
                         ::testing::Values(FlagCase{2, 17, false}, FlagCase{3, 17, true},
                                           FlagCase{4, 17, true}, FlagCase{5, 17, true},
                                           FlagCase{3, 70, false}),
                         test_names::printed);

TEST(SettlementTest, ApplyingPutsTheWinIntoBothBalancesAndEmptiesTheBet) {
    TableBets bets = betsWith(1, 2000, {{17, 1}, {kRed, 4}});
    // The order is that of a real round: start the spin, settle the bets while they still hold
    // their stakes, apply the result, then clear the table.
    bets.startSpin();
    const Settlement s = settleRound(bets, 17, bets.totalBet(), 1);
    applySettlement(s, bets);
    // 17 is black, so the 100 on red is lost and only the 10 on 17 pays.
    EXPECT_EQ(bets.balance(), 2000u - 110u + 360u);
    EXPECT_EQ(bets.roundStartBalance(), bets.balance());
    EXPECT_EQ(bets.totalBet(), 0u);
    bets.clearAfterSettlement();
    EXPECT_TRUE(bets.empty());
    // A fresh bet has to be accepted once the sequence is complete, or the table would stay locked
    // after its first spin.
    EXPECT_EQ(bets.place(17, 4), BetRefusal::None);
}

// ---- what is stored ----

class SettlementStoreTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each starts with its own store. bed must
    // be declared before bridge, which is bound to it during construction.
    StoreBed bed;
    CommanBridge& bridge = bed.bridge();
};

// The round as SPIN stores it: the stake already out of "Balance".
StakedRound roundOf(const TableBets& bets, int pocket) {
    // The third value is a pocket, 0 to 37, while settleRound takes a number id. Tests that use
    // both for 00 pass 37 here and kDoubleZero there.
    return {bets.whichPhase(), bets.totalBet(), pocket, stakedSpotsOf(bets)};
}

// Counters start above zero to show that settling adds to them: Career_money_won goes from 40 to
// 40 + 360 = 400, and Black_win from 3 to 4.
TEST_F(SettlementStoreTest, AWinningStraightStoresTheBalanceWinAndStatistics) {
    bed.store().setInt("Career_money_won", 40);
    bed.store().setInt("Black_win", 3);
    bed.store().setInt("Statastic_number_17", 2);
    bed.store().setInt("Balance", 1990); // 2000, less the 10 staked at SPIN
    const TableBets bets = betsWith(1, 2000, {{17, 1}});
    // writeSettlement adds the win to the stored balance, 1990 + 360 = 2350, so the stake must
    // have been taken out beforehand.
    writeSettlement(settleRound(bets, 17, 10, 1), bridge);
    EXPECT_EQ(bed.store().getInt("Balance"), 2350);
    EXPECT_EQ(bed.store().getInt("Career_money_won"), 400);
    EXPECT_EQ(bed.store().getInt("Black_win"), 4);
    EXPECT_EQ(bed.store().getInt("Odd_win"), 1);
    EXPECT_EQ(bed.store().getInt("Straight_win"), 1);
    EXPECT_EQ(bed.store().getInt("Statastic_number_17"), 2) << "counted at SPIN, not per win";
    // A statistic that did not change is not written at all, so its key stays absent instead of
    // being stored as 0.
    EXPECT_FALSE(bed.store().contains("Red_win"));
    EXPECT_FALSE(bed.store().contains("Even_win"));
    EXPECT_FALSE(bed.store().contains("check_Which_Max_Amount"));
}

TEST_F(SettlementStoreTest, TwoWinningSpotsCountTheirColourTwiceAndTheStraightOnce) {
    bed.store().setInt("Balance", 2000 - 110);
    const TableBets bets = betsWith(1, 2000, {{kRed, 4}, {5, 1}});
    // Red returns 200 and the straight 360, together 560. Both winning spots add to Red_win and
    // Odd_win, but only the bet on 5 is a straight.
    writeSettlement(settleRound(bets, 5, 110, 1), bridge);
    EXPECT_EQ(bed.store().getInt("Balance"), 2000 - 110 + 560);
    EXPECT_EQ(bed.store().getInt("Career_money_won"), 560);
    EXPECT_EQ(bed.store().getInt("Red_win"), 2);
    EXPECT_EQ(bed.store().getInt("Odd_win"), 2);
    EXPECT_EQ(bed.store().getInt("Straight_win"), 1);
    EXPECT_EQ(bed.store().getInt("Corner_win"), 0);
}

TEST_F(SettlementStoreTest, ALostRoundStoresTheBalanceAndClearsTheKeptRound) {
    const TableBets bets = betsWith(1, 2000, {{kRed, 4}, {kBlack, 4}});
    // This stores the balance it is given, here 1800 after the two stakes of 100, although the
    // store had no "Balance" before.
    writeRoundStart(roundOf(bets, 37), bets.balance(), bridge);
    // Without this check the empty string expected below would also pass if the round had never
    // been stored.
    ASSERT_FALSE(bed.store().getString("Unsettled_round").empty());
    writeSettlement(settleRound(bets, kDoubleZero, 200, 1), bridge);
    EXPECT_EQ(bed.store().getInt("Balance"), 1800);
    EXPECT_EQ(bed.store().getString("Unsettled_round"), "");
    EXPECT_EQ(bed.store().getInt("Career_money_won"), 0);
    // A losing round leaves the last win alone, so a store that never had one still lacks the key.
    EXPECT_FALSE(bed.store().contains("Last_win"));
}

// SPIN stores the round at once: the stake leaves "Balance", the spin, the bet and the result
// are counted and the result is the newest recent number; 0 counts in slot 0 and 00 in slot 40.
TEST_F(SettlementStoreTest, SpinStoresTheRoundWithItsDecidedResult) {
    struct Case {
        int pocket;
        const char* hitCounter;
    };
    // 00 uses slot 40 because slots 37 to 39 hold the dozens.
    for (const Case& c : {Case{17, "Statastic_number_17"}, Case{0, "Statastic_number_0"},
                          Case{37, "Statastic_number_40"}}) {
        SCOPED_TRACE(c.pocket);
        // A new store for each case keeps the counters of one pocket from adding to the next.
        StoreBed fresh;
        auto& store = fresh.store();
        store.setInt("Balance", 2000);
        store.setInt("Display_tag", 104);
        store.setInt("Career_bat", 70);
        const TableBets bets = betsWith(1, 2000, {{17, 1}, {kRed, 4}});
        // The return value is the tag of the new recent result, one after the stored 104. The
        // stake of 110 takes Balance from 2000 to 1890 and Career_bat from 70 to 180.
        EXPECT_EQ(writeRoundStart(roundOf(bets, c.pocket), bets.balance(), fresh.bridge()), 105);
        EXPECT_EQ(store.getInt("Balance"), 1890);
        EXPECT_EQ(store.getInt("Total_spin"), 1);
        EXPECT_EQ(store.getInt("Career_bat"), 180);
        EXPECT_EQ(store.getInt(c.hitCounter), 1);
        EXPECT_EQ(store.getInt("Display_tag"), 105);
        EXPECT_EQ(store.getInt("Display_number_105"), c.pocket);
        // Decoding has to give back the same table, stake, pocket and spots, because a later
        // launch can pay the round only from this string.
        const auto kept = decodeStakedRound(store.getString("Unsettled_round"));
        ASSERT_TRUE(kept);
        EXPECT_EQ(*kept, roundOf(bets, c.pocket));
    }
}

// Every result in a dozen counts once in its slot under "1st 12", "2nd 12" or "3rd 12", chips or
// none; 0 and 00 in none. A store from before the dozens were counted goes on from what the
// slots hold.
TEST_F(SettlementStoreTest, EachResultCountsInItsDozen) {
    struct Case {
        int pocket;
        const char* dozen; // nullptr: none
    };
    // The cases sit on both edges of each dozen, such as 12 and 13, where an off-by-one would pick
    // the wrong slot.
    const Case cases[] = {{1, "Statastic_number_37"},
                          {12, "Statastic_number_37"},
                          {13, "Statastic_number_38"},
                          {24, "Statastic_number_38"},
                          {25, "Statastic_number_39"},
                          {36, "Statastic_number_39"},
                          {0, nullptr},
                          {37, nullptr}};
    const char* const dozens[] = {"Statastic_number_37", "Statastic_number_38",
                                  "Statastic_number_39"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pocket);
        StoreBed fresh;
        fresh.store().setInt("Statastic_number_38", 5); // an older store's slot
        // An empty table shows that the dozens count results and not bets.
        const TableBets bets(shippedLayout(), 1, 2000);
        writeRoundStart(roundOf(bets, c.pocket), bets.balance(), fresh.bridge());
        // All three slots are read for each pocket, so a result counted in a second dozen or in
        // the wrong one is caught too. Slot 38 starts at 5: pocket 13 makes it 6, pocket 1 leaves
        // it at 5.
        for (const char* dozen : dozens) {
            const int before = std::string(dozen) == "Statastic_number_38" ? 5 : 0;
            const bool counted = c.dozen != nullptr && std::string(dozen) == c.dozen;
            EXPECT_EQ(fresh.store().getInt(dozen), before + (counted ? 1 : 0)) << dozen;
        }
    }
}

TEST_F(SettlementStoreTest, ASpinWithoutChipsKeepsNoRound) {
    const TableBets bets(shippedLayout(), 1, 2000);
    // The spin and its result still count, but with no stake there is nothing to pay later, so no
    // round is kept.
    writeRoundStart(roundOf(bets, 5), bets.balance(), bridge);
    EXPECT_EQ(bed.store().getInt("Total_spin"), 1);
    EXPECT_EQ(bed.store().getInt("Statastic_number_5"), 1);
    EXPECT_FALSE(bed.store().contains("Unsettled_round"));
}

// A round kept since its SPIN is paid at the next launch as the table pays it.
TEST_F(SettlementStoreTest, AKeptRoundIsPaidAsTheTablePaysIt) {
    // Chip 6 is 1000 and chip 5 is 500, so 1500 is staked. 17 is black: red loses and the straight
    // returns 36000.
    const TableBets bets = betsWith(3, 20000, {{17, 6}, {kRed, 5}});
    bed.store().setInt("Balance", 20000);
    writeRoundStart(roundOf(bets, 17), bets.balance(), bridge);
    EXPECT_EQ(bed.store().getInt("Balance"), 20000 - 1500);
    // The payment works from the store alone; the bets object is not passed in.
    EXPECT_TRUE(settleUnsettledRound(bridge));
    // The same bets settled in memory give the amount to compare with, which ties the two ways of
    // paying together.
    const Settlement table = settleRound(bets, 17, 1500, 3);
    EXPECT_EQ(bed.store().getInt("Balance"), static_cast<int>(table.balanceAfter));
    EXPECT_EQ(bed.store().getInt("Balance"), 20000 - 1500 + 36000);
    EXPECT_EQ(bed.store().getInt("Career_money_won"), 36000);
    EXPECT_EQ(bed.store().getInt("Straight_win"), 1);
    EXPECT_EQ(bed.store().getInt("Last_win"), 36000);
    // 36000 is more than 9 * 1500 = 13500 on table 3, so the flag has to be set by this path as
    // well.
    EXPECT_TRUE(bed.store().getBool("check_Which_Max_Amount"));
    EXPECT_EQ(bed.store().getString("Unsettled_round"), "");
    // Paying empties "Unsettled_round", so a second call finds no round and leaves the balance
    // alone. Without that, each launch would pay the win again.
    EXPECT_FALSE(settleUnsettledRound(bridge)) << "paid once";
    EXPECT_EQ(bed.store().getInt("Balance"), 20000 - 1500 + 36000);
}

TEST_F(SettlementStoreTest, AnUnreadableKeptRoundIsDropped) {
    bed.store().setInt("Balance", 500);
    bed.store().setString("Unsettled_round", "1 10 17|999 10 17");
    // A string that does not decode to a valid round pays nothing and refunds nothing. It is
    // emptied all the same, so it is not tried again at the next launch.
    EXPECT_FALSE(settleUnsettledRound(bridge));
    EXPECT_EQ(bed.store().getString("Unsettled_round"), "");
    EXPECT_EQ(bed.store().getInt("Balance"), 500);
}

TEST_F(SettlementStoreTest, NoChipsStoreNothing) {
    const TableBets bets(shippedLayout(), 1, 2000);
    writeSettlement(settleRound(bets, 17, 0, 1), bridge);
    // The whole store is compared with empty: a settlement without chips must not even create keys
    // holding 0.
    EXPECT_TRUE(bed.store().entries().empty());
}

TEST_F(SettlementStoreTest, TheMaxAmountFlagIsStoredWhenSet) {
    const TableBets bets = betsWith(3, 10000, {{17, 6}});
    writeSettlement(settleRound(bets, 17, 1000, 3), bridge);
    EXPECT_TRUE(bed.store().getBool("check_Which_Max_Amount"));
}

// Amounts are kept in 64 bits: a balance, a career total and a last win past 2,147,483,647 are
// stored whole (an older game cut them there and the chips above were lost).
TEST_F(SettlementStoreTest, AmountsPastTwoBillionAreKeptWhole) {
    // Chip 12 is 10,000,000, so the balance after the stake is 1,990,000,000. The win of
    // 360,000,000 takes it to 2,350,000,000, past the 32-bit limit.
    const TableBets bets = betsWith(5, 2'000'000'000, {{17, 12}});
    bed.store().setInt("Balance", 1'990'000'000);
    const Settlement s = settleRound(bets, 17, 10'000'000, 5);
    EXPECT_EQ(s.roundWin, 360'000'000u);
    EXPECT_EQ(s.balanceAfter, 2'350'000'000u);
    writeSettlement(s, bridge);
    EXPECT_EQ(bed.store().getInt64("Balance"), 2'350'000'000);
    EXPECT_EQ(bed.store().getInt64("Career_money_won"), 360'000'000);
    // Each write adds the same win again. One win fits in 32 bits, but seven make 2,520,000,000,
    // which brings the career total past the limit too.
    for (int round = 0; round < 6; ++round) {
        writeSettlement(s, bridge);
    }
    // The LL suffix makes the product 64-bit; 7 * 360,000,000 would overflow an int.
    EXPECT_EQ(bed.store().getInt64("Career_money_won"), 7 * 360'000'000LL);
    EXPECT_EQ(bed.store().getInt64("Balance"), 1'990'000'000 + 7 * 360'000'000LL);
}

// At the most a 64-bit amount holds, a balance stops there rather than wrapping round.
TEST_F(SettlementStoreTest, ABalanceAtTheMostTheStoreKeepsStopsThere) {
    constexpr uint64_t kMost = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    // After the stake of 10,000,000, the win of 360,000,000 would end far above kMost, so
    // balanceAfter has to stop at it.
    const TableBets bets = betsWith(5, kMost - 1'000, {{17, 12}});
    // The stored balance is 1,000 short of the limit, so writeSettlement's own addition is tested
    // at the limit, separately from the one in settleRound.
    bed.store().setInt64("Balance", std::numeric_limits<int64_t>::max() - 1'000);
    const Settlement s = settleRound(bets, 17, 10'000'000, 5);
    EXPECT_EQ(s.balanceAfter, kMost);
    writeSettlement(s, bridge);
    EXPECT_EQ(bed.store().getInt64("Balance"), std::numeric_limits<int64_t>::max());
}

TEST_F(SettlementStoreTest, BiggestWinOnlyGrows) {
    struct Step {
        uint64_t roundWin;
        int lastWin;
        int biggest;
    };
    // The steps share one store and build on each other, so their order matters: 200 after 500
    // changes the last win but not the biggest. The win of 5,000,000,000 reads as 2,147,483,647
    // through getInt.
    const Step steps[] = {{500, 500, 500},
                          {200, 200, 500},
                          {900, 900, 900},
                          {0, 900, 900}, // a round that won nothing leaves both
                          {5'000'000'000, 2'147'483'647, 2'147'483'647},
                          {10, 10, 2'147'483'647}};
    for (const Step& step : steps) {
        Settlement round;
        // The settlement is filled in by hand to choose the win freely. anyChips has to be set,
        // since a settlement without chips stores nothing.
        round.anyChips = true;
        round.anyWin = step.roundWin > 0;
        round.roundWin = step.roundWin;
        writeSettlement(round, bridge);
        EXPECT_EQ(bed.store().getInt("Last_win"), step.lastWin) << step.roundWin;
        EXPECT_EQ(bed.store().getInt("Biggets_win"), step.biggest) << step.roundWin;
    }
}

// ---- a long session ----

constexpr int kResults[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                            14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                            27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 49, 50};

// What the chips on the table return for `winner`, from the layout alone.
uint64_t expectedPayout(const TableBets& bets, int winner) {
    uint64_t paid = 0;
    for (int spot = 1; spot <= 189; ++spot) {
        const std::vector<int> covered = bets.layout().coverage(spot);
        if (std::find(covered.begin(), covered.end(), winner) != covered.end()) {
            // The factor is 36 divided by the numbers covered: 36 for a straight, 18 for a split,
            // 9 for a corner, 2 for red. Integer division drops the remainder, so five numbers
            // give 7. An empty coverage never gets here, so there is no division by zero.
            paid += bets.spotStake(spot) * static_cast<uint64_t>(36 / covered.size());
        }
    }
    return paid;
}

// Random placements, undos, doubles and clears, then a spin, round after round: the balance plus
// the chips on the table plus what was paid minus what was staked stays exact, in the rules and
// in the store.
TEST_F(SettlementStoreTest, ChipsAreConservedOverALongSession) {
    // The fixed seed repeats the same session on each run with the same standard library, so a
    // failing round can be found again.
    std::mt19937 random(2026);
    const int whichPhase = 2;
    TableBets bets(shippedLayout(), whichPhase, 20000);
    uint64_t expectedBalance = 20000;
    uint64_t won = 0;
    for (int round = 0; round < 150; ++round) {
        SCOPED_TRACE(round);
        // 0 is a possible count, so rounds without chips are mixed in.
        const int edits = std::uniform_int_distribution<int>(0, 12)(random);
        for (int e = 0; e < edits; ++e) {
            // Seven of the ten values place a chip; undo, double and clear get one each, so bets
            // build up more often than they vanish.
            const int action = std::uniform_int_distribution<int>(0, 9)(random);
            if (action < 7) {
                // The result is ignored on purpose: a placement may be refused, for example for
                // lack of balance, and a refusal must leave the sum checked below unchanged.
                bets.place(std::uniform_int_distribution<int>(1, 189)(random),
                           chipOffset(whichPhase) +
                               std::uniform_int_distribution<int>(1, 4)(random));
            } else if (action < 8) {
                bets.undo();
            } else if (action < 9) {
                bets.doubleBets();
            } else {
                bets.clearWithRefund();
            }
            // Edits only move money between the balance and the table, so the sum is checked after
            // each one and a failure points at the edit that broke it.
            ASSERT_EQ(bets.balance() + bets.totalBet(), expectedBalance);
        }
        // The stake and the expected payout are taken now, because applySettlement sets the bet
        // total to 0.
        const uint64_t staked = bets.totalBet();
        const int winner = kResults[std::uniform_int_distribution<int>(0, 37)(random)];
        const uint64_t paid = expectedPayout(bets, winner);
        // Back from number id to pocket, which is what the stored round holds: 49 becomes 0 and 50
        // becomes 37.
        const int pocket = winner == kZero ? 0 : (winner == kDoubleZero ? 37 : winner);
        // This must come before writeSettlement: it stores the balance without the stake, and the
        // win is then added to that stored value.
        writeRoundStart({whichPhase, staked, pocket, stakedSpotsOf(bets)}, bets.balance(), bridge);
        bets.startSpin();
        const Settlement s = settleRound(bets, winner, staked, whichPhase);
        EXPECT_EQ(s.roundWin, paid);
        ASSERT_EQ(s.balanceAfter, expectedBalance - staked + paid);
        writeSettlement(s, bridge);
        applySettlement(s, bets);
        bets.clearAfterSettlement();
        // Updated only after balanceAfter was checked against the old value, and then used for the
        // rules and the store alike.
        expectedBalance = expectedBalance - staked + paid;
        won += paid;
        ASSERT_EQ(bets.balance(), expectedBalance);
        ASSERT_EQ(bets.totalBet(), 0u);
        ASSERT_EQ(bets.roundStartBalance(), expectedBalance);
        // writeSettlement stores nothing for a round without chips, so the stored balance is
        // compared only when there were some.
        if (s.anyChips) {
            ASSERT_EQ(static_cast<uint64_t>(bed.store().getInt("Balance")), expectedBalance);
        }
        // Checked in rounds without chips as well: the career total must then still be the sum of
        // the earlier wins.
        ASSERT_EQ(static_cast<uint64_t>(bed.store().getInt("Career_money_won")), won);
    }
}

} // namespace
