/*
 * Follows the reward-video flow from the tap that asks for a video to its payment, the wait after
 * the last one and the refill, under the lobby's and the table's rules. LobbyRewardFlowTest has
 * the helpers that bring the flow to a given state, and TableRewardFlowTest reuses them on a
 * table-like screen. A typical case taps through an offer, lets the host report, steps a frame and
 * then compares the store with the popup and the screen's labels. Both sides are checked because
 * the store outlives the screen, while the labels are what the player sees.
 */
#include "ads/ad_network.h"
#include "rewards/reward_video_flow.h"

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/color_layer.h"
#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"
#include "engine/system/activity_log.h"
#include "rewards/loading_panel.h"
#include "rewards/not_enough_chips_popup.h"
#include "tests/rewards/reward_flow_fixture.h"

namespace {

using rewards_test::kHourMs;
using rewards_test::RewardFlowTest;

// Runs under the lobby's rules, the fixture's default. The table's tests inherit these helpers, so
// a helper must not depend on anything only the lobby does.
class LobbyRewardFlowTest : public RewardFlowTest {
protected:
    // The lobby's reward-video button, then the offer's watch button.
    void watchFromVideoButton() {
        stand->flow.Create_Video_popup();
        tapButton(*VideoOfferPopup::find(*stand)->watchButton());
    }
    // The host plays the video to its end: the reward, then the closing.
    void videoWatched() {
        hostSays("rewardAdSuccessCallback");
        hostSays("rewardAdClose");
        // The callbacks only report; the reward is paid when the flow's update runs in this frame.
        t.step(1);
    }
    // The allowance used up and a wait of 3 h started `elapsedMs` ago.
    void waiting(int64_t elapsedMs) {
        setAllowance(0);
        // Started before the clock moves, so the time left is 3 h less elapsedMs: with half an
        // hour elapsed, 2.5 h remain.
        session().bridge().startRewardAdTimer(3);
        clock().advance(elapsedMs);
    }
    // The waiting view, then its reduce-time button, then the offer's watch button.
    void watchReduceTimeVideo() {
        watchFromVideoButton();
        // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
        ASSERT_TRUE(popup().isOpen());
        tap(worldCentre(*popup().reduceTimeItem));
        ASSERT_FALSE(popup().isOpen());
        ASSERT_TRUE(offerShown());
        tapButton(*VideoOfferPopup::find(*stand)->watchButton());
    }
    int hostCallCount(const std::string& method) {
        int count = 0;
        for (const auto& call : t.engine->activity().hostCalls())
            if (call.method == method)
                count += call.count;
        return count;
    }
};

class TableRewardFlowTest : public LobbyRewardFlowTest {
protected:
    // The base constructor has already put a lobby-like screen on; this replaces it and keeps the
    // stored 2000 coins and 7 videos.
    TableRewardFlowTest() { screenOn(kTableRewardRules); }
};

TEST_F(LobbyRewardFlowTest, LastVideoOfTheAllowanceGrantsAndStartsTheWait) {
    // With one video left, watching it brings the allowance to 0, which is what starts the wait.
    setAllowance(1);
    watchFromVideoButton();
    EXPECT_FALSE(offerShown());
    ASSERT_NE(stand->flow.loadingPanel(), nullptr);
    EXPECT_EQ(rewardRequests(), 1);
    EXPECT_EQ(stand->flow.rewardKind, RewardVideoFlow::Chips);

    videoWatched();
    EXPECT_EQ(stand->flow.loadingPanel(), nullptr);
    EXPECT_EQ(storedBalance(), 2200);
    EXPECT_EQ(stand->balance, 2200);
    EXPECT_EQ(storedAllowance(), 0);
    EXPECT_EQ(session().allowances.avalableNoOfChanceToViewVideo, 0);
    EXPECT_EQ(stand->videoChancesLabel, "0");
    // 3 h × 3,600,000 ms, stored as text.
    EXPECT_EQ(session().bridge().GetStringUserDefault("nextRewardAdSeconds"), "10800000");
    // -1 means that no result is pending: the flow has taken the host's report.
    EXPECT_EQ(rewardAdStatus(), -1);

    ASSERT_TRUE(popup().isOpen());
    EXPECT_EQ(popup().rewardCaption->text(), "200 COINS\nRewarded");
    EXPECT_EQ(popup().rewardBalanceLabel->text(), "2200");
    // The popup keeps both buttons and hides one by scaling it to 0; during a wait only the
    // reduce-time button can be used.
    EXPECT_EQ(popup().watchAgainItem->scale(), 0);
    EXPECT_EQ(popup().reduceTimeItem->scale(), 1);
    EXPECT_TRUE(popup().timeButton->isVisible());
    EXPECT_EQ(stand->videoPanelLabel, "03:00:00");
    // The popup's countdown line is written by the flow's update, so it gets another frame.
    t.step(1);
    EXPECT_EQ(popup().nextVideoLabel->text(), "Next Video : 03:00:00");
}

TEST_F(LobbyRewardFlowTest, ChipsVideoWithVideosLeftOffersTheNextOne) {
    watchFromVideoButton();
    videoWatched();
    EXPECT_EQ(storedAllowance(), 6);
    EXPECT_EQ(popup().watchAgainItem->scale(), 1);
    EXPECT_EQ(popup().watchAgainLabel->text(), "Get 200 Coins");
    EXPECT_EQ(popup().rewardChancesLabel->text(), "6");
    EXPECT_EQ(stand->videoPanelLabel, "+ 200");
    // The wait starts only once the allowance is used up; with 6 videos left no countdown may be
    // running.
    EXPECT_EQ(session().bridge().countdowns().nextRewardAdSeconds, 0);

    // Watch again leads back to the offer instead of asking for a video at once, so the second
    // reward needs a second tap: 2200 + 200 coins, 6 - 1 videos.
    tap(worldCentre(*popup().watchAgainItem));
    EXPECT_FALSE(popup().isOpen());
    ASSERT_TRUE(offerShown());
    tapButton(*VideoOfferPopup::find(*stand)->watchButton());
    videoWatched();
    EXPECT_EQ(storedBalance(), 2400);
    EXPECT_EQ(storedAllowance(), 5);
}

// With 2 h still to wait, a request for coins never reaches the host. The popup opens without a
// reward caption, because nothing was paid, and offers to shorten the wait.
TEST_F(LobbyRewardFlowTest, ChipsRequestWhileWaitingOpensTheWaitingView) {
    waiting(kHourMs);
    watchFromVideoButton();
    EXPECT_EQ(rewardRequests(), 0);
    EXPECT_EQ(stand->flow.loadingPanel(), nullptr);
    ASSERT_TRUE(popup().isOpen());
    EXPECT_TRUE(popup().coinBox->isVisible());
    EXPECT_FALSE(popup().rewardCaption->isVisible());
    EXPECT_EQ(popup().reduceTimeItem->scale(), 1);
    EXPECT_EQ(storedBalance(), 2000);
}

TEST_F(LobbyRewardFlowTest, ReductionWithTimeLeftMovesTheDeadline) {
    waiting(kHourMs / 2); // 2.5 h left
    // Read before the video is watched, because the reward moves it.
    const int64_t deadline = session().bridge().countdowns().nextRewardAdTime;
    watchReduceTimeVideo();
    EXPECT_EQ(rewardRequests(), 1);
    EXPECT_EQ(stand->flow.rewardKind, RewardVideoFlow::ReduceTime);
    // A reduction pays in time, not in coins.
    EXPECT_EQ(stand->flow.rewardCoins, 0);

    videoWatched();
    EXPECT_EQ(session().bridge().countdowns().nextRewardAdTime, deadline - kHourMs); // 1.5 h left
    ASSERT_TRUE(popup().isOpen());
    EXPECT_EQ(popup().rewardCaption->text(), "1 Hour\nReduced!");
    // Caption and coin box swap places compared with the waiting view, where the box is shown and
    // the caption hidden.
    EXPECT_TRUE(popup().rewardCaption->isVisible());
    EXPECT_FALSE(popup().coinBox->isVisible());
    EXPECT_EQ(storedBalance(), 2000);
    EXPECT_EQ(storedAllowance(), 0);
    // 2.5 h less the hour reduced.
    EXPECT_EQ(stand->videoPanelLabel, "01:30:00");
}

TEST_F(LobbyRewardFlowTest, ReductionThatEndsTheWaitRefillsAndOffersOneHundredFifty) {
    // 2 h 20 min have passed. The hour taken off is more than the 40 min left, so the wait ends
    // instead of going below zero.
    waiting(3 * kHourMs - 40 * 60'000); // 40 min left
    watchReduceTimeVideo();
    videoWatched();
    EXPECT_EQ(session().bridge().countdowns().nextRewardAdTime, 0);
    EXPECT_EQ(session().bridge().countdowns().nextRewardAdSeconds, 0);
    EXPECT_EQ(storedAllowance(), 7);
    EXPECT_EQ(stand->videoChancesLabel, "7");
    ASSERT_TRUE(popup().isOpen());
    EXPECT_EQ(popup().rewardCaption->text(), "1 Hour\nReduced!");
    EXPECT_EQ(popup().watchAgainItem->scale(), 1);
    // Under the lobby's rules a wait ended by a reduction brings a smaller offer: 150 coins
    // instead of 200.
    EXPECT_EQ(popup().watchAgainLabel->text(), "Get 150 Coins");
    EXPECT_EQ(stand->videoPanelLabel, "+ 150");

    // Watch again, and later the reward-video button, grant what they show.
    tap(worldCentre(*popup().watchAgainItem));
    tapButton(*VideoOfferPopup::find(*stand)->watchButton());
    videoWatched();
    // 2000 + 150; the video that shortened the wait paid no coins.
    EXPECT_EQ(storedBalance(), 2150);
    // An open popup takes the touches, so it is closed before the next offer is tapped.
    popup().hide();
    watchFromVideoButton();
    videoWatched();
    EXPECT_EQ(storedBalance(), 2300);

    // The not-enough-chips popup still grants the full amount.
    popup().hide();
    // Under the lobby's rules this popup's watch button asks for the video directly, and its 200
    // coins bring 2300 to 2500.
    stand->flow.createNotEnoughChipsPopup();
    tapButton(*NotEnoughChipsPopup::find(*stand)->watchButton());
    videoWatched();
    EXPECT_EQ(storedBalance(), 2500);
}

TEST_F(LobbyRewardFlowTest, WaitThatEndsByItselfRefillsOnScreen) {
    // No time has passed yet, so the labels show the full 3 h.
    waiting(0);
    t.step(1);
    EXPECT_EQ(stand->videoPanelLabel, "03:00:00");
    EXPECT_EQ(popup().nextVideoLabel->text(), "Next Video : 03:00:00");
    clock().advance(3 * kHourMs);
    t.step(1);
    EXPECT_EQ(stand->videoPanelLabel, "+ 200") << "the same form as on a fresh lobby";
    EXPECT_EQ(stand->videoChancesLabel, "7");
    EXPECT_EQ(storedAllowance(), 7);
    EXPECT_EQ(session().bridge().countdowns().nextRewardAdTime, 0);
    ASSERT_TRUE(popup().isOpen());
    EXPECT_EQ(popup().watchAgainLabel->text(), "Get 200 Coins");
    EXPECT_EQ(popup().rewardCaption->text(), "Videos\nRefilled!") << "no hour was reduced";
    // A wait that runs out by itself keeps the full amount; the 150 offer belongs to a wait ended
    // by a reduction.
    EXPECT_EQ(stand->flow.rewardCoins, 200);
}

TEST_F(LobbyRewardFlowTest, FailedVideoGrantsNothing) {
    watchFromVideoButton();
    // A close with no success before it is how the host reports a video that failed or was broken
    // off.
    hostSays("rewardAdClose");
    t.step(1);
    EXPECT_EQ(stand->flow.loadingPanel(), nullptr);
    EXPECT_EQ(rewardAdStatus(), -1);
    EXPECT_EQ(storedBalance(), 2000);
    EXPECT_EQ(storedAllowance(), 7);
    EXPECT_FALSE(popup().isOpen());
    // The request's kind and amount survive the failure, so another try asks for the same reward.
    EXPECT_EQ(stand->flow.rewardKind, RewardVideoFlow::Chips);
    EXPECT_EQ(stand->flow.rewardCoins, 200);
}

TEST_F(LobbyRewardFlowTest, RewardIsGrantedOnceWhateverTheHostSends) {
    struct Case {
        const char* name;
        // Each inner list is one frame: its callbacks all arrive before the flow's next update.
        std::vector<std::vector<const char*>> framesOfCallbacks;
        int64_t balance;
    };
    for (const Case& c : {
             Case{"success then close in one frame",
                  {{"rewardAdSuccessCallback", "rewardAdClose"}},
                  2200},
             Case{"close then a late success",
                  {{"rewardAdClose"}, {"rewardAdSuccessCallback"}},
                  2000},
             Case{
                 "success twice", {{"rewardAdSuccessCallback"}, {"rewardAdSuccessCallback"}}, 2200},
             Case{"close alone", {{"rewardAdClose"}}, 2000},
         }) {
        SCOPED_TRACE(c.name);
        // The store outlives the screen, so each case sets the amounts again, and does so before
        // screenOn reads the balance.
        storeBalance(2000);
        setAllowance(7);
        screenOn(kLobbyRewardRules);
        watchFromVideoButton();
        for (const auto& frame : c.framesOfCallbacks) {
            for (const char* callback : frame)
                hostSays(callback);
            t.step(1);
        }
        // Extra frames give a second payment the chance to show up.
        t.step(2);
        EXPECT_EQ(storedBalance(), c.balance);
        // A case that ends at 2000 was not paid, and an unpaid video must not use up the
        // allowance.
        EXPECT_EQ(storedAllowance(), c.balance == 2000 ? 7 : 6);
        EXPECT_EQ(stand->flow.loadingPanel(), nullptr);
    }
}

TEST_F(LobbyRewardFlowTest, SuccessAfterTheScreenHasGoneGrantsNothingAnywhere) {
    watchFromVideoButton();
    // The request belonged to the old screen's flow, which goes away with it; the new flow has
    // asked for nothing.
    screenOn(kLobbyRewardRules); // the player left; a new screen runs the flow
    hostSays("rewardAdSuccessCallback");
    t.step(2);
    EXPECT_EQ(storedBalance(), 2000);
    EXPECT_EQ(storedAllowance(), 7);
    // The new flow still takes the result, so that it cannot be paid to a later request, and has
    // its screen read the balance again.
    EXPECT_EQ(rewardAdStatus(), -1);
    EXPECT_FALSE(popup().isOpen());
    EXPECT_GE(stand->balanceRefreshes, 1);
}

TEST_F(LobbyRewardFlowTest, OfflineWatchShowsTheNetworkMessage) {
    // Set before the tap, since the connection decides whether the host is asked for a video at
    // all.
    host.setReturn("isConnected", false);
    watchFromVideoButton();
    EXPECT_FALSE(offerShown());
    EXPECT_EQ(rewardRequests(), 0);
    EXPECT_EQ(hostCallCount("showNetworkErrorMessage"), 1);
    EXPECT_EQ(stand->flow.loadingPanel(), nullptr);
}

TEST_F(LobbyRewardFlowTest, OfflinePopupButtonKeepsThePopup) {
    watchFromVideoButton();
    videoWatched();
    // The connection drops only after a video has been paid, because the test needs the reward
    // popup open. Its button then shows the message and leaves the popup for another try.
    host.setReturn("isConnected", false);
    tap(worldCentre(*popup().watchAgainItem));
    EXPECT_EQ(hostCallCount("showNetworkErrorMessage"), 1);
    EXPECT_TRUE(popup().isOpen());
    EXPECT_FALSE(offerShown());
}

TEST_F(LobbyRewardFlowTest, OfferCloseSlidesAwayAndLocksTouches) {
    stand->flow.Create_Video_popup();
    VideoOfferPopup* offer = VideoOfferPopup::find(*stand);
    tapButton(*offer->closeButton());
    // The close button only starts the slide, so the offer is still a child of the screen here.
    EXPECT_TRUE(offer->isLeaving());
    EXPECT_EQ(stand->locks, std::vector<float>{0.95f});
    EXPECT_EQ(t.engine->activity().effects(), std::vector<std::string>{"tap button.mp3"});
    // 57 frames make 0.95 s at 60 frames a second, the time the touches are locked.
    t.step(57);
    EXPECT_FALSE(offerShown());
    EXPECT_EQ(rewardRequests(), 0);
}

TEST_F(LobbyRewardFlowTest, TouchesBelongToTheOpenPopups) {
    // False means that the flow has no use for the touch and the screen may handle it.
    EXPECT_FALSE(stand->flow.touchBegan({10, 10}));
    stand->flow.Create_Video_popup();
    EXPECT_TRUE(stand->flow.touchBegan({10, 10})); // off its buttons: nothing, but taken
    EXPECT_TRUE(offerShown());
    // Takes the offer away without its slide, so that the last check is about the reward popup
    // alone.
    VideoOfferPopup::find(*stand)->removeNow();
    popup().show();
    EXPECT_TRUE(stand->flow.touchBegan({10, 10}));
}

TEST_F(LobbyRewardFlowTest, CloseButtonHidesThePopupAndTakesTheResult) {
    watchFromVideoButton();
    videoWatched();
    // Set by hand to stand for a result that arrived late; closing the popup must take it, or the
    // next update could act on it.
    session().ads().rewardAdStatus = 1; // a result nobody has acted on
    tap(worldCentre(*popup().closeItem));
    EXPECT_FALSE(popup().isOpen());
    EXPECT_EQ(rewardAdStatus(), -1);
    EXPECT_EQ(popup().rewardDim->scale(), 0);
}

TEST_F(LobbyRewardFlowTest, BackKeyHidesTheOpenPopupOnly) {
    // With nothing open the flow leaves the key to the screen.
    EXPECT_FALSE(stand->flow.backKeyReleased());
    popup().show();
    EXPECT_TRUE(stand->flow.backKeyReleased());
    EXPECT_FALSE(popup().isOpen());
}

TEST_F(LobbyRewardFlowTest, LobbyPopupButtonsBounce) {
    watchFromVideoButton();
    videoWatched();
    tap(worldCentre(*popup().closeItem));
    // The bounce is an action running on the tapped item, so one running action proves that it
    // started.
    EXPECT_EQ(popup().closeItem->runningActionCount(), 1);
}

// The panel of a request in flight takes every touch; the back key gives the request up.
TEST_F(LobbyRewardFlowTest, ARequestInFlightHoldsTheScreenUntilItsOutcomeOrTheBackKey) {
    watchFromVideoButton();
    ASSERT_NE(stand->flow.loadingPanel(), nullptr);
    EXPECT_TRUE(stand->flow.touchBegan({10, 10}));
    // Taken by the flow, so the screen must not act on the key as well.
    EXPECT_TRUE(stand->flow.backKeyReleased());
    t.step(1);
    EXPECT_EQ(stand->flow.loadingPanel(), nullptr);
    EXPECT_FALSE(stand->flow.touchBegan({10, 10}));
    // The host may still report a video after the request was given up; by then nothing is waiting
    // for it.
    videoWatched();
    EXPECT_EQ(storedBalance(), 2000) << "a request given up is not paid";
    EXPECT_EQ(storedAllowance(), 7);
}

TEST_F(LobbyRewardFlowTest, OneLoadingPanelPerRequestInFlight) {
    watchFromVideoButton();
    // The watch button has already made a panel, so a second call must leave that one alone. The
    // children are counted by tag, since looking one up would not reveal a duplicate.
    stand->flow.createLoddingPanel();
    int panels = 0;
    for (const auto& child : stand->children())
        panels += child->tag() == LoadingPanel::kTag;
    EXPECT_EQ(panels, 1);
}

TEST_F(LobbyRewardFlowTest, DumpShowsTheRewardMembers) {
    watchFromVideoButton();
    nlohmann::json out;
    stand->flow.describeMembers(out);
    // The dump gives the kind as a number; 1 is Chips.
    EXPECT_EQ(out["rewardKind"], 1);
    EXPECT_EQ(out["rewardCoins"], 200);
    EXPECT_EQ(out["loadingPanel"], true);
}

TEST_F(TableRewardFlowTest, ChipsRewardKeepsTheChipsOnTheLayoutInTheStoredBalance) {
    stand->balance = 1500; // 500 of the 2000 lie on the layout
    stand->totalBet = 500;
    watchFromVideoButton();
    videoWatched();
    // 1500 + 200 in hand. The store also holds the 500 on the layout, 2200 in all, while the popup
    // shows only what is in hand.
    EXPECT_EQ(stand->balance, 1700);
    EXPECT_EQ(storedBalance(), 2200);
    EXPECT_EQ(popup().rewardBalanceLabel->text(), "1700");
}

TEST_F(TableRewardFlowTest, NotEnoughChipsWatchOpensTheOffer) {
    stand->flow.createNotEnoughChipsPopup();
    tapButton(*NotEnoughChipsPopup::find(*stand)->watchButton());
    // The chip the player could not afford is dropped even though a video is about to be offered.
    EXPECT_EQ(stand->chipChoicesForgotten, 1);
    EXPECT_EQ(rewardRequests(), 0);
    ASSERT_TRUE(offerShown());
    // One for this popup and one for the offer that follows it.
    EXPECT_EQ(stand->popupsOpening, 2);
    EXPECT_EQ(NotEnoughChipsPopup::find(*stand), nullptr);
}

TEST_F(TableRewardFlowTest, NotEnoughChipsCloseForgetsTheChipAndLocks) {
    stand->flow.createNotEnoughChipsPopup();
    tapButton(*NotEnoughChipsPopup::find(*stand)->closeButton());
    // Closing without a video forgets the chip too, and also counts as one use of a control.
    EXPECT_EQ(stand->chipChoicesForgotten, 1);
    EXPECT_EQ(stand->locks, std::vector<float>{0.95f});
    EXPECT_EQ(stand->controlsUsed, 1);
}

TEST_F(TableRewardFlowTest, ChipsVideosAlwaysGrantTheFullAmount) {
    // Set by hand to the lobby's reduced amount; under the table's rules the request must put it
    // back to 200.
    stand->flow.rewardCoins = 150;
    stand->flow.rewardKind = RewardVideoFlow::Chips;
    watchFromVideoButton();
    EXPECT_EQ(stand->flow.rewardCoins, 200);
    videoWatched();
    EXPECT_EQ(storedBalance(), 2200);
}

TEST_F(TableRewardFlowTest, ReductionKeepsTheOfferAndEndingTheWaitOffersTheFullAmount) {
    waiting(3 * kHourMs - 40 * 60'000);
    watchReduceTimeVideo();
    EXPECT_EQ(stand->flow.rewardCoins, 0); // the table's own starting value, kept
    videoWatched();
    EXPECT_EQ(storedAllowance(), 7);
    // The same 40 min case makes the lobby offer 150; the table stays at the full amount.
    EXPECT_EQ(popup().watchAgainLabel->text(), "Get 200 Coins");
    EXPECT_EQ(stand->videoPanelLabel, ""); // no labels of the table's own here
}

TEST_F(TableRewardFlowTest, TablePopupButtonsDoNotBounceButRestartTheBannerHiding) {
    watchFromVideoButton();
    videoWatched();
    // The taps that led here may have been counted already, so only the difference is checked.
    const int before = stand->controlsUsed;
    tap(worldCentre(*popup().closeItem));
    // The lobby's rules leave one action running after the same tap.
    EXPECT_EQ(popup().closeItem->runningActionCount(), 0);
    EXPECT_EQ(stand->controlsUsed, before + 1);
}

} // namespace
