// The library's C entry: create, frames, input, pause and resume, destroy.
#include <gtest/gtest.h>

#include <cmath>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "host_script.h"
#include "library_game.h"

namespace jnitest {
namespace {

TEST(Lifecycle, LaunchAdaptsToTheWindowAndSeedsTheStore) {
    LibraryGame game({.width = 1080, .height = 2340});
    ASSERT_NE(game.handle(), nullptr);
    const auto globals = game.dump("globals");
    EXPECT_EQ(globals["CurscreenSize"], nlohmann::json({1080, 2340}));
    // The width sets the scale, 1080 / 640 = 1.6875. The height is then 2340 / 1.6875 = 1386.67
    // design units, 250.67 more than 1136, and half of that is 125.33.
    EXPECT_NEAR(globals["GameLayerPositionY"].get<double>(), 125.33, 0.01);
    EXPECT_EQ(globals["LongdeviceScaleYDiff"], 35);
    EXPECT_EQ(game.dump("store")["Balance"], 2000);
    EXPECT_TRUE(std::filesystem::exists(game.dataDir() / "settings.db"));
    EXPECT_TRUE(std::filesystem::exists(game.dataDir() / "LevelInfo.plist"));
}

TEST(Lifecycle, UnusableLaunchValuesAreRefused) {
    TempDir data;
    const std::string dataDir = data.path().string();
    // Takes the launch by value and destroys whatever was created, since a game left alive would
    // make the next create fail for the wrong reason.
    const auto refused = [&](RouletteLaunch launch) {
        RouletteGame* game = roulette_create(&launch);
        roulette_destroy(game);
        return game == nullptr;
    };
    const RouletteLaunch good{640, 1136, ROULETTE_JNI_TEST_ASSETS, dataDir.c_str(), nullptr, 1};
    // Proves the baseline works, null settings included, so each refusal below comes from the one
    // value changed.
    EXPECT_FALSE(refused(good));
    RouletteLaunch launch = good;
    launch.windowWidth = 0;
    EXPECT_TRUE(refused(launch)) << "no window";
    launch = good;
    launch.dataDir = nullptr;
    EXPECT_TRUE(refused(launch)) << "no data folder";
    launch = good;
    launch.settingsJson = R"({"hostMainClass": 7})";
    EXPECT_TRUE(refused(launch)) << "settings of the wrong type";
    // Only the settings differ from the good launch here, so no reset is needed first.
    launch.settingsJson = "{";
    EXPECT_TRUE(refused(launch)) << "settings that are no JSON";
    EXPECT_EQ(roulette_create(nullptr), nullptr);
}

TEST(Lifecycle, OneGameAtATime) {
    LibraryGame first;
    ASSERT_NE(first.handle(), nullptr);
    // A folder of its own, so that the refusal comes from the game already running and not from a
    // shared folder's lock.
    TempDir data;
    const std::string dataDir = data.path().string();
    const RouletteLaunch launch{640, 1136, ROULETTE_JNI_TEST_ASSETS, dataDir.c_str(), nullptr, 1};
    EXPECT_EQ(roulette_create(&launch), nullptr);
    EXPECT_TRUE(first.dump("globals").is_object()) << "the first game is unharmed";
}

// Two games on one data folder lose each other's saves: a folder another game holds (its lock
// file locked) is refused, and taken once it is free.
TEST(Lifecycle, AFolderAnotherGameHoldsIsRefused) {
    TempDir data;
    // O_CREAT is needed because no game has yet made the lock file in this fresh folder.
    const int held =
        ::open((data.path() / "game.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(held, 0);
    // A flock belongs to the open file and not to the process, so the library meets it even though
    // the test holds it in the same process.
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    const std::string dataDir = data.path().string();
    const RouletteLaunch launch{640, 1136, ROULETTE_JNI_TEST_ASSETS, dataDir.c_str(), nullptr, 1};
    EXPECT_EQ(roulette_create(&launch), nullptr);
    ::close(held);
    // Closing the only descriptor dropped the lock. The same launch now succeeds, which shows that
    // the lock alone caused the refusal.
    RouletteGame* game = roulette_create(&launch);
    EXPECT_NE(game, nullptr);
    roulette_destroy(game);
}

TEST(Lifecycle, PauseStopsFramesAndMutesUntilResume) {
    LibraryGame game;
    ASSERT_NE(game.handle(), nullptr);
    roulette_pause(game.handle());
    EXPECT_EQ(game.dump("host")["volumes"], nlohmann::json({{"music", 0.0}, {"effects", 0.001}}));
    host::callNativeOnNewThread(kAdActivity, "resetviewscale", 100.0f);
    // Joined first, so that the callback has surely been made before the game thread's next call.
    host::joinThreads();
    // Enough frames to reach the lobby in a running game, so staying off LevelScreen shows that
    // they were dropped.
    game.frames(kFramesToLobby);
    EXPECT_NE(game.dump("screen")["name"], "LevelScreen") << "no frame ran while paused";
    // The 100 sent by the ad class is taken as a share of the 1136 design height: 1 - 100 / 1136
    // is about 0.912.
    EXPECT_NEAR(game.dump("store")["AdScaleRatio"].get<double>(), 1.0 - 100.0 / 1136.0, 1e-6)
        << "what waited ran at the game thread's next call, paused or not";
    roulette_resume(game.handle());
    EXPECT_EQ(game.dump("host")["volumes"], nlohmann::json({{"music", 0.1}, {"effects", 1.0}}));
    // The full count again, because the frames asked for during the pause moved nothing forward.
    game.frames(kFramesToLobby);
    EXPECT_EQ(game.dump("screen")["name"], "LevelScreen");
}

TEST(Lifecycle, ARecreatedGameInTheSameProcessFindsWhatTheLastOneStored) {
    TempDir data;
    {
        ServedAds served;
        // Declared after the server, so the game is destroyed first and never outlives the address
        // it was given. The inner scope ends both before the second game starts, as only one may
        // exist at a time.
        LibraryGame first{{.settingsJson = served.settings(), .dataDir = data.path()}};
        ASSERT_NE(first.handle(), nullptr);
        ASSERT_TRUE(reachLobbyWithServedLists(first, served));
    }
    // Launched with default settings and so without the server's address; the lists can only come
    // from the shared folder.
    LibraryGame second{{.dataDir = data.path()}};
    ASSERT_NE(second.handle(), nullptr);
    second.frames(kFramesToLobby);
    EXPECT_EQ(second.dump("globals")["intertialAdSequence"], nlohmann::json({"ADMOB", "APPLOVIN"}))
        << "the lists the first game downloaded";
    EXPECT_EQ(second.dump("screen")["name"], "LevelScreen");
}

TEST(Lifecycle, TouchesReachTheLobbyAsTheWindowReportsThem) {
    LibraryGame game;
    ASSERT_NE(game.handle(), nullptr);
    game.frames(kFramesToLobby);
    game.tap(64, 164); // the video button, at window pixel (64, 972)
    game.frames(60);
    const std::string scene = game.dump("scene").dump();
    EXPECT_NE(scene.find("Video_popup_New.png"), std::string::npos) << "the offer is open";
}

TEST(Lifecycle, TheSurfacesSizeMapsTheTouchesAndNoSizeIsIgnored) {
    LibraryGame game;
    ASSERT_NE(game.handle(), nullptr);
    game.frames(kFramesToLobby);
    // Twice the launch size in both directions, so the button moves from pixel (64, 972) to (128,
    // 1944).
    roulette_surface_changed(game.handle(), 1280, 2272);
    // Neither this size nor the negative one may replace 1280 x 2272; otherwise the touch below
    // would no longer map to the button.
    roulette_surface_changed(game.handle(), 0, 0);
    roulette_surface_changed(game.handle(), -5, 2272);
    // The video button at design (64, 164) is at pixel (128, 1944) of the doubled surface.
    roulette_touch(game.handle(), ROULETTE_TOUCH_BEGAN, 0, 128, 1944);
    game.frames(1);
    roulette_touch(game.handle(), ROULETTE_TOUCH_ENDED, 0, 128, 1944);
    game.frames(60);
    EXPECT_NE(game.dump("scene").dump().find("Video_popup_New.png"), std::string::npos);
    EXPECT_EQ(game.dump("globals")["CurscreenSize"], nlohmann::json({640, 1136}))
        << "the screen adaptation of the launch stays";
}

TEST(Lifecycle, OddTouchesAreDropped) {
    LibraryGame game;
    ASSERT_NE(game.handle(), nullptr);
    game.frames(kFramesToLobby);
    // Action 9 is neither a press nor a release. The position is the video button's, so a touch
    // wrongly accepted here could open the offer.
    roulette_touch(game.handle(), 9, 0, 64, 972);
    // A press and a release, each with one coordinate that isn't finite; together they must not
    // count as a tap.
    roulette_touch(game.handle(), ROULETTE_TOUCH_BEGAN, 0, NAN, 972);
    roulette_touch(game.handle(), ROULETTE_TOUCH_ENDED, 0, 64, INFINITY);
    game.frames(60);
    EXPECT_EQ(game.dump("scene").dump().find("Video_popup_New.png"), std::string::npos);
}

TEST(Lifecycle, UnknownDumpsAndStrayHandlesAreRefused) {
    LibraryGame game;
    ASSERT_NE(game.handle(), nullptr);
    EXPECT_EQ(roulette_dump(game.handle(), "everything"), nullptr);
    EXPECT_EQ(roulette_dump(game.handle(), nullptr), nullptr);
    // A valid address that is no game: the library has to refuse it by the pointer itself, since
    // reading a game through it would run past this int.
    int notAGame = 0;
    roulette_step_frame(reinterpret_cast<RouletteGame*>(&notAGame));
    roulette_destroy(reinterpret_cast<RouletteGame*>(&notAGame));
    roulette_destroy(nullptr);
    // The real game still answers after the stray destroys, so they did not reach it.
    EXPECT_TRUE(game.dump("globals").is_object());
}

} // namespace
} // namespace jnitest
