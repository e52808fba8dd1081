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

    hud.showBalanceAndBet(12345678901ULL, 250);
    EXPECT_EQ(hud.balance().text(), "12345678901");
    EXPECT_EQ(hud.totalBet().text(), "250");
    hud.showTotalBet("0");
    EXPECT_EQ(hud.totalBet().text(), "0");
    EXPECT_EQ(hud.balance().text(), "12345678901");
}

TEST(TableHudTest, TheBalanceChangesOnlyOnceTheWinHasFlownAndTheLatestCountWins) {
    WidgetBed bed;
    TableHud hud;
    hud.build(bed.gameLayer());
    hud.showBalanceAndBet(100, 0);
    hud.showBalanceAfter(1.0f, "150");
    bed.seconds(0.5f);
    EXPECT_EQ(hud.balance().text(), "100");
    // A second win before the first count replaces it.
    hud.showBalanceAfter(1.0f, "200");
    bed.seconds(0.75f);
    EXPECT_EQ(hud.balance().text(), "100");
    bed.seconds(0.5f);
    EXPECT_EQ(hud.balance().text(), "200");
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
