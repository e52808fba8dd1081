/*
 * Checks the desktop host by calling its methods by name, as the game would, and watching the
 * panels, callbacks and log entries that result. The fixture joins one activity log, one set of
 * panels and one host, and keeps the callbacks in the order they arrive. Tests pass time by
 * handing update a clock value and act as the player through tap and back. The last tests cover
 * the alert presenter and the word wrapping without the host.
 */
#include "platform/desktop/desktop_host.h"

#include <gtest/gtest.h>

#include "engine/system/activity_log.h"
#include "platform/desktop/desktop_alert_presenter.h"
#include "platform/desktop/dialog_overlay.h"
#include "platform/desktop/video_overlay.h"

namespace desktop {
namespace {

using Callbacks = std::vector<std::pair<std::string, std::string>>;

class DesktopHostTest : public testing::Test {
protected:
    // The first duration, 2.0, is how long a rewarded video plays before it pays out; the rewarded
    // test probes it at 1.9 and 2.0.
    DesktopHostTest() : panels_({640, 1136}), host_(activity_, panels_, {2.0, 1.0, 1.0}) {
        host_.setCallbackSink([this](std::string name, std::string argument) {
            callbacks_.emplace_back(std::move(name), std::move(argument));
            return true;
        });
    }
    // The signatures are JNI ones: "()Z" returns a boolean and "()V" nothing. The log keeps them
    // apart, with a result for the first and none for the second.
    HostCallResult call(const char* method, const char* signature = "()Z") {
        return host_.callStatic("com/example/Main", method, signature);
    }
    void tapCentreOf(const PixelRect& box) {
        panels_.tap({box.x + box.width / 2.0f, box.y + box.height / 2.0f});
    }
    // Both accessors need an open panel of the right type on top; a panel of another type makes
    // the cast throw std::bad_cast and fails the test.
    VideoOverlay& video() { return dynamic_cast<VideoOverlay&>(*panels_.top()); }
    DialogOverlay& dialog() { return dynamic_cast<DialogOverlay&>(*panels_.top()); }

    // Members are built in this order, and host_ is constructed from the two before it, so it has
    // to stay below them.
    engine::ActivityLog activity_;
    DesktopPanels panels_;
    DesktopHost host_;
    Callbacks callbacks_;
};

TEST_F(DesktopHostTest, WatchedRewardedVideoRewardsThenReportsItsClose) {
    double t = 10.0;
    for (const char* method : {"showAdmobRewardAd", "showApplovinRewardAd"}) {
        callbacks_.clear();
        // The clock is set before the video opens, so that the 1.9 and 2.0 below count from its
        // start.
        host_.update(t);
        const auto shown = call(method);
        EXPECT_TRUE(shown.found && shown.value) << method;
        ASSERT_TRUE(panels_.hasModal());
        host_.update(t + 1.9);
        EXPECT_TRUE(callbacks_.empty());
        host_.update(t + 2.0);
        EXPECT_EQ(callbacks_, (Callbacks{{"rewardAdSuccessCallback", ""}}));
        host_.update(t + 10.0); // the reward comes once
        tapCentreOf(video().closeButton());
        // The whole list is compared, so a second reward or a close reported before the reward
        // would fail here.
        EXPECT_EQ(callbacks_, (Callbacks{{"rewardAdSuccessCallback", ""}, {"rewardAdClose", ""}}));
        EXPECT_FALSE(panels_.hasModal());
        t += 100.0;
    }
}

TEST_F(DesktopHostTest, RewardedVideoClosedEarlyOnlyReportsTheClose) {
    ASSERT_TRUE(call("showAdmobRewardAd").value);
    host_.update(1.0);
    EXPECT_TRUE(panels_.back());
    // This goes well past the playing time, to show that a video already closed pays no late
    // reward.
    host_.update(10.0);
    EXPECT_EQ(callbacks_, (Callbacks{{"rewardAdClose", ""}}));
}

TEST_F(DesktopHostTest, InterstitialClosesOnlyOnceItHasPlayed) {
    ASSERT_TRUE(call("showAdmobInterstitial").value);
    // The box is copied while the video is open, so the same spot can be tapped before and after
    // it has played.
    const PixelRect close = video().closeButton();
    tapCentreOf(close);
    panels_.back();
    EXPECT_TRUE(panels_.hasModal());
    host_.update(1.0);
    tapCentreOf(close);
    EXPECT_FALSE(panels_.hasModal());
    EXPECT_EQ(callbacks_, (Callbacks{{"whenCloseFullAd", ""}}));
}

TEST_F(DesktopHostTest, OneVideoAtATime) {
    ASSERT_TRUE(call("showApplovinFullAd").value);
    EXPECT_FALSE(call("showAdmobRewardAd").value);
    EXPECT_FALSE(call("showAdmobInterstitial").value);
    // The refused calls must not stack a second panel behind the first either.
    EXPECT_EQ(panels_.modalCount(), 1u);
}

TEST_F(DesktopHostTest, BannerStripReportsItsHeightAndStaysWhileAnyNetworkShowsOne) {
    call("ShowAdmobBannerAdShow", "()V");
    EXPECT_EQ(callbacks_, (Callbacks{{"resetviewscale", "100"}}));
    EXPECT_EQ(panels_.bannerHeight(), 100);
    call("appLovinBannerLoad", "()V");
    // Two networks have asked for a banner by now, so hiding one leaves the strip up; it goes only
    // when the other unloads. The unload of a third, which never showed one, changes nothing.
    call("HideAdmobBannerAdShow", "()V");
    EXPECT_TRUE(panels_.bannerShown());
    call("appLovinBannerUnLoad", "()V");
    call("startAppBannerUnLoad", "()V");
    EXPECT_FALSE(panels_.bannerShown());
    // The strip takes the touches that land on it, and no others.
    call("ShowAdmobBannerAdShow", "()V");
    // On a screen 1136 high a strip of 100 starts at 1036, so 1100 lies on it and 1000 does not.
    EXPECT_TRUE(panels_.takesTouchAt({320, 1100}));
    EXPECT_FALSE(panels_.takesTouchAt({320, 1000}));
}

TEST_F(DesktopHostTest, OfflineHostHasNoAdsAndNoNetwork) {
    EXPECT_TRUE(call("isConnected").value);
    host_.setOffline(true);
    EXPECT_FALSE(call("isConnected").value);
    EXPECT_FALSE(call("showAdmobRewardAd").value);
    EXPECT_FALSE(call("showApplovinFullAd").value);
    call("showAppOpenAd", "()V");
    EXPECT_FALSE(panels_.hasModal());
    call("ShowAdmobBannerAdShow", "()V");
    EXPECT_FALSE(panels_.bannerShown());
    // The banner is the one request that reports its failure by callback; the refused videos leave
    // no entry.
    EXPECT_EQ(callbacks_, (Callbacks{{"failedToLoadBanner", ""}}));
    host_.toggleOffline();
    EXPECT_TRUE(call("isConnected").value);
}

TEST_F(DesktopHostTest, ExitDialogQuitsOnlyWhenAskedTo) {
    call("showExitPop", "()V");
    ASSERT_TRUE(panels_.hasModal());
    EXPECT_EQ(dialog().buttonBoxes().size(), 2u);
    // Going back counts as the dialog's harmless answer, so it closes without a quit request.
    // Button 0, tapped below, is the one that quits.
    panels_.back(); // "Stay"
    EXPECT_FALSE(panels_.hasModal());
    EXPECT_FALSE(host_.quitRequested());
    call("showExitPop", "()V");
    tapCentreOf(dialog().buttonBoxes().at(0));
    EXPECT_TRUE(host_.quitRequested());
}

TEST_F(DesktopHostTest, NetworkNoticeClosesWithItsButton) {
    call("showNetworkErrorMessage", "()V");
    ASSERT_TRUE(panels_.hasModal());
    panels_.tap({1, 1}); // beside the button: stays
    EXPECT_TRUE(panels_.hasModal());
    tapCentreOf(dialog().buttonBoxes().at(0));
    EXPECT_FALSE(panels_.hasModal());
}

TEST_F(DesktopHostTest, UnknownMethodsAreMissingAndEveryCallIsRecorded) {
    const auto unknown = call("showSomethingElse");
    EXPECT_FALSE(unknown.found);
    EXPECT_FALSE(unknown.value);
    call("checkAPP", "()V");
    call("checkAPP", "()V");
    const auto& calls = activity_.hostCalls();
    // Three calls make two entries, because the repeated call raises the count of its entry. The
    // unknown method is logged as well, with the false its caller received.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].method, "showSomethingElse");
    EXPECT_EQ(calls[0].result, std::optional<bool>(false));
    EXPECT_EQ(calls[1].method, "checkAPP");
    EXPECT_EQ(calls[1].result, std::nullopt);
    EXPECT_EQ(calls[1].count, 2);
}

TEST_F(DesktopHostTest, AppOpenAdClosesAtOnceWithoutCallbacks) {
    call("showAppOpenAd", "()V");
    ASSERT_TRUE(panels_.hasModal());
    // No update has run since the ad opened, so it can be closed without any playing time.
    EXPECT_TRUE(video().canClose());
    panels_.back();
    EXPECT_FALSE(panels_.hasModal());
    EXPECT_TRUE(callbacks_.empty());
}

TEST(DesktopAlertPresenter, RecordsTheAlertAndShowsItUntilOk) {
    engine::ActivityLog activity;
    DesktopPanels panels({640, 1136});
    DesktopAlertPresenter alerts(panels);
    // The presenter is bound to the log before the alert is shown, so that the alert is recorded
    // there.
    alerts.bind(activity);
    alerts.showAlert("Alert", "Exceeding Table Limit");
    ASSERT_EQ(activity.alerts().size(), 1u);
    EXPECT_EQ(activity.alerts()[0].title, "Alert");
    EXPECT_EQ(activity.alerts()[0].message, "Exceeding Table Limit");
    auto& dialog = dynamic_cast<DialogOverlay&>(*panels.top());
    EXPECT_EQ(dialog.message(), "Exceeding Table Limit");
    // The box is copied first, and dialog is not used again after the tap, which closes the panel
    // it refers to.
    const PixelRect ok = dialog.buttonBoxes().at(0);
    panels.tap({ok.x + 1.0f, ok.y + 1.0f});
    EXPECT_FALSE(panels.hasModal());
}

TEST(WrapWords, BreaksAtSpacesWithinTheWidth) {
    // The width is inclusive: "Please check" is exactly 12 characters and stays on one line, while
    // "No internet connection." would need 23 and is broken.
    EXPECT_EQ(wrapWords("No internet connection. Please check", 12),
              (std::vector<std::string>{"No internet", "connection.", "Please check"}));
    // A word longer than the width is kept whole on a line of its own.
    EXPECT_EQ(wrapWords("Unbreakablewordhere ok", 5),
              (std::vector<std::string>{"Unbreakablewordhere", "ok"}));
    EXPECT_TRUE(wrapWords("   ", 5).empty());
}

} // namespace
} // namespace desktop
