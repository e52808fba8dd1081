// The game on a thread that did not come from Java: the library attaches it for its host calls
// and detaches it when it ends.
#include <gtest/gtest.h>

#include <jni.h>

#include <thread>

#include "host_script.h"
#include "library_game.h"

namespace jnitest {
namespace {

JavaVM* theVm() {
    JavaVM* vm = nullptr;
    jsize count = 0;
    JNI_GetCreatedJavaVMs(&vm, 1, &count);
    return count == 1 ? vm : nullptr;
}

// The host calls the game's "failedToLoadBanner" on this thread, which the library attached.
void hostAsksForABannerHere() {
    JNIEnv* env = nullptr;
    ASSERT_EQ(theVm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6), JNI_OK)
        << "creating the game attached this thread";
    jclass ads = env->FindClass(kAdActivity);
    ASSERT_NE(ads, nullptr);
    env->CallStaticVoidMethod(ads, env->GetStaticMethodID(ads, "failedToLoadBanner", "()V"));
    EXPECT_FALSE(env->ExceptionCheck());
    env->DeleteLocalRef(ads);
}

TEST(GameThread, ANativeGameThreadIsAttachedForTheHostAndDetachedAtItsEnd) {
    std::thread gameThread([] {
        LibraryGame game;
        ASSERT_NE(game.handle(), nullptr);
        hostAsksForABannerHere();
        game.frames(2);
    });
    gameThread.join();
    EXPECT_EQ(host::calls(), std::vector<std::string>{"ShowAdmobBannerAdShow"});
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
