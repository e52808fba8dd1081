// The round kept from SPIN until it is paid, as the store holds it.
#include "table/staked_round.h"

#include <gtest/gtest.h>

#include "table/table_bets.h"
#include "table_test_support.h"

namespace {

TEST(StakedRoundTest, RoundTripsThroughItsText) {
    TableBets bets(table_tests::shippedLayout(), 2, 5000);
    ASSERT_EQ(bets.place(39, 4), BetRefusal::None); // 100 on red
    ASSERT_EQ(bets.place(70, 3), BetRefusal::None); // 50 on a corner
    // The second 50 on the corner joins the first, so there are two spots, not three, with 100 on
    // each and 200 in all.
    ASSERT_EQ(bets.place(70, 3), BetRefusal::None);
    const StakedRound round{2, bets.totalBet(), 37, stakedSpotsOf(bets)};
    ASSERT_EQ(round.spots.size(), 2u);
    EXPECT_EQ(round.spots[1].stake, 100u);
    EXPECT_EQ(round.spots[0].numbers.size(), 18u);
    const std::string text = encodeStakedRound(round);
    // Searching backwards from position 0 tests the beginning only: table, total and pocket, then
    // the first spot and its stake.
    EXPECT_EQ(text.rfind("2 200 37|39 100 ", 0), 0u) << text;
    EXPECT_EQ(decodeStakedRound(text), round);
}

// Pockets end at 37, spots run from 1 to 189, a stake must be above zero, and a spot has 1 to 18
// numbers; the last text lists 19.
TEST(StakedRoundTest, TextsThatAreNoRoundReadAsNothing) {
    for (const char* text :
         {"", "1 10 17", "1 10 17|", "1 10 38|17 10 17", "1 10 -1|17 10 17", "1 10 17|0 10 17",
          "1 10 17|190 10 17", "1 10 17|17 0 17", "1 10 17|17 10", "1 10 17|17 ten 17",
          "1 10|17 10 17", "1 10 17|17 10 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19"}) {
        EXPECT_FALSE(decodeStakedRound(text)) << text;
    }
}

} // namespace
