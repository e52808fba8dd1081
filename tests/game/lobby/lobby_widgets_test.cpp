// The lobby's parts on their own: the table carousel with its arrows, the totals, the daily-wheel
// button with its countdown and the rewarded-video button.
#include <gtest/gtest.h>

#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/system/random_source.h"
#include "layout/button_looks.h"
#include "layout/design_space.h"
#include "layout/lobby_layout.h"
#include "lobby/level_screen_carousel.h"
#include "lobby/level_screen_nodes.h"
#include "lobby/level_screen_totals.h"
#include "lobby/level_screen_video_button.h"
#include "lobby/level_screen_wheel_button.h"
#include "tests/support/widget_bed.h"

namespace {

using widget_tests::WidgetBed;

// Taken from the bounding box and not from the position, so the point is the middle of the sprite
// whatever its anchor is.
engine::Vec2 centreOf(const engine::Sprite& sprite) {
    const engine::Rect box = sprite.boundingBox();
    return {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
}

// The carousel is told which table to show and does not count by itself; the arrow only decides
// which of the two calls is used. Whether an arrow can be hit follows from the table shown.
TEST(TableCarouselTest, TheArrowsWalkTheFiveTablesAndDimAtEitherEnd) {
    WidgetBed bed;
    TableCarousel carousel;
    carousel.build(bed.gameLayer());
    // Both points are taken once, at table 1, and reused for the whole walk, so the test also
    // relies on the arrows staying in place.
    const engine::Vec2 next = centreOf(carousel.nextButton());
    const engine::Vec2 previous = centreOf(carousel.previousButton());
    EXPECT_EQ(carousel.shownTable(), 1);
    EXPECT_TRUE(carousel.nextHit(next));
    EXPECT_FALSE(carousel.previousHit(previous)) << "no table before the first";
    // The hit areas must not overlap, or one touch could count for both arrows.
    EXPECT_FALSE(carousel.nextHit(previous));

    // Going up, the previous arrow works from table 2 on, and the next arrow stops answering at 5,
    // where table < 5 becomes false.
    for (int table = 2; table <= 5; ++table) {
        carousel.showAfterNext(table);
        EXPECT_EQ(carousel.shownTable(), table);
        EXPECT_TRUE(carousel.previousHit(previous)) << table;
        EXPECT_EQ(carousel.nextHit(next), table < 5) << table;
    }
    // Going back starts at 4, since 5 is already shown. The next arrow must come alive again on
    // the first step, and the previous one goes dead at table 1.
    for (int table = 4; table >= 1; --table) {
        carousel.showAfterPrevious(table);
        EXPECT_EQ(carousel.shownTable(), table);
        EXPECT_TRUE(carousel.nextHit(next)) << table;
        EXPECT_EQ(carousel.previousHit(previous), table > 1) << table;
    }
    // The walk has ended on table 1, so the look has to agree with the hit test: next is bright
    // and previous is dimmed.
    EXPECT_EQ(carousel.nextButton().opacity(), button_looks::kEnabled);
    EXPECT_EQ(carousel.previousButton().opacity(), button_looks::kDimmed);
}

// build() takes the amounts in the order biggest win, last win, balance. Thousands are separated
// by commas, so 9000 reads "9,000" while 250 stays as it is.
TEST(LobbyTotalsTest, TheTotalsShowWhatTheyAreGivenAndTheBalanceFollows) {
    WidgetBed bed;
    LobbyTotals totals;
    totals.build(bed.gameLayer(), 9000, 250, 1500);
    EXPECT_EQ(totals.biggestWin().text(), "9,000");
    EXPECT_EQ(totals.lastWin().text(), "250");
    EXPECT_EQ(totals.balance().text(), "1,500");
    totals.showBalance(1750);
    EXPECT_EQ(totals.balance().text(), "1,750");
    // showBalance() may change only its own label; the last win has to keep its text.
    EXPECT_EQ(totals.lastWin().text(), "250");
    // The three numbers sit left to right: biggest win, last win, net worth.
    EXPECT_LT(totals.biggestWin().position().x, totals.lastWin().position().x);
    EXPECT_LT(totals.lastWin().position().x, totals.balance().position().x);
}

// Ten digits and their separators are drawn smaller to stay on the plate; short totals keep
// their size, and a balance that shrinks again grows back.
TEST(LobbyTotalsTest, LongTotalsAreDrawnSmallerToStayOnTheirPlates) {
    WidgetBed bed;
    LobbyTotals totals;
    // 2,147,483,647 is the largest signed 32-bit number and takes thirteen characters with its
    // commas.
    totals.build(bed.gameLayer(), 2147483647, 1234567890, 2147483647);
    // The plate's width is given in design units, so it is scaled by the mean axis factor before
    // it is compared with a drawn width.
    const float widest = lobby_layout::kTotalTextWidth * design::meanAxisFactor();
    for (const engine::Label* label :
         {&totals.biggestWin(), &totals.lastWin(), &totals.balance()}) {
        EXPECT_LT(label->scale(), 1.0f) << label->text();
        // The content size does not include the label's scale, so the drawn width is the product
        // of the two. The 0.01 allows for float rounding.
        EXPECT_LE(label->contentSize().width * label->scale(), widest + 0.01f) << label->text();
    }
    EXPECT_EQ(totals.lastWin().text(), "1,234,567,890");
    totals.showBalance(500);
    EXPECT_EQ(totals.balance().text(), "500");
    // The scale has to be worked out anew for each text. If it were only ever reduced, "500" would
    // stay as small as the ten-digit number before it.
    EXPECT_EQ(totals.balance().scale(), 1.0f);
    totals.showBalance(-20);
    EXPECT_EQ(totals.balance().text(), "-20") << "a damaged store's value keeps its sign";
}

// showCountdown() sets the text and reveals the panel in one call. setCountdownShown(false) only
// hides it, so the last text is still there afterwards.
TEST(DailyWheelButtonTest, TheCountdownPanelStartsHiddenAndShowsTheTimeLeft) {
    WidgetBed bed;
    DailyWheelButton button;
    button.build(bed.gameLayer());
    EXPECT_FALSE(button.isCountdownShown());
    button.showCountdown("05:59:59");
    EXPECT_TRUE(button.isCountdownShown());
    EXPECT_EQ(button.countdown().text(), "05:59:59");
    button.setCountdownShown(false);
    EXPECT_FALSE(button.isCountdownShown());
    EXPECT_EQ(button.countdown().text(), "05:59:59");
}

// The source is copied before build(), and the copy is then moved on by three draws. If both give
// the same next number, build() took exactly three; one draw more or less would shift every later
// random result of the game for a given seed.
TEST(DailyWheelButtonTest, ItsTurnTakesThreeDrawsFromTheGamesRandomSource) {
    WidgetBed bed;
    engine::RandomSource copy = bed.engine().random();
    DailyWheelButton button;
    button.build(bed.gameLayer());
    for (int draw = 0; draw < 3; ++draw) {
        copy.unitFloat();
    }
    EXPECT_EQ(copy.next32(), bed.engine().random().next32());
}

// (576, 168) lies on the button near the lower right of the design, and (320, 568) is the middle
// of the 640 x 1136 design, well away from it.
TEST(DailyWheelButtonTest, OnlyTheButtonItselfIsHit) {
    WidgetBed bed;
    DailyWheelButton button;
    button.build(bed.gameLayer());
    const engine::Vec2 centre = design::onExtendedView(576, 168);
    EXPECT_TRUE(button.hit(centre));
    EXPECT_FALSE(button.hit(design::onExtendedView(320, 568)));
}

// The panel's label serves two purposes: it starts with the reward as "+ 500" and is later
// overwritten by a countdown. The badge with the remaining videos is updated separately, so
// neither call may disturb the other.
TEST(VideoRewardButtonTest, ThePanelAndTheBadgeShowTheRewardAndTheVideosLeft) {
    WidgetBed bed;
    VideoRewardButton button;
    button.build(bed.gameLayer(), 500, 4);
    EXPECT_EQ(button.panelText().text(), "+ 500");
    EXPECT_EQ(button.chances().text(), "4");
    button.showChances(3);
    button.showPanelText("00:59");
    EXPECT_EQ(button.chances().text(), "3");
    EXPECT_EQ(button.panelText().text(), "00:59");
    EXPECT_TRUE(button.hit(design::onExtendedView(64, 164)));
    EXPECT_FALSE(button.hit(design::onExtendedView(320, 568)));
}

// A countdown shrinks to the panel's part left of the badge: no digit under the badge.
TEST(VideoRewardButtonTest, TheCountdownFitsThePanelBesideTheBadge) {
    WidgetBed bed;
    VideoRewardButton button;
    button.build(bed.gameLayer(), 200, 0);
    // The texts grow from a short reward to a countdown with three hour digits, the widest one
    // tried here. The same label is reused, so each text must be fitted afresh.
    for (const char* text : {"+ 200", "02:59:59", "242:59:58"}) {
        button.showPanelText(text);
        // The label and the badge hang under different parents, so their boxes can only be
        // compared in world coordinates.
        const engine::Rect shown = button.panelText().worldBoundingBox();
        const engine::Rect panel = button.panelText().parent()->worldBoundingBox();
        const engine::Rect badge = button.chances().parent()->worldBoundingBox();
        EXPECT_GE(shown.minX(), panel.minX()) << text;
        EXPECT_LE(shown.maxX(), badge.minX()) << text;
    }
}

} // namespace
