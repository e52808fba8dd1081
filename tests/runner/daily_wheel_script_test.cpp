// The daily wheel through the runner: pushed over the lobby by its spin-wheel button, a spin and
// its prize, an extra spin for a video, a video's outcome after the wheel was closed, and the way
// back to the lobby.
#include <gtest/gtest.h>

#include <string>

#include "screen_scripts.h"
#include "wheel/daily_wheel_prizes_data.h"

namespace runner_test {
namespace {

namespace dw = game::daily_wheel;

// The taps below are fixed view points and depend on what is on the screen: this one needs the
// lobby, the others need the wheel or one of its popups, so the order in a script matters.
constexpr const char* kOpenWheel = "tap 576 168\n";
constexpr const char* kSpin = "tap 320 525\n";
// The longest spin (start speed 70) with its snap, then the popup 1.5 s later.
constexpr const char* kSpinToPopup = "tap 320 525\nwait 8.7\n";
// Opens the offer of a spin for a video, which kWatch then accepts.
constexpr const char* kExtraSpin = "tap 320 430\n";
constexpr const char* kWatch = "tap 320 498\n";
// Closes only the video offer; the wheel's own popup stays and needs kClosePopup.
constexpr const char* kCloseVideoPopup = "tap 543 732\nwait 1\n";
// Closing the wheel's popup also leaves the wheel: the next dump shows the lobby.
constexpr const char* kClosePopup = "tap 587 754\nwait 0.3\n";

TEST(DailyWheelScript, ASpinPaysWhatThePointerShowsAndTheLobbyShowsItOnReturn) {
    SeededData data;
    const auto run = data.run(std::string(kToLobby) + kOpenWheel + "dump screen\n" + kSpinToPopup +
                              "dump screen\ndump store\ndump globals\ndump host\n" + kClosePopup +
                              "dump screen\ndump globals\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const auto screens = run.all("screen");
    ASSERT_EQ(screens.size(), 3u);
    EXPECT_EQ(screens[0]["name"], "Daily_Coin");
    EXPECT_EQ(screens[0]["stack"], nlohmann::json::array({"LevelScreen", "Daily_Coin"}));
    EXPECT_EQ(screens[0]["spinReady"], true);

    const auto& done = screens[1];
    EXPECT_EQ(done["resultMode"], 2);
    const int segment = done["stopSegment"];
    // Segments count against the stops: segment 2 is stop 24 and segment 25 is stop 1. The two
    // assertions keep the stop within 1 to 24 before it is used to look up the rotation and the
    // prize.
    const int stop = 26 - segment;
    ASSERT_GE(stop, 1);
    ASSERT_LE(stop, 24);
    EXPECT_EQ(done["wheelRotation"], dw::stopRotationDegrees(stop));
    EXPECT_EQ(done["spinPrize"], dw::prizeAtStop(stop));
    // The same prize is checked a second way, through the game's own list, which counts from 0:
    // segment 2 reads entry 1.
    EXPECT_EQ(done["spinPrize"], run.first("globals")["free_Chip"][segment - 1]);
    // The run starts with 2000 chips, so a prize of 500 would have to give 2500 in the store and
    // later in the lobby.
    const int balance = 2000 + done["spinPrize"].get<int>();
    EXPECT_EQ(run.first("store")["Balance"], balance);
    EXPECT_EQ(run.first("store")["isSpinEnable"], false);
    // Milliseconds in spite of the name: one hour, kept in the store as text.
    EXPECT_EQ(run.first("store")["nextSpinSeconds"], "3600000");
    const auto host = run.first("host");
    for (const auto& file : host["missing"]) {
        // rfind with position 0 matches only at the start of the name. Other missing files are let
        // through; only those with this prefix fail the test.
        EXPECT_EQ(file.get<std::string>().rfind("Daily_Reword", 0), std::string::npos) << file;
    }

    EXPECT_EQ(screens[2]["name"], "LevelScreen");
    EXPECT_EQ(screens[2]["lobbyBalance"], balance);
    EXPECT_EQ(run.all("globals")[1]["Is_Check_Spin"], 2);
}

TEST(DailyWheelScript, AWatchedVideoGrantsASpinThatLengthensTheWait) {
    SeededData data;
    // The globals are dumped while the video still plays. The reward comes before the close, and
    // only then is the wheel looked at and spun again.
    const auto run = data.run(std::string(kToLobby) + kOpenWheel + kSpinToPopup + kExtraSpin +
                              kWatch + "dump globals\nhost call rewardAdSuccessCallback\n" +
                              "host call rewardAdClose\ndump screen\ndump store\n" + kSpinToPopup +
                              "dump screen\ndump globals\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const auto globals = run.all("globals");
    const auto screens = run.all("screen");
    ASSERT_EQ(globals.size(), 2u);
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(globals[0]["isSpinTimerStart"], false) << "the wait pauses while the video plays";
    const int64_t leftAtWatch = globals[0]["nextSpinSeconds"];
    // The countdown has begun but has lost less than ten seconds, which leaves room for the 8.7
    // second wait in the script.
    EXPECT_GT(leftAtWatch, 3'590'000);
    EXPECT_LT(leftAtWatch, 3'600'000);

    EXPECT_EQ(screens[0]["wheelShown"], true);
    EXPECT_EQ(screens[0]["spinReady"], true);
    // One of the seven videos is used up; the dropped outcome in the next test leaves all seven.
    EXPECT_EQ(run.first("store")["avalableNoOfChanceToViewVideoForSpin"], 6);
    EXPECT_EQ(run.first("store")["isSpinEnable"], true);

    EXPECT_EQ(screens[1]["resultMode"], 2);
    // The new hour is added to what was left, not put in its place: 3,595,000 left would become
    // 7,195,000. The comparison is exact, so the countdown must not lose time during the video.
    EXPECT_EQ(globals[1]["nextSpinSeconds"], leftAtWatch + 3'600'000);
    EXPECT_EQ(globals[1]["isSpinTimerStart"], true);
}

TEST(DailyWheelScript, AVideoOutcomeAfterTheWheelClosedIsDropped) {
    SeededData data;
    const auto run =
        data.run(std::string(kToLobby) + kOpenWheel + kSpinToPopup + kExtraSpin + kWatch +
                 kCloseVideoPopup + kClosePopup + "dump screen\ndump store\n" +
                 "host call rewardAdSuccessCallback\nhost call rewardAdClose\nframes 2\n" +
                 "dump screen\ndump store\ndump globals\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const auto screens = run.all("screen");
    const auto stores = run.all("store");
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(screens[0]["name"], "LevelScreen");
    EXPECT_EQ(screens[1]["name"], "LevelScreen");
    EXPECT_EQ(stores[1]["isSpinEnable"], false);
    EXPECT_EQ(stores[1]["avalableNoOfChanceToViewVideoForSpin"], 7);
    EXPECT_EQ(stores[1]["Balance"], stores[0]["Balance"]) << "nor chips on the lobby";
}

TEST(DailyWheelScript, TheBackKeyPopsToTheLobby) {
    SeededData data;
    // The first press comes 0.5 s after opening and must be ignored; the second comes at 1.1 s,
    // just past the guard.
    const auto run = data.run(std::string(kToLobby) + kOpenWheel + "wait 0.5\nkey back\n" +
                              "dump screen\nwait 0.6\nkey back\ndump screen\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const auto screens = run.all("screen");
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(screens[0]["name"], "Daily_Coin") << "not in the first second";
    EXPECT_EQ(screens[1]["name"], "LevelScreen");
}

TEST(DailyWheelScript, WithoutASpinTheWheelShowsTheTimeToTheNextOne) {
    SeededData data;
    const auto run = data.run(std::string(kToLobby) + kOpenWheel + kSpinToPopup + kClosePopup +
                              kOpenWheel + "dump screen\ndump scene\n");
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const auto screen = run.first("screen");
    EXPECT_EQ(screen["name"], "Daily_Coin");
    // Mode 1 is the view without a spin, as opposed to mode 2 after a spin has paid. The earlier
    // spin used up the free one, and its hour has hardly begun.
    EXPECT_EQ(screen["resultMode"], 1);
    EXPECT_EQ(screen["wheelShown"], false);
    EXPECT_EQ(nodesWithImage(run.first("scene"), "EarnCoin_Get_Spin.png").size(), 1u);
}

} // namespace
} // namespace runner_test
