// The bets on the table: limits, refusals, undo, double, clear, and the invariants that keep
// every chip accounted for.
#include "table/table_bets.h"

#include <gtest/gtest.h>

#include <limits>
#include <numeric>
#include <random>

#include "state/table_facts.h"
#include "table/chip_values.h"
#include "table_test_support.h"
#include "tests/support/case_names.h"

namespace {

using table_tests::shippedLayout;

// These are chip indexes, counted from 1, not amounts: `place` takes the index, and `chipValue`
// turns it into money. Index 7 is worth 5,000 and index 12 is worth 10,000,000.
constexpr int kChip10 = 1, kChip20 = 2, kChip50 = 3, kChip100 = 4, kChip500 = 5, kChip1000 = 6,
              kChip5000 = 7, kChip10M = 12;

// ---- the tables ----

struct TableCase {
    int whichPhase;
    uint64_t limit;
    int firstChip;
    // One less than `firstChip` in each case below, so offset + 1 is the first chip the table
    // offers; -1 goes with a table number that has no chips.
    int offset;
};

// GoogleTest finds this overload through the parameter's namespace, so it has to stay beside
// `TableCase`; without it a failing case would be shown as raw bytes.
void PrintTo(const TableCase& c, std::ostream* out) {
    *out << "table " << c.whichPhase;
}

class TableLimitsTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(TableLimitsTest, EachTableHasItsLimitAndChips) {
    EXPECT_EQ(tableLimit(GetParam().whichPhase), GetParam().limit);
    EXPECT_EQ(firstChipIndex(GetParam().whichPhase), GetParam().firstChip);
    EXPECT_EQ(chipOffset(GetParam().whichPhase), GetParam().offset);
}

// Tables 4 and 5 offer the same chips and differ in the limit alone. Numbers 0 and 6 lie just
// outside the tables on either side: they get no limit, first chip 0 and offset -1.
INSTANTIATE_TEST_SUITE_P(Tables, TableLimitsTest,
                         ::testing::Values(TableCase{1, 500, 1, 0}, TableCase{2, 5000, 3, 2},
                                           TableCase{3, 100000, 5, 4}, TableCase{4, 10000000, 8, 7},
                                           TableCase{5, kNoTableLimit, 8, 7},
                                           TableCase{0, kNoTableLimit, 0, -1},
                                           TableCase{6, kNoTableLimit, 0, -1}),
                         test_names::printed);

// Indexes run from 1 to 12, hence `k - 1` into the array; an index just past either end is worth
// 0.
TEST(TableLimitsTest, ChipValuesByIndex) {
    const uint64_t expected[] = {10,   20,    50,     100,     500,     1000,
                                 5000, 10000, 100000, 1000000, 5000000, 10000000};
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(chipValue(k), expected[k - 1]) << k;
    }
    EXPECT_EQ(chipValue(0), 0u);
    EXPECT_EQ(chipValue(13), 0u);
}

// ---- the invariants, checked after every step ----

void expectConsistent(const TableBets& bets) {
    // A failed ASSERT here returns from this helper only, and the calling test goes on; the trace
    // marks such failures as coming from the invariants. The helper does not fit the time between
    // `startSpin` and the clearing of the table, when the histories are empty but chips still lie
    // on the spots.
    SCOPED_TRACE("invariants");
    ASSERT_EQ(bets.balance() + bets.totalBet(), bets.roundStartBalance());
    ASSERT_LE(bets.totalBet(), tableLimit(bets.whichPhase()));
    // The three histories run side by side, one entry for each chip that can still be undone, so
    // entry i of each describes the same chip.
    ASSERT_EQ(bets.spotHistory().size(), bets.chipIndexHistory().size());
    ASSERT_EQ(bets.spotHistory().size(), bets.chipValueHistory().size());
    const auto& values = bets.chipValueHistory();
    // The start value sets the type `accumulate` adds in; a plain 0 would add in `int` and could
    // not hold the stakes of the high tables.
    ASSERT_EQ(std::accumulate(values.begin(), values.end(), uint64_t{0}), bets.totalBet());
    uint64_t onSpots = 0;
    std::size_t chips = 0;
    for (int spot = 1; spot <= 189; ++spot) {
        onSpots += bets.spotStake(spot);
        chips += bets.spotChips(spot).size();
        // A spot's numbers are listed once however many chips lie on it, and go when its last chip
        // goes.
        if (bets.spotChips(spot).empty()) {
            ASSERT_TRUE(bets.spotNumbers(spot).empty()) << spot;
        } else {
            ASSERT_EQ(bets.spotNumbers(spot).size(), shippedLayout().coverage(spot).size()) << spot;
        }
    }
    // The same money and the same chips counted a second way, spot by spot, so a chip that left
    // the history but stayed on its spot, or the reverse, shows up here.
    ASSERT_EQ(onSpots, bets.totalBet());
    ASSERT_EQ(chips, bets.spotHistory().size());
}

TEST(TableBetsTest, StartsEmptyWithTheBalance) {
    const TableBets bets(shippedLayout(), 1, 2000);
    EXPECT_EQ(bets.balance(), 2000u);
    EXPECT_EQ(bets.roundStartBalance(), 2000u);
    EXPECT_EQ(bets.totalBet(), 0u);
    EXPECT_TRUE(bets.empty());
    expectConsistent(bets);
}

// The limit itself may be reached but not passed: five chips of 100 make exactly 500, and after
// that even 10 more is refused though 1,500 is still in hand.
TEST(TableBetsTest, TableOneTakesFiveHundredChipsOfOneHundredAndNoMore) {
    TableBets bets(shippedLayout(), 1, 2000);
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(bets.place(17, kChip100), BetRefusal::None) << i;
    }
    EXPECT_EQ(bets.place(17, kChip100), BetRefusal::TableLimit);
    EXPECT_EQ(bets.place(17, kChip10), BetRefusal::TableLimit);
    EXPECT_EQ(bets.totalBet(), 500u);
    EXPECT_EQ(bets.balance(), 1500u);
    EXPECT_EQ(bets.spotChips(17).size(), 5u);
    EXPECT_EQ(bets.spotNumbers(17), std::vector<int>{17}); // five chips, one number
    expectConsistent(bets);
}

// Table 3 allows 100,000, so it is the money that refuses here. The stakes on all spots count
// together: 1,000 on 17 and 1,000 on 18 use up the 2,000, and 500 on 19 would make 2,500.
TEST(TableBetsTest, MoreThanTheRoundStartBalanceIsRefusedWithinTheLimit) {
    TableBets bets(shippedLayout(), 3, 2000);
    EXPECT_EQ(bets.place(17, kChip5000), BetRefusal::RoundStartBalance);
    EXPECT_TRUE(bets.empty());
    EXPECT_EQ(bets.balance(), 2000u);
    ASSERT_EQ(bets.place(17, kChip1000), BetRefusal::None);
    ASSERT_EQ(bets.place(18, kChip1000), BetRefusal::None);
    EXPECT_EQ(bets.place(19, kChip500), BetRefusal::RoundStartBalance);
    EXPECT_EQ(bets.balance(), 0u);
    expectConsistent(bets);
}

// Five chips of 10,000,000 use up the whole balance, so even a chip of 10 is refused. The reason
// given is the balance, not an invalid chip, although table 5 offers chips from index 8 on.
TEST(TableBetsTest, TableFiveHasNoLimitButTheBalance) {
    TableBets bets(shippedLayout(), 5, 50'000'000);
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(bets.place(39, kChip10M), BetRefusal::None) << i;
    }
    EXPECT_EQ(bets.place(39, kChip10), BetRefusal::RoundStartBalance);
    EXPECT_EQ(bets.totalBet(), 50'000'000u);
    expectConsistent(bets);
}

// Spots run from 1 to 189 and chips from 1 to 12; the values tried are the neighbours of those
// ranges.
TEST(TableBetsTest, NoSpotOrChipIsRefusedWithoutChange) {
    TableBets bets(shippedLayout(), 1, 2000);
    EXPECT_EQ(bets.place(0, kChip10), BetRefusal::Invalid);
    EXPECT_EQ(bets.place(190, kChip10), BetRefusal::Invalid);
    EXPECT_EQ(bets.place(17, 0), BetRefusal::Invalid);
    EXPECT_EQ(bets.place(17, 13), BetRefusal::Invalid);
    EXPECT_TRUE(bets.empty());
    expectConsistent(bets);
}

// One doubling: the chips are placed on a fresh table first, and each of them must be accepted, or
// the case stops before it doubles anything.
struct DoubleCase {
    const char* what;
    int whichPhase;
    uint64_t balance;
    std::vector<int> chips; // placed on spot 17
    BetRefusal refusal;
};

void PrintTo(const DoubleCase& c, std::ostream* out) {
    *out << c.what;
}

class DoubleTest : public ::testing::TestWithParam<DoubleCase> {};

// Doubling is all or nothing. With 300 on table 1 the copies would make 600, so the total stays
// 300 with three placements; no part of the copies is placed to fill up the limit. When accepted,
// each copy is a placement of its own, which is why the history doubles along with the total.
TEST_P(DoubleTest, DoublesOrRefusesWithoutChange) {
    const DoubleCase& c = GetParam();
    TableBets bets(shippedLayout(), c.whichPhase, c.balance);
    for (int chip : c.chips) {
        ASSERT_EQ(bets.place(17, chip), BetRefusal::None);
    }
    const uint64_t before = bets.totalBet();
    const std::size_t placements = bets.spotHistory().size();
    EXPECT_EQ(bets.doubleBets(), c.refusal) << c.what;
    const bool accepted = c.refusal == BetRefusal::None;
    EXPECT_EQ(bets.totalBet(), accepted ? 2 * before : before) << c.what;
    EXPECT_EQ(bets.spotHistory().size(), accepted ? 2 * placements : placements) << c.what;
    expectConsistent(bets);
}

// The cases lie on both sides of each bound. On table 1, 250 doubles to exactly 500 and passes,
// while 300 would make 600. With 1,000 to spend, 500 doubles to all of it, while 510 would need
// 1,020. Doubling an empty table is accepted and changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Tables, DoubleTest,
    ::testing::Values(
        DoubleCase{
            "300 on table 1", 1, 2000, {kChip100, kChip100, kChip100}, BetRefusal::TableLimit},
        DoubleCase{"250 on table 1", 1, 2000, {kChip100, kChip100, kChip50}, BetRefusal::None},
        DoubleCase{"500 of 1000 on table 3", 3, 1000, {kChip500}, BetRefusal::None},
        DoubleCase{
            "510 of 1000 on table 3", 3, 1000, {kChip500, kChip10}, BetRefusal::RoundStartBalance},
        DoubleCase{"10M on table 5", 5, 20'000'000, {kChip10M}, BetRefusal::None},
        DoubleCase{
            "10M of 19.99M on table 5", 5, 19'990'000, {kChip10M}, BetRefusal::RoundStartBalance},
        DoubleCase{"nothing on the table", 1, 2000, {}, BetRefusal::None}),
    test_names::printed);

// The copies are appended in the order of the originals, and each is undone separately, so a
// double is not one step for `undo`. From 10 and 50 the stake grows to 120, leaving 1,880; two
// undos give back 50 and then 10, leaving 1,940.
TEST(TableBetsTest, UndoAfterADoubleTakesTheCopiesBackNewestFirst) {
    TableBets bets(shippedLayout(), 2, 2000);
    ASSERT_EQ(bets.place(17, kChip10), BetRefusal::None);
    ASSERT_EQ(bets.place(17, kChip50), BetRefusal::None);
    ASSERT_EQ(bets.doubleBets(), BetRefusal::None);
    EXPECT_EQ(bets.spotChips(17), (std::vector<uint64_t>{10, 50, 10, 50}));
    EXPECT_EQ(bets.chipIndexHistory(), (std::vector<int64_t>{kChip10, kChip50, kChip10, kChip50}));
    EXPECT_EQ(bets.balance(), 1880u);

    const TableBets::UndoResult first = bets.undo();
    EXPECT_TRUE(first.refunded);
    EXPECT_EQ(first.value, 50u);
    EXPECT_EQ(first.spot, 17);
    const TableBets::UndoResult second = bets.undo();
    EXPECT_EQ(second.value, 10u);
    EXPECT_EQ(bets.spotChips(17), (std::vector<uint64_t>{10, 50}));
    EXPECT_EQ(bets.balance(), 1940u);
    EXPECT_EQ(bets.totalBet(), 60u);
    expectConsistent(bets);
}

// The newest chip is the last one placed on any spot, so the chip on 18 goes before the one on 17.
// With no history left, `undo` reports `refunded` as false and changes nothing.
TEST(TableBetsTest, UndoTakesBackTheNewestChip) {
    TableBets bets(shippedLayout(), 1, 2000);
    ASSERT_EQ(bets.place(17, kChip10), BetRefusal::None);
    ASSERT_EQ(bets.place(18, kChip20), BetRefusal::None);
    const TableBets::UndoResult undone = bets.undo();
    EXPECT_EQ(undone.value, 20u);
    EXPECT_EQ(undone.spot, 18);
    EXPECT_EQ(bets.balance(), 1990u);
    EXPECT_EQ(bets.totalBet(), 10u);
    EXPECT_TRUE(bets.spotNumbers(18).empty());
    expectConsistent(bets);
    bets.undo();
    EXPECT_TRUE(bets.empty());
    EXPECT_FALSE(bets.undo().refunded); // nothing left
    expectConsistent(bets);
}

// The numbers are listed again when a chip returns to the empty spot. Were the old list kept and
// added to, the second bet would show 17 and 18 twice.
TEST(TableBetsTest, UndoOfTheLastChipOnASplitForgetsItsNumbers) {
    TableBets bets(shippedLayout(), 1, 2000);
    const int split = 132; // between 17 and 18
    ASSERT_EQ(bets.place(split, kChip10), BetRefusal::None);
    EXPECT_EQ(bets.spotNumbers(split), (std::vector<int>{17, 18}));
    bets.undo();
    EXPECT_TRUE(bets.spotNumbers(split).empty());
    ASSERT_EQ(bets.place(split, kChip20), BetRefusal::None);
    EXPECT_EQ(bets.spotNumbers(split), (std::vector<int>{17, 18}));
    expectConsistent(bets);
}

// `startSpin` empties the histories but leaves the chips and the total in place, so `undo` finds
// nothing to take back. The shared invariants are not checked here: the history would add up to 0
// against a total of 10.
TEST(TableBetsTest, NothingCanBeUndoneOnceTheSpinStarted) {
    TableBets bets(shippedLayout(), 1, 2000);
    ASSERT_EQ(bets.place(17, kChip10), BetRefusal::None);
    bets.startSpin();
    EXPECT_TRUE(bets.chipValueHistory().empty());
    EXPECT_FALSE(bets.undo().refunded);
    EXPECT_EQ(bets.spotChips(17).size(), 1u);
    EXPECT_EQ(bets.totalBet(), 10u);
    EXPECT_EQ(bets.doubleBets(), BetRefusal::Invalid); // spun chips are no bets to copy
    EXPECT_EQ(bets.totalBet(), 10u);
}

// The copies are refunded too: 100, 50 and 20 make 170, doubled 340, and the balance rises from
// 1,660 back to 2,000. A second clear finds nothing and refunds 0.
TEST(TableBetsTest, ClearRefundsEverythingAndEmptiesTheTable) {
    TableBets bets(shippedLayout(), 2, 2000);
    ASSERT_EQ(bets.place(17, kChip100), BetRefusal::None);
    ASSERT_EQ(bets.place(39, kChip50), BetRefusal::None);
    ASSERT_EQ(bets.place(65, kChip20), BetRefusal::None);
    ASSERT_EQ(bets.doubleBets(), BetRefusal::None);
    EXPECT_EQ(bets.clearWithRefund(), 340u);
    EXPECT_EQ(bets.balance(), 2000u);
    EXPECT_EQ(bets.totalBet(), 0u);
    EXPECT_TRUE(bets.empty());
    for (int spot : {17, 39, 65}) {
        EXPECT_TRUE(bets.spotChips(spot).empty());
        EXPECT_TRUE(bets.spotNumbers(spot).empty());
    }
    EXPECT_EQ(bets.clearWithRefund(), 0u);
    expectConsistent(bets);
}

TEST(TableBetsTest, ClearAfterSettlementEmptiesTheTableWithoutRefund) {
    TableBets bets(shippedLayout(), 1, 2000);
    ASSERT_EQ(bets.place(17, kChip10), BetRefusal::None);
    bets.startSpin();
    // The settlement of a lost bet, done by hand: the 10 left the balance when it was placed, so
    // 1,990 stays. The round start balance has to come down to it and the total to 0, or the sum
    // that `expectConsistent` checks would not hold.
    bets.setBalance(1990);
    bets.setRoundStartBalance(1990);
    bets.zeroTotalBet();
    bets.clearAfterSettlement();
    EXPECT_TRUE(bets.empty());
    EXPECT_TRUE(bets.spotChips(17).empty());
    EXPECT_EQ(bets.balance(), 1990u);
    expectConsistent(bets);
}

// A credit raises the balance in hand and the round start balance together, and `place` refuses by
// the second. After 200 credited, 100 bet and 50 more credited, 150 in hand and 100 on the table
// match a round start of 250.
TEST(TableBetsTest, CreditedChipsCanBeBetAtOnce) {
    TableBets bets(shippedLayout(), 1, 0);
    EXPECT_EQ(bets.place(17, kChip10), BetRefusal::RoundStartBalance);
    bets.credit(200);
    EXPECT_EQ(bets.balance(), 200u);
    EXPECT_EQ(bets.roundStartBalance(), 200u);
    ASSERT_EQ(bets.place(17, kChip100), BetRefusal::None);
    bets.credit(50);
    expectConsistent(bets);
    EXPECT_EQ(bets.balance(), 150u);
}

// The player never holds more than the store keeps: a reward that would pass it stops there.
// That most is a 64-bit amount's, far beyond 2,147,483,647.
TEST(TableBetsTest, CreditsStopAtTheMostTheStoreKeeps) {
    constexpr uint64_t kMost = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    TableBets bets(shippedLayout(), 5, 2'147'000'000);
    bets.credit(1'000'000);
    EXPECT_EQ(bets.roundStartBalance(), 2'148'000'000u);
    // The most applies to hand and table together. The round starts 500,000 below it and 5,000,000
    // is bet, so the hand alone has room for the whole 1,000,000, yet only 500,000 of it is added.
    TableBets nearTheMost(shippedLayout(), 5, kMost - 500'000);
    ASSERT_EQ(nearTheMost.place(17, 11), BetRefusal::None); // 5,000,000 on the table
    nearTheMost.credit(1'000'000);
    EXPECT_EQ(nearTheMost.roundStartBalance(), kMost);
    EXPECT_EQ(nearTheMost.balance() + nearTheMost.totalBet(), kMost);
    nearTheMost.credit(10);
    EXPECT_EQ(nearTheMost.roundStartBalance(), kMost);
    expectConsistent(nearTheMost);
}

// A long run of random edits: after each one the invariants hold and the player's chips (in
// hand and on the table) are exactly what was credited.
TEST(TableBetsTest, RandomSessionKeepsEveryChip) {
    for (int whichPhase = 1; whichPhase <= 5; ++whichPhase) {
        SCOPED_TRACE(whichPhase);
        // A fixed seed for each table, so a failure can be repeated with the same build; the
        // distributions may draw other numbers with another standard library.
        std::mt19937 random(1234u + static_cast<unsigned>(whichPhase));
        // The two low tables start with 3,000 so that both refusals come up: table 1 stops at its
        // limit of 500, while table 2, with a limit of 5,000, at first stops at the balance. The
        // higher tables need money for chips of up to 10,000,000.
        const uint64_t start = whichPhase <= 2 ? 3000 : 40'000'000;
        TableBets bets(shippedLayout(), whichPhase, start);
        // Kept outside `TableBets`. Its own round start balance could drift together with the
        // balance and still satisfy `expectConsistent`; this sum would show it.
        uint64_t credited = start;
        // The draws of 1 to 5 added to this give the table's own chips, 1 to 5 on table 1 and 8 to
        // 12 on tables 4 and 5.
        const int offset = std::max(chipOffset(whichPhase), 0);
        for (int step = 0; step < 4000; ++step) {
            // Out of 100 draws about 60 place a chip, 20 undo, 8 double, 5 clear and 7 credit, so
            // bets pile up between two clears and the limits are reached.
            const int action = std::uniform_int_distribution<int>(0, 99)(random);
            if (action < 60) {
                const int spot = std::uniform_int_distribution<int>(1, 189)(random);
                const int chip = offset + std::uniform_int_distribution<int>(1, 5)(random);
                const uint64_t before = bets.totalBet();
                const BetRefusal refusal = bets.place(spot, chip);
                ASSERT_EQ(bets.totalBet(),
                          refusal == BetRefusal::None ? before + chipValue(chip) : before);
            } else if (action < 80) {
                const uint64_t before = bets.balance();
                const TableBets::UndoResult undone = bets.undo();
                // This also covers an undo with nothing to take back, whose value must then be 0.
                ASSERT_EQ(bets.balance(), before + undone.value);
            } else if (action < 88) {
                // The answer is not checked, since a refusal is as good as a success here; the
                // checks after the step hold for both.
                bets.doubleBets();
            } else if (action < 93) {
                const uint64_t before = bets.balance();
                const uint64_t refund = bets.clearWithRefund();
                ASSERT_EQ(bets.balance(), before + refund);
            } else {
                const uint64_t chips = std::uniform_int_distribution<uint64_t>(0, 500)(random);
                bets.credit(chips);
                credited += chips;
            }
            expectConsistent(bets);
            ASSERT_EQ(bets.balance() + bets.totalBet(), credited);
        }
    }
}

} // namespace
