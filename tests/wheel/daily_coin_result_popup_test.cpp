// The daily wheel's result popup on its own: the prize or the video box, the extra-spin button by
// prize and videos left, the countdown, and its buttons' tags.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/label.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"
#include "tests/support/widget_bed.h"
#include "wheel/daily_coin_result_popup.h"

namespace {

using widget_tests::WidgetBed;

// Builds the popup on a bare layer and checks what each call to show leaves on screen. The
// arguments are whether the spin gave a prize, its amount and the videos left; together they pick
// the texts, the visible parts and the state of the extra-spin button. Most parts are hidden by a
// scale of 0 rather than removed, so several tests call show repeatedly on one popup to prove that
// nothing stays from the call before.
constexpr int kExtraSpinTag = 103;
constexpr int kCloseTag = 102;

class DailyResultPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Taps arrive as the tags handed in here, so the popup needs no knowledge of the screen
        // that owns it.
        popup.build(bed.gameLayer(), kExtraSpinTag, kCloseTag,
                    [this](engine::MenuItem& item) { tapped.push_back(item.tag()); });
    }

    // Declared before the popup so that the engine and its layer exist first and are destroyed
    // last.
    WidgetBed bed;
    DailyResultPopup popup;
    std::vector<int> tapped;
};

TEST_F(DailyResultPopupTest, ItIsBuiltHiddenAndHidesAgain) {
    EXPECT_FALSE(popup.isShown());
    popup.show(true, 500, 1);
    EXPECT_TRUE(popup.isShown());
    popup.hide();
    EXPECT_FALSE(popup.isShown());
}

TEST_F(DailyResultPopupTest, APrizeShowsTheCoinAndTheWinAndNoPrizeShowsTheVideoBox) {
    popup.show(true, 5000, 2);
    EXPECT_EQ(popup.wonLabel().text(), "YOU WON ! \n5000 \nCoins");
    EXPECT_FLOAT_EQ(popup.coin().scale(), 1);
    EXPECT_FLOAT_EQ(popup.wonLabel().scale(), 1);
    EXPECT_FLOAT_EQ(popup.videoBox().scale(), 0);

    // The same popup again: this call has to hide the coin and the win text the first one showed.
    popup.show(false, 0, 2);
    EXPECT_FLOAT_EQ(popup.coin().scale(), 0);
    EXPECT_FLOAT_EQ(popup.wonLabel().scale(), 0);
    EXPECT_FLOAT_EQ(popup.videoBox().scale(), 1);
}

TEST_F(DailyResultPopupTest, TheExtraSpinButtonFollowsThePrizeAndTheVideosLeft) {
    struct Case {
        bool withPrize;
        int videosLeft;
        const char* image;
        bool enabled;
        bool shown;
    };
    // With no videos left the button is disabled in both cases, but it stays visible beside a
    // prize and disappears when there is none.
    const Case cases[] = {
        {true, 3, "EarnCoin_Spin_Again.png", true, true},
        {true, 0, "EarnCoin_Spin_Again.png", false, true},
        {false, 1, "EarnCoin_Get_Spin.png", true, true},
        {false, 0, "EarnCoin_Get_Spin.png", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.withPrize) + " " + std::to_string(c.videosLeft));
        popup.show(c.withPrize, 100, c.videosLeft);
        const engine::MenuItem& button = popup.extraSpinButton();
        EXPECT_EQ(button.normalImage(), c.image);
        EXPECT_EQ(button.selectedImage(), c.image);
        EXPECT_EQ(button.isEnabled(), c.enabled);
        EXPECT_FLOAT_EQ(button.scale(), c.shown ? 1.f : 0.f);
        // The count is updated even when the button is hidden.
        EXPECT_EQ(popup.videosLeftLabel().text(), std::to_string(c.videosLeft));
    }
}

// A segment that pays nothing shows no "YOU WON", no congratulations and no shining coin; its
// caption stands clear above the extra-spin button. A win after it brings them back.
TEST_F(DailyResultPopupTest, NothingWonIsNotCongratulated) {
    // A prize of 0 still counts as a prize for show, so the video box is not the answer here; the
    // amount alone selects the no-win caption.
    popup.show(true, 0, 3);
    EXPECT_EQ(popup.wonLabel().text(), "NO WIN \nTHIS TIME");
    EXPECT_FALSE(popup.congratulations().isVisible());
    EXPECT_FLOAT_EQ(popup.coin().scale(), 0);
    EXPECT_FLOAT_EQ(popup.glow().scale(), 0);
    EXPECT_FLOAT_EQ(popup.wonLabel().scale(), 1);
    const engine::Rect caption = popup.wonLabel().worldBoundingBox();
    // World y grows upwards, so a lower edge at or above the button's upper edge means the two do
    // not overlap.
    EXPECT_GE(caption.minY(), popup.extraSpinButton().worldBoundingBox().maxY());

    popup.show(true, 200, 3);
    EXPECT_EQ(popup.wonLabel().text(), "YOU WON ! \n200 \nCoins");
    EXPECT_TRUE(popup.congratulations().isVisible());
    EXPECT_FLOAT_EQ(popup.coin().scale(), 1);
    // The glow's full size is 0.8, not 1 like the other parts.
    EXPECT_FLOAT_EQ(popup.glow().scale(), 0.8f);
    EXPECT_LE(popup.wonLabel().worldBoundingBox().maxY(), popup.coin().worldBoundingBox().minY());
}

// The win text stands clear of the coin above it and of the extra-spin button below it.
TEST_F(DailyResultPopupTest, TheWinTextStandsBetweenTheCoinAndTheButton) {
    popup.show(true, 5000, 3);
    const engine::Rect text = popup.wonLabel().worldBoundingBox();
    EXPECT_LE(text.maxY(), popup.coin().worldBoundingBox().minY());
    EXPECT_GE(text.minY(), popup.extraSpinButton().worldBoundingBox().maxY());
}

TEST_F(DailyResultPopupTest, TheCountdownShowsWhatItIsGiven) {
    // The text from build, before any countdown has been given.
    EXPECT_EQ(popup.nextSpinLabel().text(), "Next Spin ");
    popup.showCountdown("Next Spin 05:59:59");
    EXPECT_EQ(popup.nextSpinLabel().text(), "Next Spin 05:59:59");
}

TEST_F(DailyResultPopupTest, ItsButtonsCarryTheScreensTags) {
    // One video left keeps the button enabled for the tap.
    popup.show(true, 100, 1);
    const_cast<engine::MenuItem&>(popup.extraSpinButton()).activate();
    EXPECT_EQ(tapped, std::vector<int>{kExtraSpinTag});
}

} // namespace
