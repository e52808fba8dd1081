// The table's HUD on its own: the three boxes and their delayed changes.
#include <gtest/gtest.h>

#include "engine/scene/label.h"
#include "table/table_hud.h"
#include "tests/support/widget_bed.h"

namespace {

using widget_tests::WidgetBed;

TEST(TableHudTest, TheBoxesStartAtZeroAndShowBalanceAndBet) {
    WidgetBed bed;
    TableHud hud;
    hud.build(bed.gameLayer());
    EXPECT_EQ(hud.balance().text(), "0");
    EXPECT_EQ(hud.totalBet().text(), "0");
    EXPECT_EQ(hud.lastWin().text(), "0");

    hud.showBalanceAndBet(2147483647ULL, 250);
    EXPECT_EQ(hud.balance().text(), "2,147,483,647");
    EXPECT_EQ(hud.totalBet().text(), "250");
    hud.showTotalBet(0);
    EXPECT_EQ(hud.totalBet().text(), "0");
    EXPECT_EQ(hud.balance().text(), "2,147,483,647");
}

// Ten digits and their separators fit under a box 168 wide; short amounts keep their size.
TEST(TableHudTest, LongAmountsAreDrawnSmallerToFitTheirBox) {
    WidgetBed bed;
    TableHud hud;
    hud.build(bed.gameLayer());
    hud.showBalanceAndBet(2147483647ULL, 1000);
    const engine::Label& balance = hud.balance();
    EXPECT_LE(balance.contentSize().width * balance.scale(), 156.0f);
    EXPECT_LT(balance.scale(), 1.0f);
    EXPECT_EQ(hud.totalBet().scale(), 1.0f);
    hud.showBalanceAndBet(500, 0);
    EXPECT_EQ(hud.balance().scale(), 1.0f);
}

TEST(TableHudTest, TheBalanceChangesOnlyOnceTheWinHasFlownAndTheLatestCountWins) {
    WidgetBed bed;
    TableHud hud;
    hud.build(bed.gameLayer());
    hud.showBalanceAndBet(100, 0);
    uint64_t balance = 150;
    hud.showBalanceAfter(1.0f, [&balance] { return balance; });
    bed.seconds(0.5f);
    EXPECT_EQ(hud.balance().text(), "100");
    // A second win before the first count replaces it.
    balance = 200;
    hud.showBalanceAfter(1.0f, [&balance] { return balance; });
    bed.seconds(0.75f);
    EXPECT_EQ(hud.balance().text(), "100");
    // A reward credited meanwhile counts too: the box shows the balance when it changes.
    balance = 1400;
    bed.seconds(0.5f);
    EXPECT_EQ(hud.balance().text(), "1,400");
}

TEST(TableHudTest, TheLastWinShowsForThreeSecondsThenZero) {
    WidgetBed bed;
    TableHud hud;
    hud.build(bed.gameLayer());
    hud.showLastWinForAWhile(350);
    EXPECT_EQ(hud.lastWin().text(), "350");
    bed.seconds(2.9f);
    EXPECT_EQ(hud.lastWin().text(), "350");
    hud.showLastWinForAWhile(70); // a new win starts the three seconds again
    bed.seconds(2.9f);
    EXPECT_EQ(hud.lastWin().text(), "70");
    bed.seconds(0.2f);
    EXPECT_EQ(hud.lastWin().text(), "0");
}

} // namespace
