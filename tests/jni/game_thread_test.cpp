// The game on a thread that did not come from Java: the library attaches it for its host calls
// and detaches it when it ends.
#include <gtest/gtest.h>

#include <thread>

#include "host_script.h"
#include "library_game.h"
#include "surface_thread.h"

namespace jnitest {
namespace {

TEST(GameThread, ANativeGameThreadIsAttachedForTheHostAndDetachedAtItsEnd) {
    std::thread gameThread([] {
        // The game is created, stepped and destroyed inside the lambda, so its whole life is on
        // this thread and is over before the thread ends.
        LibraryGame game;
        ASSERT_NE(game.handle(), nullptr);
        game.frames(kFramesToLobby); // the splash and the banner ask the host
    });
    // The checks below need the thread to have ended: only then can its JVM attachment be gone.
    gameThread.join();
    EXPECT_EQ(host::calls(),
              (std::vector<std::string>{"checkAPP", "showAppOpenAd", "ShowAdmobBannerAdShow"}));
    EXPECT_EQ(host::lastCallerName(), "roulette game");
    EXPECT_FALSE(host::lastCallerAlive()) << "the thread left the JVM when it ended";
}

TEST(GameThread, CallsFromAnotherThreadWaitForTheGameThread) {
    LibraryGame game;
    ASSERT_NE(game.handle(), nullptr);
    std::thread stranger([&] {
        roulette_step_frame(game.handle()); // frames belong to the surface's thread
        roulette_pause(game.handle());
        // 0.1 is the music volume still in force; the pause would have made it 0.0.
        EXPECT_EQ(dumpOf(game.handle(), "host")["volumes"]["music"], 0.1)
            << "a dump answers on any thread; the pause has not run yet";
    });
    stranger.join();
    EXPECT_EQ(game.dump("globals")["CurscreenSize"], nlohmann::json({640, 1136}));
    // This test's thread made the game and so is its game thread; one frame is enough to run the
    // waiting pause.
    game.frames(1);
    EXPECT_EQ(game.dump("host")["volumes"], nlohmann::json({{"music", 0.0}, {"effects", 0.001}}))
        << "the pause ran at the game thread's next frame";
}

TEST(GameThread, ARunawayTouchThreadCannotCrowdOutThePause) {
    LibraryGame game;
    ASSERT_NE(game.handle(), nullptr);
    game.frames(kFramesToLobby);
    testing::internal::CaptureStderr();
    // The temporary thread is joined within this statement, so all 5000 moves and the pause after
    // them are handed over before the next frame runs.
    std::thread([&] {
        for (int i = 0; i < 5000; ++i) {
            roulette_touch(game.handle(), ROULETTE_TOUCH_MOVED, 3, 320, 568);
        }
        roulette_pause(game.handle());
    }).join();
    game.frames(1);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(game.dump("host")["volumes"], nlohmann::json({{"music", 0.0}, {"effects", 0.001}}))
        << "the pause came through";
    // The log line proves that the limit was reached, so the pause came through although calls
    // were being dropped.
    EXPECT_NE(log.find("calls wait for the game thread already; dropped"), std::string::npos);
    roulette_resume(game.handle());
    game.frames(1);
    EXPECT_EQ(game.dump("screen")["name"], "LevelScreen");
}

TEST(GameThread, ADestroyFromAnotherThreadEndsTheGameThere) {
    LibraryGame game;
    ASSERT_NE(game.handle(), nullptr);
    game.frames(kFramesToLobby);
    std::thread([&] { roulette_destroy(game.handle()); }).join();
    // The LibraryGame still holds its handle here, but the game behind it has ended, so a dump
    // gives null.
    EXPECT_EQ(game.dump("globals"), nullptr) << "gone when roulette_destroy returned";
    game.frames(1); // refused with a log line, nothing more
}

TEST(GameThread, TheGameThreadFollowsTheSurface) {
    LibraryGame game;
    ASSERT_NE(game.handle(), nullptr);
    SurfaceThread surface;
    surface.run([&] {
        // This call makes the calling thread the game thread. Without it the frames below would be
        // refused, as they are for any other thread.
        roulette_surface_created(game.handle());
        game.frames(kFramesToLobby);
    });
    EXPECT_EQ(game.dump("screen")["name"], "LevelScreen") << "the new thread stepped the frames";
    EXPECT_EQ(host::lastCallerName(), "roulette game");
    const auto frames = game.dump("globals");
    game.frames(1);
    EXPECT_EQ(game.dump("globals"), frames) << "the old thread's frames are refused";
}

} // namespace
} // namespace jnitest

namespace jnitest {
namespace {

// The host's calls and its callbacks from other threads wait in one queue, and the game thread
// runs them in the order they were handed over.
TEST(GameThread, CallsAndCallbacksFromOtherThreadsRunInTheOrderTheyCame) {
    // The pause sets the quiet volumes and volumeOn the loud ones, so the volumes after both have
    // run tell which ran last.
    const nlohmann::json quiet = {{"music", 0.0}, {"effects", 0.001}};
    const nlohmann::json loud = {{"music", 0.6}, {"effects", 1.0}};
    struct Case {
        const char* label;
        bool pauseFirst;
        nlohmann::json volumes;
    };
    // Both orders are needed: a queue that ran callbacks after calls would fail the first case,
    // and one that ran them before calls would fail the second.
    for (const Case& c : {Case{"the sound back, then the pause", false, quiet},
                          Case{"the pause, then the sound back", true, loud}}) {
        SCOPED_TRACE(c.label);
        LibraryGame game;
        ASSERT_NE(game.handle(), nullptr);
        game.frames(kFramesToLobby);
        // Joining inside the lambda means the pause is in the queue by the time it returns.
        const auto pause = [&] { std::thread([&] { roulette_pause(game.handle()); }).join(); };
        if (c.pauseFirst) {
            pause();
        }
        host::callNativeOnNewThread(kAdActivity, "volumeOn");
        // The callback's thread must finish before the pause is sent, or the two could arrive in
        // either order.
        host::joinThreads();
        if (!c.pauseFirst) {
            pause();
        }
        // A single frame must run both waiting entries.
        game.frames(1);
        EXPECT_EQ(game.dump("host")["volumes"], c.volumes);
    }
}

} // namespace
} // namespace jnitest
