// The reward-video flow on the real lobby and table, played through their touches on the asset
// pack, with the scripted host reporting the videos.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/game_app.h"
#include "app/native_callbacks.h"
#include "engine/scene/director.h"
#include "engine/scene/input_dispatcher.h"
#include "engine/scene/label.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "lobby/level_screen.h"
#include "rewards/reward_done_popup.h"
#include "router/screen_entry.h"
#include "state/comman_bridge.h"
#include "state/countdowns.h"
#include "state/game_globals.h"
#include "table/phase_1.h"
#include "tests/support/game_test_bed.h"

namespace {

using engine::Vec2;

// The points tapped here belong to the pack's layout; a control that moves needs its point changed
// too.
constexpr Vec2 kLobbyVideoButton{64, 164};
constexpr Vec2 kTableVideoButton{583, 665};
constexpr Vec2 kOfferWatch{320, 498};
constexpr Vec2 kNotEnoughChipsWatch{444, 550};
constexpr Vec2 kTableToggle{66, 227};
constexpr Vec2 kTableChip5{127.8f + 236, 177 + 90};
// openLobby lets this many frames pass before a test touches the lobby.
constexpr int kStartupGuardFrames = 61;
constexpr int64_t kHourMs = 3'600'000;

// Looks at direct children only and returns null when none is of the type asked for.
template <class Screen> Screen* findIn(const engine::Node& node) {
    for (const auto& child : node.children()) {
        if (auto* found = dynamic_cast<Screen*>(child.get()))
            return found;
    }
    return nullptr;
}

// The first label under the sprite showing `image`, depth first.
const engine::Label* labelOn(const engine::Node& node, const std::string& image) {
    for (const auto& child : node.children()) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
        if (sprite != nullptr && sprite->image() == image) {
            // Only a direct child of the sprite counts. A matching sprite without a label does not
            // end the search, which goes on below it and then among its siblings.
            for (const auto& inner : sprite->children())
                if (const auto* label = dynamic_cast<const engine::Label*>(inner.get()))
                    return label;
        }
        if (const engine::Label* found = labelOn(*child, image))
            return found;
    }
    return nullptr;
}

// Launches the whole app on the asset pack for each test. The helpers reach the store and the
// allowance through the app's current session, so they work only after launch.
class RewardScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        bed = std::make_unique<testbed::GameTestBed>(testbed::GameTestBed::AssetPack{});
        bed->app().launch();
        // Stored before a test opens a screen, so that the lobby or table starts from 2000 coins
        // and 7 videos.
        store().SetIntUserDefault("Balance", 2000);
        setAllowance(7);
    }

    CommanBridge& store() { return GameApp::current().session().bridge(); }
    // Writes the stored number and the session's copy together, so that they cannot disagree.
    void setAllowance(int allowance) {
        store().SetIntUserDefault("avalableNoOfChanceToViewVideo", allowance);
        GameApp::current().session().allowances.avalableNoOfChanceToViewVideo = allowance;
    }
    engine::Scene& running() { return *bed->engine().director().runningScene(); }

    LevelScreen& openLobby() {
        bed->engine().director().replaceScene(
            LevelScreen::createScene(GameApp::current().session()));
        bed->frames(kStartupGuardFrames);
        return *findIn<LevelScreen>(running());
    }
    Phase_1& openTable() {
        std::string error;
        EXPECT_TRUE(openScreenByName(GameApp::current().screens(), "table", "1", error)) << error;
        bed->frames(1);
        return *findIn<Phase_1>(running());
    }

    // Press and release fall in separate frames, so the screen runs once with the finger down and
    // once after it is lifted.
    void tap(Vec2 at) {
        bed->engine().input().touchBegan(0, at);
        bed->frames(1);
        bed->engine().input().touchEnded(0, at);
        bed->frames(1);
    }
    // The success has to come before the close: a close on its own counts as a failed video and
    // pays nothing.
    void videoWatched() {
        dispatchNativeCallback("rewardAdSuccessCallback");
        dispatchNativeCallback("rewardAdClose");
        bed->frames(1);
    }
    int rewardRequests() {
        int count = 0;
        // Matches the start of each logged call, so whatever follows the method name does not
        // matter.
        for (const std::string& call : bed->hostCalls())
            count += call.starts_with("showAdmobRewardAd");
        return count;
    }
    static nlohmann::json membersOf(const ScreenDescription& screen) {
        nlohmann::json out;
        screen.describeMembers(out);
        return out;
    }
    // Being a child of the screen is not enough: the popup counts as open only above half its
    // scale, and a missing popup counts as closed.
    bool rewardPopupOpen(const engine::Node& screen) {
        const engine::Node* popup = screen.childByTag(RewardDonePopup::kPopupTag);
        return popup != nullptr && popup->scale() > 0.5f;
    }

    std::unique_ptr<testbed::GameTestBed> bed;
};

// Follows one video from the button to the payment: the offer has tag 6471, and its watch button
// swaps it for the loading panel and sends a single request.
TEST_F(RewardScreensTest, LobbyVideoButtonGrantsAChipsVideo) {
    LevelScreen& lobby = openLobby();
    tap(kLobbyVideoButton);
    ASSERT_NE(lobby.childByTag(6471), nullptr);
    tap(kOfferWatch);
    EXPECT_EQ(lobby.childByTag(6471), nullptr);
    EXPECT_NE(lobby.childByTag(1234), nullptr) << "the loading panel";
    EXPECT_EQ(rewardRequests(), 1);

    videoWatched();
    EXPECT_EQ(lobby.childByTag(1234), nullptr);
    // 2000 + 200 coins, and 7 - 1 videos left.
    EXPECT_EQ(store().GetIntUserDefault("Balance"), 2200);
    EXPECT_EQ(store().GetIntUserDefault("avalableNoOfChanceToViewVideo"), 6);
    // The dump shows the lobby's own members, which have to agree with the store.
    const nlohmann::json members = membersOf(lobby);
    EXPECT_EQ(members["lobbyBalance"], 2200);
    EXPECT_EQ(members["rewardKind"], 1);
    EXPECT_EQ(members["rewardCoins"], 200);
    EXPECT_TRUE(rewardPopupOpen(lobby));
    // With 6 videos left the panel names the next reward instead of a waiting time.
    EXPECT_EQ(labelOn(lobby, "Level_Video_Btn_Panel.png")->text(), "+ 200");

    bed->engine().input().backKeyReleased(); // the back key closes the popup only
    EXPECT_FALSE(rewardPopupOpen(lobby));
}

TEST_F(RewardScreensTest, LobbyWaitingViewAsksForNoVideo) {
    setAllowance(0);
    // The wait is given in hours. With no videos left and the wait running, the offer's watch
    // button opens the reward popup instead of asking the host for a video.
    store().startRewardAdTimer(3);
    LevelScreen& lobby = openLobby();
    tap(kLobbyVideoButton);
    tap(kOfferWatch);
    EXPECT_EQ(rewardRequests(), 0);
    EXPECT_TRUE(rewardPopupOpen(lobby));
    tap({10, 10}); // while the popup is open nothing else is reached
    EXPECT_TRUE(rewardPopupOpen(lobby));
}

TEST_F(RewardScreensTest, LobbyShowsTheRefillWhenTheWaitEndsByItself) {
    setAllowance(0);
    store().startRewardAdTimer(3);
    LevelScreen& lobby = openLobby();
    EXPECT_EQ(labelOn(lobby, "Level_Video_Btn_Panel.png")->text(),
              "03:00:00"); // the virtual clock stands still
    // Moves the clock by exactly the whole wait, so that no time is left and a single frame is
    // enough to refill the allowance to 7.
    bed->clock().advance(3 * kHourMs);
    bed->frames(1);
    EXPECT_EQ(labelOn(lobby, "Level_Video_Btn_Panel.png")->text(), "+ 200");
    EXPECT_EQ(store().GetIntUserDefault("avalableNoOfChanceToViewVideo"), 7);
    EXPECT_TRUE(rewardPopupOpen(lobby));
}

TEST_F(RewardScreensTest, TableRewardKeepsTheChipsOnTheLayoutInTheStoredBalance) {
    Phase_1& table = openTable();
    tap(kTableToggle);
    bed->frames(31);
    tap(kTableChip5); // 500, dropped off the layout again
    bed->frames(31);
    tap({320, 500}); // the layout's middle
    // The sums below hold only with 500 on the layout, so the test stops here if the chip was not
    // placed.
    ASSERT_EQ(table.bets().totalBet(), 500u);

    tap(kTableVideoButton);
    ASSERT_NE(table.childByTag(6471), nullptr);
    tap(kOfferWatch);
    EXPECT_EQ(rewardRequests(), 1);
    videoWatched();
    // 2000 - 500 leaves 1500 in hand, and the reward makes 1700. The stored balance adds the 500
    // still on the layout: 2200.
    EXPECT_EQ(table.bets().balance(), 1700u);
    EXPECT_EQ(store().GetIntUserDefault("Balance"), 2200);
    EXPECT_EQ(table.bets().totalBet(), 500u);
    EXPECT_TRUE(rewardPopupOpen(table));
    EXPECT_EQ(membersOf(table)["rewardCoins"], 200);
}

// On the table the watch button of this popup (tag 6470) leads to the offer (6471) first; no video
// is requested until the offer's own button is tapped.
TEST_F(RewardScreensTest, TableNotEnoughChipsWatchOpensTheOffer) {
    Phase_1& table = openTable();
    table.createNotEnoughChipsPopup();
    tap(kNotEnoughChipsWatch);
    EXPECT_EQ(table.childByTag(6470), nullptr);
    EXPECT_NE(table.childByTag(6471), nullptr);
    EXPECT_EQ(rewardRequests(), 0);
}

} // namespace
