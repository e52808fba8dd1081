// The lobby through the runner: table entry against the minimums, the carousel, the start-up
// touch guard, the scene buttons, the sound switch, the pages it opens, the back key and the
// per-frame duties.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "screen_scripts.h"

namespace runner_test {
namespace {

using P = LobbyPoints;

// The point is text holding x and y separated by a space, as the tap command expects them; the
// line end is added here so that calls can be joined into a script.
std::string tap(const char* point) {
    return std::string("tap ") + point + "\n";
}

// The table is counted from 1, as in tableIndex, and is reached from table 1 by table - 1 taps on
// the next arrow.
struct EntryCase {
    int balance;
    int table;
    bool enters;
};

class LobbyEntryScript : public ::testing::TestWithParam<EntryCase> {
protected:
    // The seeded folder is built once for the whole suite instead of once per case. Whatever one
    // case stores is therefore there for the next, and a case must set each value it relies on.
    static void SetUpTestSuite() { data_ = new SeededData(); }
    static void TearDownTestSuite() {
        // Deleting the folder object here ends its life with the suite; the pointer is cleared so
        // that it does not keep pointing at freed memory.
        delete data_;
        data_ = nullptr;
    }
    static SeededData* data_;
};
SeededData* LobbyEntryScript::data_ = nullptr;

// Four screen dumps follow PLAY, at 0, 0.55, 0.6 and 1.3 s. They show the touch lock at once, the
// lobby still present just before the entry ends, the outcome at 0.6 s, and the lobby usable again
// after a refusal.
TEST_P(LobbyEntryScript, EntersOnlyFromTheTableMinimum) {
    const EntryCase c = GetParam();
    // The cases share one store: each starts from table 1, whichever table the last one entered.
    std::string script = "set Balance int " + std::to_string(c.balance) +
                         "\nset Rebet_last_table int 1\n" + kToLobby;
    // The wait after each arrow lets its 0.5 s touch lock run out; without it the next tap would
    // be ignored and the wrong table entered.
    for (int i = 1; i < c.table; ++i) {
        script += tap(P::next) + "wait 0.5\n";
    }
    script += tap(P::play) + "dump screen\ndump scene\nwait 0.55\ndump screen\nwait 0.05\n"
                             "dump screen\ndump globals\nwait 0.7\ndump screen\n";
    const auto run = data_->run(script);
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const auto screens = run.all("screen");
    ASSERT_EQ(screens.size(), 4u);
    EXPECT_EQ(screens[0]["tableIndex"], c.table);
    EXPECT_EQ(screens[0]["lobbyBalance"], c.balance);
    EXPECT_EQ(screens[0]["touchEnabled"], false) << "touches are off after PLAY either way";
    EXPECT_EQ(screens[1]["name"], "LevelScreen") << "the entry takes 0.6 s";
    if (c.enters) {
        EXPECT_EQ(screens[2]["name"], "Phase_1");
        EXPECT_EQ(run.first("globals")["which_phase"], c.table);
        // The scene was dumped right after PLAY, while the lobby was still showing, so the popup
        // would already be in it had the entry been refused.
        EXPECT_FALSE(hasNodeWithTag(run.first("scene"), 6470));
    } else {
        EXPECT_TRUE(hasNodeWithTag(run.first("scene"), 6470)) << "the not-enough-chips popup";
        EXPECT_EQ(screens[2]["name"], "LevelScreen");
        EXPECT_EQ(screens[3]["touchEnabled"], true) << "a refusal locks touches for 0.75 s";
    }
}

// The pairs stand on both sides of a minimum: 0 and 1 for table 1, 49 and 50 for table 2, 9999 and
// 10000 for tables 4 and 5. For table 3 there is only a balance that is enough.
INSTANTIATE_TEST_SUITE_P(Minimums, LobbyEntryScript,
                         ::testing::Values(EntryCase{0, 1, false}, EntryCase{1, 1, true},
                                           EntryCase{49, 2, false}, EntryCase{50, 2, true},
                                           EntryCase{9999, 3, true}, EntryCase{9999, 4, false},
                                           EntryCase{9999, 5, false}, EntryCase{10000, 4, true},
                                           EntryCase{10000, 5, true}),
                         [](const auto& info) {
                             // GoogleTest needs a unique name for each case, and a balance or a
                             // table alone repeats here, so both go in, as in balance9999_table4.
                             return "balance" + std::to_string(info.param.balance) + "_table" +
                                    std::to_string(info.param.table);
                         });

// With no chips, PLAY is refused and brings up the popup tagged 6470. The script then tries the
// arrow and the back key against it, closes it, and does the same opening and closing with the
// popup tagged 6471 of the reward-video button.
TEST(LobbyScript, AnOfferPopupTakesEveryTouchUntilItsCloseButtonSendsItAway) {
    SeededData data;
    const auto run = data.run("set Balance int 0\n" + std::string(kToLobby) + tap(P::play) +
                              "wait 0.75\n" + tap(P::next) +
                              "key back\ndump screen\ndump scene\n"
                              "dump host\ntap 549 738\ndump scene\nwait 0.9\ndump screen\n"
                              "wait 0.05\ndump scene\ndump screen\n" +
                              tap(P::video) + "dump scene\ntap 543 732\nwait 1\ndump scene\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const auto screens = run.all("screen");
    const auto scenes = run.all("scene");
    ASSERT_EQ(scenes.size(), 5u);
    EXPECT_EQ(screens[0]["tableIndex"], 1) << "the arrow under the popup is not reached";
    EXPECT_TRUE(hasNodeWithTag(scenes[0], 6470)) << "the back key leaves the popup open";
    // The calls are searched rather than counted, since the test asks only that the exit dialog
    // was requested while the popup was open.
    bool exitAsked = false;
    const auto host = run.first("host");
    for (const auto& call : host["calls"])
        exitAsked = exitAsked || call["method"] == "showExitPop";
    EXPECT_TRUE(exitAsked);
    EXPECT_TRUE(hasNodeWithTag(scenes[1], 6470)) << "it slides away first";
    // The dumps come 0.9 s and 0.95 s after the tap on the close button, so the touch lock is
    // caught just before and at its end.
    EXPECT_EQ(screens[1]["touchEnabled"], false) << "touches are off for 0.95 s";
    EXPECT_FALSE(hasNodeWithTag(scenes[2], 6470));
    EXPECT_EQ(screens[2]["touchEnabled"], true);
    EXPECT_TRUE(hasNodeWithTag(scenes[3], 6471)) << "the reward-video button offers a video";
    EXPECT_FALSE(hasNodeWithTag(scenes[4], 6471));
}

// The second tap accepts the offer and puts up the loading panel; the host's success callback then
// takes the panel down and pays. The seeded 2000 becomes 2200 in the lobby and in the store, and
// one of the seven videos is used up.
TEST(LobbyScript, AWatchedVideoFromTheRewardButtonReachesTheLobbysBalanceAndLabels) {
    SeededData data;
    const auto run = data.run(std::string(kToLobby) + tap(P::video) + "tap 320 498\ndump screen\n" +
                              "host call rewardAdSuccessCallback\ndump screen\ndump store\n"
                              "dump scene\nkey back\ndump scene\ndump host\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const auto screens = run.all("screen");
    const auto scenes = run.all("scene");
    EXPECT_EQ(screens[0]["loadingPanel"], true);
    EXPECT_EQ(screens[1]["loadingPanel"], false);
    EXPECT_EQ(screens[1]["lobbyBalance"], 2200);
    EXPECT_EQ(run.first("store")["Balance"], 2200);
    EXPECT_EQ(run.first("store")["avalableNoOfChanceToViewVideo"], 6);
    // A scale above one half counts as open, because the popup's node may remain in the scene when
    // it is shrunk away. A scene without a node tagged 12 counts as closed.
    const auto popupOpen = [](const nlohmann::json& scene) {
        for (const auto& child : scene["children"][0]["children"])
            if (child["tag"] == 12)
                return child["scale"][0].get<double>() > 0.5;
        return false;
    };
    EXPECT_TRUE(popupOpen(scenes[0])) << "the reward-done popup reports the chips";
    EXPECT_FALSE(popupOpen(scenes[1])) << "the back key closes it";
    const auto host = run.first("host");
    for (const auto& call : host["calls"])
        EXPECT_NE(call["method"], "showExitPop") << "and asks for no exit dialog";
}

// While a video is being asked for, its loading panel takes every touch: the player cannot open
// the daily wheel or a table meanwhile, so the reward reaches the lobby that asked, once, and the
// panel goes with it.
TEST(LobbyScript, AVideoBeingLoadedKeepsTheLobbyUntilItsRewardIsPaid) {
    // Each target gets a fresh folder, so the 2200 chips and the 6 videos left cannot include a
    // reward from the other pass.
    for (const char* elsewhere : {P::spinWheel, P::play}) {
        SeededData data;
        // With no interstitial due, a tap that got through would lead straight to another screen,
        // and 1.2 s is longer than the 0.6 s a table entry takes. The callback is sent twice to
        // show that the second one pays nothing.
        const auto run = data.run(std::string(kToLobby) + kNoInterstitialDue + tap(P::video) +
                                  "tap 320 498\n" + tap(elsewhere) +
                                  "wait 1.2\ndump screen\nhost call rewardAdSuccessCallback\n"
                                  "host call rewardAdSuccessCallback\nkey back\nwait 1\n"
                                  "dump screen\ndump store\n");
        ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
        const auto screens = run.all("screen");
        EXPECT_EQ(screens[0]["name"], "LevelScreen") << elsewhere;
        EXPECT_EQ(screens[0]["loadingPanel"], true);
        EXPECT_EQ(screens[1]["name"], "LevelScreen");
        EXPECT_EQ(screens[1]["loadingPanel"], false);
        EXPECT_EQ(screens[1]["lobbyBalance"], 2200);
        EXPECT_EQ(run.first("store")["Balance"], 2200);
        EXPECT_EQ(run.first("store")["avalableNoOfChanceToViewVideo"], 6);
    }
}

// Follows the table number through two runs: the first leaves 3 in Rebet_last_table, and the
// second sets nothing and must find it there.
TEST(LobbyScript, OpensOnTheTableLastSatAt) {
    SeededData data;
    // Table 3 entered, left with the back key: the lobby shows table 3, and so does a relaunch.
    const auto first = data.run("set Balance int 100000\nopen table 3\nwait 1\nkey back\n"
                                "wait 1.5\ndump screen\ndump globals\ndump store\ndump scene\n");
    ASSERT_EQ(first.exitStatus, 0) << first.errorOutput;
    EXPECT_EQ(first.first("screen")["name"], "LevelScreen");
    EXPECT_EQ(first.first("screen")["tableIndex"], 3);
    EXPECT_EQ(first.first("globals")["which_phase"], 3);
    EXPECT_EQ(first.first("store")["Rebet_last_table"], 3);
    const auto scene = first.first("scene");
    // Checks all five tables, so that exactly one is at full size and the others are shrunk to
    // nothing.
    for (int n = 1; n <= 5; ++n) {
        const auto table = nodeWithImage(scene, "Level_Table_" + std::to_string(n) + ".png");
        EXPECT_EQ(table["scale"][0], n == 3 ? 1.0 : 0.0) << n;
    }
    // Table 3 has a neighbour on both sides, so both arrows are fully opaque; at an end the arrow
    // that leads nowhere drops to 150.
    EXPECT_EQ(nodeWithImage(scene, "level_btn_Pre_1.png")["opacity"], 255);
    EXPECT_EQ(nodeWithImage(scene, "level_btn_Next_1.png")["opacity"], 255);

    // Only PLAY is tapped, with no arrow before it, so the table entered is the one the lobby
    // opened on.
    const auto relaunch =
        data.run(std::string(kToLobby) + tap(P::play) + "wait 0.7\ndump screen\n");
    ASSERT_EQ(relaunch.exitStatus, 0) << relaunch.errorOutput;
    EXPECT_EQ(relaunch.first("screen")["name"], "Phase_1");
    EXPECT_EQ(relaunch.first("screen")["which_phase"], 3) << "PLAY enters the table on show";
}

// The tables run from 1 to 5; the values are the nearest ones outside on each side and a negative
// one.
TEST(LobbyScript, AStoredTableOutOfRangeOpensOnTableOne) {
    for (const char* stored : {"0", "6", "-2"}) {
        // Adds the stored value to a failure message, which would otherwise not tell which pass of
        // the loop failed.
        SCOPED_TRACE(stored);
        SeededData data;
        const auto run = data.run(std::string("set Rebet_last_table int ") + stored + "\n" +
                                  kToLobby + "dump screen\n");
        ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
        EXPECT_EQ(run.first("screen")["tableIndex"], 1);
    }
}

TEST(LobbyScript, TapsDuringTheFirstSecondAreIgnored) {
    SeededData data;
    // The taps come 5.0 s and 5.1 s into the run. Only the second moves the carousel, so the guard
    // ends between them.
    const auto run = data.run(std::string("wait 4.1\n") + "wait 0.9\n" + tap(P::next) +
                              "dump screen\nwait 0.1\n" + tap(P::next) + "dump screen\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const auto screens = run.all("screen");
    EXPECT_EQ(screens[0]["tableIndex"], 1);
    EXPECT_EQ(screens[1]["tableIndex"], 2);
}

// The previous arrow is tapped on table 1, the next arrow five times although four reach table 5,
// and then the previous arrow twice without a pause.
TEST(LobbyScript, ArrowsStopAtBothEnds) {
    SeededData data;
    std::string script = std::string(kToLobby) + tap(P::previous) + "dump screen\ndump scene\n";
    // The wait comes before each tap, so every one of the five falls outside the touch lock and
    // the fifth is ignored only because table 5 is the last.
    for (int i = 0; i < 5; ++i) {
        script += "wait 0.5\n" + tap(P::next);
    }
    script += "dump screen\ndump scene\nwait 0.5\n" + tap(P::previous) + "dump screen\n";
    // No wait separates this tap from the one before, so the index must stay at 4 instead of going
    // on to 3.
    script += tap(P::previous) + "dump screen\n"; // inside the 0.5 s lock
    const auto run = data.run(script);
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const auto screens = run.all("screen");
    const auto scenes = run.all("scene");
    EXPECT_EQ(screens[0]["tableIndex"], 1);
    EXPECT_EQ(nodeWithImage(scenes[0], "level_btn_Pre_1.png")["opacity"], 150);
    EXPECT_EQ(nodeWithImage(scenes[0], "Level_Table_1.png")["scale"][0], 1.0);
    EXPECT_EQ(screens[1]["tableIndex"], 5) << "the fifth tap on next is ignored";
    EXPECT_EQ(nodeWithImage(scenes[1], "level_btn_Next_1.png")["opacity"], 150);
    EXPECT_EQ(nodeWithImage(scenes[1], "level_btn_Pre_1.png")["opacity"], 255);
    for (int n = 1; n <= 5; ++n) {
        const auto table = nodeWithImage(scenes[1], "Level_Table_" + std::to_string(n) + ".png");
        EXPECT_EQ(table["scale"][0], n == 5 ? 1.0 : 0.0) << n;
    }
    EXPECT_EQ(screens[2]["tableIndex"], 4);
    EXPECT_EQ(screens[3]["tableIndex"], 4) << "touches are locked for 0.5 s after an arrow";
}

// One tap switches both stored flags off and a second switches both on again, and the volumes at
// the host follow each time.
TEST(LobbyScript, SoundSwitchDrivesMusicAndEffects) {
    SeededData data;
    const auto run = data.run(std::string(kToLobby) + tap(P::sound) +
                              "dump host\ndump store\ndump scene\nwait 0.5\n" + tap(P::sound) +
                              "dump host\ndump store\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const auto hosts = run.all("host");
    const auto stores = run.all("store");
    EXPECT_EQ(hosts[0]["volumes"]["music"], 0.0);
    // Switched off, the effects are turned down to 0.001 rather than to zero, while the music goes
    // to exactly 0.
    EXPECT_NEAR(hosts[0]["volumes"]["effects"].get<double>(), 0.001, 1e-6);
    EXPECT_EQ(stores[0]["isMusicOn"], false);
    EXPECT_EQ(stores[0]["isSoundOn"], false);
    EXPECT_EQ(nodesWithImage(run.first("scene"), "Level_btn_Sound_Off.png").size(), 1u);
    // Switching on sets the lobby's own levels, 0.1 for music and 0.5 for effects, not full
    // volume.
    EXPECT_NEAR(hosts[1]["volumes"]["music"].get<double>(), 0.1, 1e-6);
    EXPECT_NEAR(hosts[1]["volumes"]["effects"].get<double>(), 0.5, 1e-6);
    EXPECT_EQ(stores[1]["isMusicOn"], true);
    EXPECT_EQ(stores[1]["isSoundOn"], true);
}

// Leaves for the statistics screen and comes back within one run, so the lobby dumped at the end
// was entered with the switch already off. It must show the off image and keep the music silent.
TEST(LobbyScript, SoundSwitchOffIsKeptByTheNextLobby) {
    SeededData data;
    const auto run =
        data.run(std::string(kToLobby) + tap(P::sound) + "wait 0.5\n" + kNoInterstitialDue +
                 tap(P::statistics) + "wait 0.6\nkey back\nwait 0.6\ndump scene\ndump host\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    EXPECT_EQ(nodesWithImage(run.first("scene"), "Level_btn_Sound_Off.png").size(), 1u);
    EXPECT_EQ(run.first("host")["volumes"]["music"], 0.0);
}

TEST(LobbyScript, SocialPageOpensTheConfiguredAddress) {
    SeededData data;
    writeFile(data.path() / "settings.json", R"({"socialPageUrl":"https://social.example/page"})");
    const auto run =
        data.run(std::string(kToLobby) + "dump host\n" + tap(P::social) + "dump host\n",
                 {"--settings", (data.path() / "settings.json").string()});
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    // Comparing the whole list also checks that the page was opened once and that nothing else
    // was.
    EXPECT_EQ(run.all("host")[1]["urls"], nlohmann::json({"https://social.example/page"}));
}

// The key only asks: the game stays on the lobby, and the dialog is left to the host.
TEST(LobbyScript, BackKeyAsksTheHostForTheExitDialog) {
    SeededData data;
    const auto run =
        data.run(std::string(kToLobby) + "dump host\nkey back\ndump host\ndump screen\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const auto calls = run.all("host")[1]["calls"];
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]["method"], "showExitPop");
    EXPECT_EQ(run.first("screen")["name"], "LevelScreen");
}

// Times count from the tap: the dumps at 2.45 s and 2.95 s enclose the request for the
// interstitial, and those at 2.95 s and 3.0 s enclose the change of screen.
TEST(LobbyScript, ScreenButtonsGoThroughTheLoadingScreenWhenAnInterstitialIsDue) {
    SeededData data;
    const auto run = data.run(std::string(kToLobby) + tap(P::statistics) +
                              "dump screen\ndump globals\nwait 2.45\ndump host\nwait 0.5\n"
                              "dump host\ndump screen\nwait 0.05\ndump screen\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const auto screens = run.all("screen");
    const auto hosts = run.all("host");
    EXPECT_EQ(screens[0]["name"], "Loading_Screen");
    // The loading screen carries the number of the screen it leads to, and the same 4 stands in
    // the globals.
    EXPECT_EQ(screens[0]["sceneName"], 4);
    EXPECT_EQ(run.first("globals")["sceneName"], 4);
    for (const auto& call : hosts[0]["calls"])
        EXPECT_NE(call["method"], "showAdmobInterstitial") << "not before 2.5 s";
    // Reading the last call of an empty list would be undefined, so the test stops here if there
    // was none.
    ASSERT_FALSE(hosts[1]["calls"].empty());
    EXPECT_EQ(hosts[1]["calls"].back()["method"], "showAdmobInterstitial") << "asked at 2.5 s";
    EXPECT_EQ(screens[1]["name"], "Loading_Screen");
    EXPECT_EQ(screens[2]["name"], "Statastic") << "left at 3.0 s";
}

// The screen is dumped straight after the tap with no wait, so the next screen must already be the
// current one while the fade runs.
TEST(LobbyScript, ScreenButtonsFadeStraightThroughOtherwise) {
    SeededData data;
    const auto run = data.run(std::string(kToLobby) + kNoInterstitialDue + tap(P::instructions) +
                              "dump screen\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    EXPECT_EQ(run.first("screen")["name"], "Instructions");
}

// The balance is changed in the store behind the lobby's back. One frame later the lobby still
// shows 2000; with Is_Check_Spin at 1, the next frame reads the 2600.
TEST(LobbyScript, DailyWheelCloseRefreshesTheBalanceOnce) {
    SeededData data;
    const auto run = data.run(std::string(kToLobby) +
                              "set Balance int 2600\nframes 1\ndump screen\n"
                              "global Is_Check_Spin 1\nframes 1\ndump screen\ndump globals\n"
                              "dump scene\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const auto screens = run.all("screen");
    EXPECT_EQ(screens[0]["lobbyBalance"], 2000) << "the balance is read only when told";
    EXPECT_EQ(screens[1]["lobbyBalance"], 2600);
    // The lobby moves the flag from 1 to 2 itself, so the request is used up and later frames do
    // not repeat the refresh.
    EXPECT_EQ(run.first("globals")["Is_Check_Spin"], 2);
}

// The spin panel's label, from a scene dump.
nlohmann::json spinPanelOf(const nlohmann::json& scene) {
    // The result is the panel node: its visible field tells whether the countdown shows, and its
    // first child holds the text.
    return nodeWithImage(scene, "Level_Spiner_Panel.png");
}

// Plants a running wait in the globals and steps up to its end one frame at a time. On the frame
// that finds the deadline passed, the panel must hide and the spin must be given back, with no
// frame in between showing a finished countdown.
TEST(LobbyScript, SpinCountdownRunsOnThePanelAndEndsInTheSameFrame) {
    SeededData data;
    // 5.1 s have passed in the lobby; the wait ends between frames 484 and 485.
    const long long deadline = kScreensClockMs + 8075;
    // At 60 frames a second, 5.1 s is frame 306. One more frame gives 307, 2.95 s adds 177 to
    // reach 484, and the last step gives 485. Those two lie at about 8.067 s and 8.083 s, on
    // either side of the 8.075 s deadline.
    const auto run = data.run(std::string(kToLobby) + "dump scene\n" +
                              "global isSpinEnable false\nglobal nextSpinSeconds 3600000\n"
                              "global nextSpinTime " +
                              std::to_string(deadline) + "\n" +
                              "frames 1\ndump scene\nwait 2.95\ndump scene\nframes 1\ndump scene\n"
                              "dump store\ndump globals\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const auto scenes = run.all("scene");
    ASSERT_EQ(scenes.size(), 4u);
    EXPECT_EQ(spinPanelOf(scenes[0])["visible"], false) << "hidden while a spin is available";
    const auto counting = spinPanelOf(scenes[1]);
    EXPECT_EQ(counting["visible"], true);
    // At frame 307 about 2.96 s remain, and the label drops the fraction instead of rounding up to
    // 3.
    EXPECT_EQ(counting["children"][0]["text"], "00:00:02");
    EXPECT_EQ(spinPanelOf(scenes[2])["visible"], true);
    EXPECT_EQ(spinPanelOf(scenes[3])["visible"], false);
    // The end of the wait is written to the store as well as to the globals, so a relaunch would
    // also find the spin available.
    EXPECT_EQ(run.first("store")["isSpinEnable"], true);
    EXPECT_EQ(run.first("globals")["isSpinEnable"], true);
    EXPECT_EQ(run.first("globals")["nextSpinTime"], 0);
}

TEST(LobbyScript, ShowsTheThreeTotalsAndTheVideoAllowance) {
    SeededData data;
    const auto run =
        data.run("set Balance int 12345\nset Last_win int 60\nset Biggets_win int 700\n"
                 "set avalableNoOfChanceToViewVideo int 3\n" +
                 std::string(kToLobby) + "dump scene\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    std::vector<std::string> texts;
    // A std::function is used because the lambda calls itself by name, which a variable declared
    // auto could not do in its own initializer.
    std::function<void(const nlohmann::json&)> collect = [&](const nlohmann::json& node) {
        if (node.contains("text"))
            texts.push_back(node["text"]);
        // A node without children yields an empty array here, which ends the recursion.
        for (const auto& child : node.value("children", nlohmann::json::array()))
            collect(child);
    };
    collect(run.first("scene"));
    // These are the balance with its thousands separator, the last win, the biggest win, the chips
    // a video pays and the videos left. Only the presence of each text is checked, not which label
    // holds it.
    for (const char* text : {"12,345", "60", "700", "+ 200", "3"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    }
}

} // namespace
} // namespace runner_test
