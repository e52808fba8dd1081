// The life a host activity really gives the library: its events on the UI thread, the frames on
// a GL thread that ends with its surface, a configuration change, a second activity in the same
// process and an end while the host's callbacks storm in.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "activity_glue.h"
#include "host_script.h"
#include "java_calls.h"
#include "library_game.h"
#include "surface_thread.h"

namespace jnitest {
namespace {

using Calls = std::vector<std::string>;

nlohmann::json volumes(double music, double effects) {
    return {{"music", music}, {"effects", effects}};
}

bool called(const char* method) {
    const Calls calls = host::calls();
    return std::find(calls.begin(), calls.end(), method) != calls.end();
}

std::string initScaleVal() {
    return callStaticString(kAdActivity, "initScaleVal", "()Ljava/lang/String;");
}

class ActivityLife : public testing::Test {
protected:
    void TearDown() override { roulette_load_settings(nullptr); }

    nlohmann::json dump(const char* what) { return dumpOf(glue.game(), what); }

    ServedAds served;
    TempDir data;
    ActivityGlue glue{served.settings(), data.path()};
};

TEST_F(ActivityLife, StartConfigurationChangeBackKeyEndAndASecondActivity) {
    // Start: the host asks for its ad keys in onCreate, before there is any surface.
    glue.onCreate();
    EXPECT_EQ(initScaleVal(), "test-sdk-key_0123456789");
    auto surface = std::make_unique<SurfaceThread>();
    surface->run([&] {
        glue.onSurfaceCreated();
        glue.onSurfaceChanged(640, 1136);
        glue.frames(kFramesToLobby);
        // The host's HTTP stack answers in its own time; the lists arrive before the game ends.
        const nlohmann::json served = {"ADMOB", "APPLOVIN"};
        for (int i = 0; i < 5000 && dump("globals")["intertialAdSequence"] != served; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            glue.frames(1);
        }
    });
    ASSERT_NE(glue.game(), nullptr);
    EXPECT_EQ(dump("screen")["name"], "LevelScreen") << "a dump may be read on the UI thread";
    EXPECT_EQ(dump("host")["volumes"], volumes(0.1, 0.5));

    // A configuration change: the activity pauses on the UI thread, its surface ends with its GL
    // thread, and both come back, the surface twice the size on a new thread.
    glue.onPause();
    EXPECT_EQ(dump("host")["volumes"], volumes(0.1, 0.5)) << "the pause waits for the GL thread";
    surface.reset();
    glue.onResume();
    surface = std::make_unique<SurfaceThread>();
    surface->run([&] {
        glue.onSurfaceCreated();
        glue.onSurfaceChanged(1280, 2272);
    });
    EXPECT_EQ(dump("host")["volumes"], volumes(0.1, 1.0)) << "paused and resumed, in that order";
    EXPECT_EQ(dump("screen")["name"], "LevelScreen") << "nothing of the game was reset";

    // The back key on the UI thread reaches the lobby on the new GL thread.
    host::reset();
    glue.onBackPressed();
    EXPECT_FALSE(called("showExitPop")) << "not before the GL thread's next frame";
    surface->run([&] { glue.frames(1); });
    EXPECT_EQ(host::calls(), Calls{"showExitPop"});
    EXPECT_EQ(host::lastCallerName(), "roulette game") << "asked on the GL thread";

    // A touch from the UI thread, read by the new surface's size.
    glue.tap(64, 164, 2.0f);
    surface->run([&] { glue.frames(60); });
    EXPECT_NE(dump("scene").dump().find("Video_popup_New.png"), std::string::npos);

    // The player leaves: pause, the surface ends, then the activity is destroyed on the UI
    // thread, with no GL thread left to run anything.
    glue.onPause();
    surface.reset();
    const RouletteGame* first = glue.game();
    glue.onDestroy();
    EXPECT_EQ(dumpOf(const_cast<RouletteGame*>(first), "globals"), nullptr) << "the game is gone";

    // The process is kept and a second activity starts: a new game on the same store.
    glue.onCreate();
    surface = std::make_unique<SurfaceThread>();
    surface->run([&] {
        glue.onSurfaceCreated();
        glue.onSurfaceChanged(640, 1136);
        glue.frames(kFramesToLobby);
    });
    ASSERT_NE(glue.game(), nullptr) << "a new game may be created once the last has ended";
    EXPECT_EQ(dump("screen")["name"], "LevelScreen");
    EXPECT_EQ(dump("globals")["intertialAdSequence"], nlohmann::json({"ADMOB", "APPLOVIN"}))
        << "the lists the first game downloaded, read back from the store";
    glue.onPause();
    surface.reset();
    glue.onDestroy();
}

TEST_F(ActivityLife, TheEndDuringACallbackStormFreesTheGameAtOnce) {
    glue.onCreate();
    SurfaceThread surface;
    surface.run([&] {
        glue.onSurfaceCreated();
        glue.onSurfaceChanged(640, 1136);
        glue.frames(kFramesToLobby);
    });
    ASSERT_NE(glue.game(), nullptr);
    std::atomic<bool> drawing{true};
    RouletteGame* const game = glue.game();
    surface.post([&] {
        while (drawing) {
            roulette_step_frame(game); // the stale handle too, once the game has ended
            std::this_thread::sleep_for(std::chrono::microseconds(200)); // the display's pace
        }
    });
    std::thread touches([&] {
        while (drawing) {
            roulette_touch(game, ROULETTE_TOUCH_MOVED, 1, 320, 568);
        }
    });
    host::storm(kAdActivity,
                {"volumeOff", "volumeOn", "resetviewscale1", "rewardAdClose", "initScaleVal"}, 4,
                2000);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    glue.onDestroy();
    EXPECT_EQ(dumpOf(game, "globals"), nullptr) << "ended when roulette_destroy returned";
    host::joinThreads();
    drawing = false;
    touches.join();
    surface.run([] {});

    ActivityGlue next{"{}", data.path()};
    surface.run([&] { next.onSurfaceChanged(640, 1136); });
    EXPECT_NE(next.game(), nullptr) << "a new game after the end";
    next.onDestroy();
}

// Plays the daily wheel: opens it from the lobby, spins it and waits for the prize, which
// starts the wait for the next free spin.
void takeTheDailySpin(LibraryGame& game) {
    game.tap(576, 168);
    game.frames(60);
    game.tap(320, 525);
    game.frames(9 * 60);
}

TEST(SecondGame, StartsAsAFreshLaunchOnTheSameStore) {
    TempDir first;
    TempDir second;
    nlohmann::json freshGlobals;
    {
        LibraryGame game{{.dataDir = first.path()}};
        ASSERT_NE(game.handle(), nullptr);
        game.frames(kFramesToLobby);
        freshGlobals = game.dump("globals");
        freshGlobals.erase("lastFullAdTime"); // the clock's second
        takeTheDailySpin(game);
        ASSERT_EQ(game.dump("globals")["isSpinTimerStart"], true) << "the daily wait runs";
        ASSERT_EQ(game.dump("store")["isSpinEnable"], false);
    }
    std::filesystem::copy(first.path() / "settings.db", second.path() / "settings.db");
    {
        // A fresh store: the daily spin is there, and no wait runs.
        LibraryGame game;
        ASSERT_NE(game.handle(), nullptr);
        game.frames(kFramesToLobby);
        auto globals = game.dump("globals");
        globals.erase("lastFullAdTime");
        EXPECT_EQ(globals, freshGlobals) << "as the first game started";
        takeTheDailySpin(game);
        EXPECT_EQ(game.dump("store")["nextSpinSeconds"], "3600000") << "one hour, not negative";
    }
    LibraryGame again{{.dataDir = second.path()}};
    ASSERT_NE(again.handle(), nullptr);
    again.frames(kFramesToLobby);
    const auto globals = again.dump("globals");
    EXPECT_EQ(globals["isSpinEnable"], false) << "the spin was taken on this store";
    EXPECT_EQ(globals["isSpinTimerStart"], true);
    const auto left = again.dump("store")["nextSpinSeconds"].get<std::string>();
    EXPECT_EQ(left, "3600000");
}

} // namespace
} // namespace jnitest
