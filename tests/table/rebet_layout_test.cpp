// The re-bet layout: its stored text both ways, and a re-bet on the table's rules, with what is
// left off and its one undo step.
#include "table/rebet_layout.h"

#include <gtest/gtest.h>

#include "table/table_bets.h"
#include "table_test_support.h"

namespace {

using table_tests::shippedLayout;

// Each group reads spot:chip*count. Only neighbouring equal placements fold, so 17:1 appears twice
// here, on both sides of 40:3. Merging them would lose the order in which the chips were placed,
// and decoding must give back that exact order.
TEST(RebetLayoutText, RunsOfEqualPlacementsFoldAndUnfold) {
    const std::vector<Placement> placements = {{17, 1}, {17, 1}, {40, 3}, {17, 1}, {189, 12}};
    const std::string text = encodeRebetLayout(placements);
    EXPECT_EQ(text, "17:1*2 40:3*1 17:1*1 189:12*1");
    EXPECT_EQ(decodeRebetLayout(text), placements);
    EXPECT_TRUE(encodeRebetLayout({}).empty());
}

// One bad group voids the whole text. The cases cover a missing count, spots outside 1 to 189,
// chips outside 1 to 12, counts outside 1 to 100000, stray spaces at either end and a comma as
// separator.
TEST(RebetLayoutText, AMalformedTextIsNoLayout) {
    for (const char* text : {"17:1", "0:1*1", "190:1*1", "17:0*1", "17:13*1", "17:1*0", "17:1*1 ",
                             " 17:1*1", "17:1*1,18:1*1", "17:1*-1", "17:1*100001"}) {
        EXPECT_TRUE(decodeRebetLayout(text).empty()) << text;
    }
    // The largest count is still accepted, and it fills the layout to its limit exactly; 100001
    // above is refused.
    EXPECT_EQ(decodeRebetLayout("17:1*100000").size(), kMostRebetPlacements);
}

TEST(RebetOnTheTable, PlacesWhatFitsLeavesOffTheRestAndUndoesAsOneStep) {
    const BetLayout& layout = shippedLayout();
    TableBets bets(layout, 1, 250);
    bets.place(5, 1); // a chip before the re-bet stays its own step
    // A refused placement is skipped and does not end the re-bet: the third 100 would make 310 of
    // 250, but the 10 on spot 18 after it still fits.
    const auto result = bets.rebet({{17, 4}, {17, 4}, {17, 4}, {18, 1}});
    EXPECT_EQ(result.placed, 3u); // 10 + 100 + 100 + 10 of 250; the third 100 would pass it
    EXPECT_EQ(result.leftOff, BetRefusal::RoundStartBalance);
    EXPECT_EQ(bets.totalBet(), 220u);
    EXPECT_EQ(bets.undoStepSize(), 3u);
    // One undo takes back a single placement, so undoing a whole step means calling it
    // undoStepSize times.
    for (int n = 0; n < 3; ++n) {
        bets.undo();
    }
    EXPECT_EQ(bets.totalBet(), 10u);
    EXPECT_EQ(bets.undoStepSize(), 1u);
    EXPECT_EQ(bets.spotStake(5), 10u);

    TableBets limited(layout, 1, 5000);
    // With 5000 to spend, the balance is not what stops these chips, so the reason reported is the
    // table's limit.
    const auto overLimit = limited.rebet({{17, 5}, {18, 5}, {19, 1}});
    EXPECT_EQ(overLimit.placed, 1u);
    EXPECT_EQ(overLimit.leftOff, BetRefusal::TableLimit);
}

TEST(RebetOnTheTable, APlacementAfterTheRebetIsItsOwnStep) {
    TableBets bets(shippedLayout(), 1, 2000);
    bets.rebet({{17, 1}, {18, 1}});
    bets.place(20, 1);
    EXPECT_EQ(bets.undoStepSize(), 1u);
    bets.undo();
    // With the later chip gone, the re-bet is the last step again and keeps its full size.
    EXPECT_EQ(bets.undoStepSize(), 2u);
    // Starting the spin ends the grouping, so the step size falls back to 1, while the placements
    // stay readable in their order.
    bets.startSpin();
    EXPECT_EQ(bets.undoStepSize(), 1u);
    EXPECT_EQ(placementsOf(bets), (std::vector<Placement>{{17, 1}, {18, 1}}));
}

} // namespace
