// The game on a thread that did not come from Java: the library attaches it for its host calls
// and detaches it when it ends.
#include <gtest/gtest.h>

#include <thread>

#include "host_script.h"
#include "library_game.h"

namespace jnitest {
namespace {

TEST(GameThread, ANativeGameThreadIsAttachedForTheHostAndDetachedAtItsEnd) {
    std::thread gameThread([] {
        LibraryGame game;
        ASSERT_NE(game.handle(), nullptr);
        game.frames(kFramesToLobby); // the splash and the banner ask the host
    });
    gameThread.join();
    EXPECT_EQ(host::calls(),
              (std::vector<std::string>{"checkAPP", "showAppOpenAd", "ShowAdmobBannerAdShow"}));
    EXPECT_EQ(host::lastCallerName(), "roulette game");
    EXPECT_FALSE(host::lastCallerAlive()) << "the thread left the JVM when it ended";
}

TEST(GameThread, CallsFromAnotherThreadAreRefused) {
    LibraryGame game;
    ASSERT_NE(game.handle(), nullptr);
    std::thread stranger([&] {
        roulette_step_frame(game.handle());
        roulette_pause(game.handle());
        EXPECT_EQ(roulette_dump(game.handle(), "globals"), nullptr);
        roulette_destroy(game.handle());
    });
    stranger.join();
    EXPECT_EQ(game.dump("host")["volumes"]["music"], 0.1) << "the pause was refused";
    EXPECT_TRUE(game.dump("globals").is_object()) << "the game is still there";
}

} // namespace
} // namespace jnitest
