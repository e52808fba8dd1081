/*
 * Checks how calls from the host platform reach the game by name. A known name is recorded and
 * acts on the session's ad service or the audio volumes, while an unknown one is refused without a
 * trace. Two value callbacks are answered with text from the settings instead. The router adds the
 * thread rule: on the game thread a callback runs at once, from another thread it waits in the
 * engine's main queue until a frame runs it.
 */
#include "app/game_app.h"
#include "app/native_callbacks.h"

#include <gtest/gtest.h>

#include <thread>

#include "ads/ad_network.h"
#include "engine/system/audio_device.h"
#include "engine/system/task_queue.h"
#include "layout/screen_adaptation.h"
#include "tests/support/game_test_bed.h"

namespace {

using testbed::GameTestBed;

TEST(NativeCallbacksTest, UnknownNameIsRefusedAndNotRecorded) {
    GameTestBed bed;
    // Differs from the real rewardAdSuccessCallback only by its missing ending, so names have to
    // match in full. A refused name must not create the ad service either.
    EXPECT_FALSE(dispatchNativeCallback("rewardAdSuccess"));
    EXPECT_FALSE(dispatchNativeCallback(""));
    EXPECT_TRUE(bed.activity().callbacks().empty());
    EXPECT_FALSE(GameApp::current().session().hasAds());
}

TEST(NativeCallbacksTest, KnownNamesAreRecorded) {
    GameTestBed bed;
    EXPECT_TRUE(dispatchNativeCallback("initscale", "com.example.roulette"));
    EXPECT_TRUE(dispatchNativeCallback("whenCloseFullAd"));
    EXPECT_EQ(bed.activity().callbacks(),
              (std::vector<std::string>{"initscale", "whenCloseFullAd"}));
}

// The service is made on demand: no ads() call comes before the callback, and hasAds() is true
// after it. A reward reported this early is kept as status 1.
TEST(NativeCallbacksTest, AnAdCallbackCreatesTheService) {
    GameTestBed bed;
    dispatchNativeCallback("rewardAdSuccessCallback");
    ASSERT_TRUE(GameApp::current().session().hasAds());
    EXPECT_EQ(GameApp::current().session().ads().rewardAdStatus, 1);
}

TEST(NativeCallbacksTest, VolumeOffAndOn) {
    GameTestBed bed;
    bed.app().launch();
    auto& audio = bed.engine().audio();
    dispatchNativeCallback("volumeOff");
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 0.001f);
    dispatchNativeCallback("volumeOn");
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.6f);
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 1.0f);
}

// volumeOn must not override a player who has turned music off: it raises effects to 1.0 and
// leaves music at 0.
TEST(NativeCallbacksTest, VolumeOnWithMusicOffGivesTheEffectsBackOnly) {
    GameTestBed bed;
    bed.app().launch();
    bed.app().setMusicStatus(0.0f);
    dispatchNativeCallback("volumeOff");
    dispatchNativeCallback("volumeOn");
    EXPECT_FLOAT_EQ(bed.engine().audio().musicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(bed.engine().audio().effectsVolume(), 1.0f);
}

TEST(NativeCallbacksTest, ValuesForTheHostComeFromTheSettings) {
    GameTestBed bed;
    bed.settings().adSdkKey = "key-from-settings";
    bed.settings().startAppId = "123456789";
    EXPECT_EQ(initScaleVal(), "key-from-settings");
    EXPECT_EQ(initStartApp(), "123456789");
}

TEST(NativeCallbacksTest, OnlyTheValueCallbacksAnswerWithText) {
    GameTestBed bed;
    bed.settings().adSdkKey = "key-from-settings";
    bed.settings().startAppId = "123456789";
    EXPECT_EQ(nativeCallbackStringAnswer("initScaleVal"), "key-from-settings");
    EXPECT_EQ(nativeCallbackStringAnswer("initStartApp"), "123456789");
    // The list mixes real callbacks that carry no text with a wrongly cased initscaleval and an
    // empty name. All must give nullopt, which is distinct from an empty text.
    for (const char* name : {"initscale", "volumeOn", "rewardAdClose", "initscaleval", ""}) {
        EXPECT_EQ(nativeCallbackStringAnswer(name), std::nullopt) << name;
    }
    EXPECT_TRUE(bed.activity().callbacks().empty()) << "asking for the text records nothing";
}

// No frame is run between deliver() and the check, so the status can only have been set inside the
// call.
TEST(NativeCallbackRouterTest, OnTheGameThreadRunsAtOnce) {
    GameTestBed bed;
    auto& router = bed.app().nativeCallbacks();
    EXPECT_TRUE(router.deliver("rewardAdSuccessCallback"));
    EXPECT_EQ(GameApp::current().session().ads().rewardAdStatus, 1);
    EXPECT_FALSE(router.deliver("noSuchCallback"));
}

TEST(NativeCallbackRouterTest, FromAnotherThreadWaitsForTheGameThread) {
    GameTestBed bed;
    auto& ads = GameApp::current().session().ads();
    // Showing the ad first puts the status at 0 for certain, so the later change to 1 can be seen
    // to come from the queued callback.
    ads.showRewardAd();
    auto& router = bed.app().nativeCallbacks();
    bool delivered = false;
    bool refused = true;
    std::thread host([&] {
        delivered = router.deliver("rewardAdSuccessCallback");
        refused = !router.deliver("noSuchCallback");
    });
    // Joining before the checks makes the two plain flags, written by the host thread, readable
    // here without a lock.
    host.join();
    EXPECT_TRUE(delivered);
    EXPECT_TRUE(refused);
    EXPECT_EQ(ads.rewardAdStatus, 0);
    // Both names were delivered but only one task waits: the unknown name is refused on the
    // calling thread and never queued. The caller gets its answer before the callback has run.
    EXPECT_EQ(bed.engine().mainQueue().pending(), 1u);
    bed.frames(1);
    EXPECT_EQ(ads.rewardAdStatus, 1);
    EXPECT_EQ(bed.activity().callbacks(), (std::vector<std::string>{"rewardAdSuccessCallback"}));
}

// Both callbacks wait in the queue and run in the same frame. The close comes after the success
// and must not set the earned status 1 back to 0.
TEST(NativeCallbackRouterTest, SuccessAndCloseFromTheHostThreadKeepTheReward) {
    GameTestBed bed;
    auto& ads = GameApp::current().session().ads();
    ads.showRewardAd();
    auto& router = bed.app().nativeCallbacks();
    std::thread host([&] {
        router.deliver("rewardAdSuccessCallback");
        router.deliver("rewardAdClose");
    });
    host.join();
    bed.frames(1);
    EXPECT_EQ(ads.rewardAdStatus, 1);
}

} // namespace
