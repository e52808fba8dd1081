/*
 * Checks the popup shown after a reward video. It is built once, hidden, and showMode() then fills
 * and opens it for one of three views: chips rewarded, time reduced or waiting, and allowance
 * refilled. The views share the same nodes, so many tests go through one view first to see that
 * the next one resets what it left. The last tests send real touches and run button animations,
 * where scale decides both what is seen and what can be pressed.
 */
#include "rewards/reward_done_popup.h"

#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/actions.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"
#include "layout/axis_factors.h"
#include "layout/screen_adaptation.h"
#include "tests/rewards/rewards_fixture.h"

namespace {

// Builds the popup on the fixture's screen with a balance of 2000, a reward of 200 and 7 videos
// left, and collects the tags of the pressed buttons in order.
class RewardDonePopupTest : public rewards_test::RewardsTest {
protected:
    RewardDonePopupTest() {
        popup.emplace(*screen, engine::Vec2{0, 0}, RewardDoneView{"2000", 200, 7});
        popup->onButton = [this](int tag, engine::MenuItem&) { pressedTags.push_back(tag); };
    }

    // Optional because it can only be built in the constructor's body, from the screen the base
    // class provides. As a member of the derived class it is destroyed before the base's members.
    std::optional<RewardDonePopup> popup;
    std::vector<int> pressedTags;
};

TEST_F(RewardDonePopupTest, BuiltHiddenOnTheScreen) {
    EXPECT_FALSE(popup->isOpen());
    // Hidden means scale 0 here, not invisible: the nodes stay on the screen and only their scale
    // changes.
    EXPECT_EQ(popup->rewardPopup->scale(), 0);
    EXPECT_EQ(popup->rewardDim->scale(), 0);
    EXPECT_EQ(popup->rewardPopup->parent(), screen);
    EXPECT_EQ(screen->childByTag(12), popup->rewardPopup);
    EXPECT_EQ(popup->rewardPopup->zOrder(), 5000);
    EXPECT_EQ(popup->rewardDim->parent(), screen);
    // The dimming layer is a sibling one step below the popup, so it covers the screen but not the
    // popup. It therefore has to be shown and hidden separately.
    EXPECT_EQ(popup->rewardDim->zOrder(), 4999);
    EXPECT_EQ(popup->rewardDim->fill(), (engine::Color4{0, 0, 0, 170}));

    EXPECT_EQ(popup->watchAgainItem->tag(), 101);
    EXPECT_EQ(popup->closeItem->tag(), 102);
    EXPECT_EQ(popup->reduceTimeItem->tag(), 103);
    for (engine::MenuItem* item :
         {popup->watchAgainItem, popup->closeItem, popup->reduceTimeItem}) {
        EXPECT_EQ(item->parent(), popup->menu);
        EXPECT_EQ(item->shownImageOpacity(), 240);
    }
    // The two buttons share one place; the scales of 1 and 0 decide which of them is there.
    EXPECT_EQ(popup->watchAgainItem->position(), popup->reduceTimeItem->position());
    EXPECT_EQ(popup->closeItem->position(), (engine::Vec2{587, 754}));
    EXPECT_EQ(popup->watchAgainItem->scale(), 1);
    EXPECT_EQ(popup->reduceTimeItem->scale(), 0);

    EXPECT_EQ(popup->rewardBalanceLabel->text(), "2000");
    // Anchored at its left edge, so a longer balance grows to the right only.
    EXPECT_EQ(popup->rewardBalanceLabel->anchorPoint(), (engine::Vec2{0, 0.5f}));
    EXPECT_EQ(popup->rewardCaption->text(), "200 COINS\nRewarded");
    EXPECT_EQ(popup->rewardCaption->position(), (engine::Vec2{250, 670}));
    EXPECT_EQ(popup->watchAgainLabel->text(), "Get 200 Coins");
    EXPECT_EQ(popup->rewardChancesLabel->text(), "7");
    EXPECT_FALSE(popup->coinBox->isVisible());
    EXPECT_EQ(popup->coinBox->position(), (engine::Vec2{320, 670}));
    EXPECT_EQ(popup->timeButton->position(), (engine::Vec2{320, 550}));
    // As a child of the button the text moves and hides together with it.
    EXPECT_EQ(popup->nextVideoLabel->parent(), popup->timeButton);
    EXPECT_EQ(popup->rewardCoin->image(), "EarnCoin_Coin.png");
    EXPECT_FLOAT_EQ(popup->rewardCoin->scale(), 0.8f);
    EXPECT_EQ(popup->rewardLight->image(), "EarnCoin_Light.png");
    EXPECT_FLOAT_EQ(popup->rewardLight->scale(), 0.8f);
}

TEST_F(RewardDonePopupTest, HiddenPopupTakesNoTouches) {
    // The button keeps its own scale of 1, but the popup around it has scale 0, which leaves
    // nothing to hit.
    tap(worldCentre(*popup->closeItem));
    EXPECT_TRUE(pressedTags.empty());
}

TEST_F(RewardDonePopupTest, ShowAndHideMoveTheDimmingLayerWithThePopup) {
    popup->show();
    EXPECT_TRUE(popup->isOpen());
    EXPECT_EQ(popup->rewardDim->scale(), 1);
    popup->hide();
    EXPECT_FALSE(popup->isOpen());
    EXPECT_EQ(popup->rewardDim->scale(), 0);
}

TEST_F(RewardDonePopupTest, BalanceIsFittedToOneHundredFiftyUnits) {
    popup->showMode(RewardDonePopup::ChipsRewarded, {"1234567", 200, 3});
    const engine::Label* label = popup->rewardBalanceLabel;
    // The unscaled text must be wider than the limit, or the fitting below would not be tested.
    ASSERT_GT(label->contentSize().width, 150);
    EXPECT_FLOAT_EQ(label->contentSize().width * label->scale(), 150);

    // A short text after a long one: the scale must return to 1, neither staying small nor
    // stretching the text to 150.
    popup->showMode(RewardDonePopup::AllowanceRefilled, {"25", 200, 7});
    EXPECT_EQ(label->text(), "25");
    EXPECT_EQ(label->scale(), 1);
}

TEST_F(RewardDonePopupTest, ChipsRewardedWithVideosLeft) {
    popup->showMode(RewardDonePopup::ChipsRewarded, {"2200", 200, 6});
    EXPECT_TRUE(popup->isOpen());
    EXPECT_EQ(popup->rewardDim->scale(), 1);
    EXPECT_EQ(popup->rewardBalanceLabel->text(), "2200");
    EXPECT_EQ(popup->rewardCaption->text(), "200 COINS\nRewarded");
    // With videos left the caption sits at 640; once the allowance is used up it sits at 670, and
    // the coin moves up by 50 as well.
    EXPECT_EQ(popup->rewardCaption->position(), (engine::Vec2{250, 640}));
    EXPECT_EQ(popup->rewardChancesLabel->text(), "6");
    EXPECT_EQ(popup->watchAgainLabel->text(), "Get 200 Coins");
    EXPECT_TRUE(popup->rewardCoin->isVisible());
    EXPECT_TRUE(popup->rewardLight->isVisible());
    EXPECT_TRUE(popup->rewardCaption->isVisible());
    EXPECT_FALSE(popup->coinBox->isVisible());
    // No waiting time is shown while there are videos left.
    EXPECT_FALSE(popup->timeButton->isVisible());
    EXPECT_EQ(popup->watchAgainItem->scale(), 1);
    EXPECT_EQ(popup->reduceTimeItem->scale(), 0);
    EXPECT_EQ(popup->rewardCoin->position(), (engine::Vec2{484, 627}));
    EXPECT_FLOAT_EQ(popup->rewardCoin->scale(), 1);
}

TEST_F(RewardDonePopupTest, ChipsRewardedByTheLastVideoOfTheAllowance) {
    // An allowance of 0 is what switches the layout: the mode is the same as in the test above.
    popup->showMode(RewardDonePopup::ChipsRewarded, {"2200", 200, 0});
    EXPECT_EQ(popup->rewardCaption->text(), "200 COINS\nRewarded");
    EXPECT_EQ(popup->rewardCaption->position(), (engine::Vec2{250, 670}));
    // The buttons swap by scale: watching again gives way to reducing the time.
    EXPECT_EQ(popup->watchAgainItem->scale(), 0);
    EXPECT_EQ(popup->reduceTimeItem->scale(), 1);
    EXPECT_TRUE(popup->timeButton->isVisible());
    EXPECT_EQ(popup->rewardCoin->position(), (engine::Vec2{484, 677}));
    EXPECT_FLOAT_EQ(popup->rewardCoin->scale(), 0.8f);
}

TEST_F(RewardDonePopupTest, CoinScaleFollowsTheMeanAxisFactor) {
    // Published before showMode(), which works the coin's scale out from the current factors. The
    // popup itself was built under the earlier ones.
    publishScreenAdaptation(adaptScreen({1136, 640}));
    popup->showMode(RewardDonePopup::ChipsRewarded, {"2200", 200, 2});
    EXPECT_FLOAT_EQ(popup->rewardCoin->scale(), meanAxisFactor());
    popup->showMode(RewardDonePopup::ChipsRewarded, {"2400", 200, 0});
    EXPECT_FLOAT_EQ(popup->rewardCoin->scale(), 0.8f * meanAxisFactor());
}

// The panel is opaque: the light turns beside it in the popup, drawn after it and before the
// coin, wherever the coin is placed.
TEST_F(RewardDonePopupTest, TheLightTurnsOverThePanelBehindTheCoin) {
    // One allowance for each of the two coin places, 627 and 677 high, since the light has to
    // follow the coin to both.
    for (int allowance : {6, 0}) {
        SCOPED_TRACE(allowance);
        popup->showMode(RewardDonePopup::ChipsRewarded, {"2200", 200, allowance});
        const engine::Node* light = popup->rewardLight;
        ASSERT_EQ(light->parent(), popup->rewardPopup);
        EXPECT_GE(light->zOrder(), 0);
        EXPECT_EQ(light->position(), popup->rewardCoin->position());
        const auto& siblings = popup->rewardPopup->children();
        // Gives the place among the popup's children, or the number of children if the node is not
        // there; the assertion on the upper bound rules that case out for the light.
        const auto indexOf = [&](const engine::Node* node) {
            for (std::size_t i = 0; i < siblings.size(); ++i)
                if (siblings[i].get() == node)
                    return i;
            return siblings.size();
        };
        const std::size_t lightAt = indexOf(light);
        // The light needs a neighbour before it, as the panel is read at lightAt - 1.
        ASSERT_GT(lightAt, 0u);
        ASSERT_LT(lightAt, siblings.size());
        const auto* panel = dynamic_cast<const engine::Sprite*>(siblings[lightAt - 1].get());
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->image(), "EarnCoin_Popup.png") << "drawn just after the panel";
        EXPECT_LT(lightAt, indexOf(popup->rewardCoin));
    }
}

TEST_F(RewardDonePopupTest, TimeReducedShowsTheCaptionAndKeepsTheBalance) {
    // Leaves a balance of 2200 and a visible time button behind, which the next view must keep.
    popup->showMode(RewardDonePopup::ChipsRewarded, {"2200", 200, 0});
    popup->hide();
    // This choice is made before showMode(): false gives the caption, true the box with the video
    // text.
    popup->showCoinBox(false);
    // The balance of 9999 is passed only to show that this view ignores it.
    popup->showMode(RewardDonePopup::TimeReducedOrWaiting, {"9999", 0, 0});
    EXPECT_TRUE(popup->isOpen());
    EXPECT_EQ(popup->rewardCaption->text(), "1 Hour\nReduced!");
    EXPECT_EQ(popup->rewardCaption->position(), (engine::Vec2{320, 670}));
    EXPECT_TRUE(popup->rewardCaption->isVisible());
    EXPECT_FALSE(popup->coinBox->isVisible());
    EXPECT_FALSE(popup->rewardCoin->isVisible());
    EXPECT_FALSE(popup->rewardLight->isVisible());
    EXPECT_EQ(popup->reduceTimeItem->scale(), 1);
    EXPECT_EQ(popup->rewardBalanceLabel->text(), "2200"); // not refreshed in this view
    EXPECT_TRUE(popup->timeButton->isVisible());          // as the caller left it
}

TEST_F(RewardDonePopupTest, WaitingViewShowsTheVideoBoxInsteadOfTheCaption) {
    // The same mode as in the test above; only this flag turns the reduced view into the waiting
    // one.
    popup->showCoinBox(true);
    popup->showMode(RewardDonePopup::TimeReducedOrWaiting, {"2000", 0, 0});
    EXPECT_TRUE(popup->coinBox->isVisible());
    EXPECT_FALSE(popup->rewardCaption->isVisible());
    EXPECT_EQ(popup->watchAgainItem->scale(), 0);
    EXPECT_EQ(popup->reduceTimeItem->scale(), 1);
}

TEST_F(RewardDonePopupTest, AllowanceRefilled) {
    // Starts from the opposite state: the box asked for, no videos left, coin and light visible.
    // Each of these has to be undone by the refilled view.
    popup->showCoinBox(true);
    popup->showMode(RewardDonePopup::ChipsRewarded, {"2200", 200, 0});
    popup->showMode(RewardDonePopup::AllowanceRefilled, {"2200", 150, 7});
    EXPECT_EQ(popup->rewardChancesLabel->text(), "7");
    // The amount comes from the new view data, not from the 200 shown before.
    EXPECT_EQ(popup->watchAgainLabel->text(), "Get 150 Coins");
    EXPECT_EQ(popup->rewardCaption->text(), "1 Hour\nReduced!");
    EXPECT_EQ(popup->rewardCaption->position(), (engine::Vec2{320, 670}));
    EXPECT_TRUE(popup->rewardCaption->isVisible());
    // Unlike the waiting view, this one does not follow the showCoinBox() choice.
    EXPECT_FALSE(popup->coinBox->isVisible());
    EXPECT_FALSE(popup->rewardCoin->isVisible());
    EXPECT_FALSE(popup->rewardLight->isVisible());
    EXPECT_FALSE(popup->timeButton->isVisible());
    EXPECT_EQ(popup->watchAgainItem->scale(), 1);
    EXPECT_EQ(popup->reduceTimeItem->scale(), 0);
}

TEST_F(RewardDonePopupTest, UnknownModeLeavesThePopupClosed) {
    // A mode that showMode() does not know must not open the popup with whatever the nodes held
    // before.
    popup->showMode(4, {"1", 1, 1});
    EXPECT_FALSE(popup->isOpen());
}

TEST_F(RewardDonePopupTest, NextVideoTimeOnTheTimeButton) {
    popup->setNextVideoTime("02:59:59");
    EXPECT_EQ(popup->nextVideoLabel->text(), "Next Video : 02:59:59");
    // However long the wait, the text stays on its button.
    for (const char* remaining : {"02:59:59", "242:59:58"}) {
        popup->setNextVideoTime(remaining);
        // The label is a child of the button, so its box is measured from the button's left edge:
        // 0 and the button's width are the limits.
        const engine::Rect text = popup->nextVideoLabel->boundingBox(); // the button's space
        EXPECT_GT(text.minX(), 0) << remaining;
        EXPECT_LT(text.maxX(), popup->timeButton->contentSize().width) << remaining;
    }
}

TEST_F(RewardDonePopupTest, ButtonsReportTheirTagsThroughRealTouches) {
    popup->showMode(RewardDonePopup::ChipsRewarded, {"2200", 200, 3});
    tap(worldCentre(*popup->watchAgainItem));
    // The close button only reports its tag. The popup stays open, and closing it is left to the
    // receiver.
    tap(worldCentre(*popup->closeItem));
    // With the allowance used up the reduce-time button takes the same place.
    popup->showMode(RewardDonePopup::ChipsRewarded, {"2400", 200, 0});
    // The hidden watch-again button lies at the same point; had it taken the touch, the last tag
    // would be 101.
    tap(worldCentre(*popup->reduceTimeItem));
    EXPECT_EQ(pressedTags, (std::vector<int>{101, 102, 103}));
}

TEST_F(RewardDonePopupTest, PressedButtonDimsUntilReleased) {
    popup->show();
    const engine::Vec2 point = worldCentre(*popup->closeItem);
    // Began and ended are sent separately, as the dimmed state exists only between them. Both use
    // the same touch id and point.
    t.engine->input().touchBegan(1, point);
    EXPECT_EQ(popup->closeItem->shownImageOpacity(), 150);
    t.engine->input().touchEnded(1, point);
    // Back to the resting opacity of 240, which the button had when it was built.
    EXPECT_EQ(popup->closeItem->shownImageOpacity(), 240);
}

TEST_F(RewardDonePopupTest, ButtonStillBouncingIgnoresTheTap) {
    popup->show();
    // A bounce of 0.4 s, or 24 frames, that ends at full scale again.
    popup->closeItem->runAction(
        engine::sequence(engine::scaleTo(0.2f, 0.93f), engine::scaleTo(0.2f, 1.0f)));
    // One frame in, the bounce is under way and the tap must be dropped.
    t.step(1);
    tap(worldCentre(*popup->closeItem));
    EXPECT_TRUE(pressedTags.empty());
    // 31 frames in all, past the end of the bounce.
    t.step(30);
    tap(worldCentre(*popup->closeItem));
    // One tag only: the first tap was dropped, not kept for later.
    EXPECT_EQ(pressedTags, std::vector<int>{102});
}

TEST_F(RewardDonePopupTest, BounceOfTheHiddenButtonDoesNotBringItBack) {
    popup->showMode(RewardDonePopup::ChipsRewarded, {"2200", 200, 0});
    // Left alone, this bounce would end by setting the scale to 1.
    popup->reduceTimeItem->runAction(
        engine::sequence(engine::scaleTo(0.2f, 0.93f), engine::scaleTo(0.2f, 1.0f)));
    t.step(2);
    // The button is hidden in the middle of its bounce, so the view must also stop the running
    // action, not just set the scale to 0.
    popup->showMode(RewardDonePopup::AllowanceRefilled, {"2200", 200, 7});
    // Well past the 24 frames of the bounce, so a surviving action would have brought the button
    // back by now.
    t.step(30);
    EXPECT_EQ(popup->reduceTimeItem->scale(), 0);
    EXPECT_EQ(popup->watchAgainItem->scale(), 1);
}

TEST_F(RewardDonePopupTest, PopupFollowsItsContainer) {
    // Clears the fixture's own popup off the screen, so that only the shifted one is there. The
    // fixture's popup must not be used after this.
    rewards_test::RewardsTest::screen->removeAllChildren();
    RewardDonePopup shifted(*screen, {0, 72}, {"1", 200, 7});
    EXPECT_EQ(shifted.rewardPopup->position(), (engine::Vec2{0, 72}));
    shifted.show();
    // The button keeps its place in the popup and the container adds its shift: 754 + 72 = 826,
    // with x unchanged.
    EXPECT_EQ(worldCentre(*shifted.closeItem), (engine::Vec2{587, 754 + 72}));
}

} // namespace
