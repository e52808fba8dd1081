// The native methods the host calls: found by JNI name, run on the game thread, their arguments
// checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "host_script.h"
#include "java_calls.h"
#include "library_game.h"

namespace jnitest {
namespace {

// Comparing whole objects also catches a channel that is missing or added.
nlohmann::json volumes(double music, double effects) {
    return {{"music", music}, {"effects", effects}};
}

class NativeCallbacks : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running with a null game.
    void SetUp() override { ASSERT_NE(game.handle(), nullptr); }
    // A host dump hands over the callbacks recorded since the previous one, so a second call
    // straight after the first gives an empty array.
    nlohmann::json callbacks() { return game.dump("host")["callbacks"]; }

    // Must be declared before the game, whose initializer asks it for the settings. Destruction
    // runs the other way round, so the game ends before its server.
    ServedAds served;
    LibraryGame game{{.settingsJson = served.settings()}};
};

TEST_F(NativeCallbacks, TheBannerHeightFromAJavaThreadSqueezesTheScene) {
    host::callNativeOnNewThread(kAdActivity, "resetviewscale", 120.0f);
    // Once the thread has ended the call has certainly been made, so the unchanged ratio below
    // shows that it is waiting for a frame and is not merely late.
    host::joinThreads();
    EXPECT_EQ(game.dump("store")["AdScaleRatio"], 1.0) << "not before the game thread runs it";
    game.frames(1);
    EXPECT_NEAR(game.dump("store")["AdScaleRatio"].get<double>(), 1.0 - 120.0 / 1136.0, 1e-6);
}

TEST_F(NativeCallbacks, ABannerHeightThatIsNoHeightIsIgnored) {
    // -1 would give a ratio just above 1, and 1136, the whole window height, would give 0. NaN and
    // infinity have no usable ratio. All four calls are made before the single frame that would
    // apply them.
    for (float height : {-1.0f, 1136.0f, NAN, INFINITY}) {
        host::callNativeOnNewThread(kAdActivity, "resetviewscale", height);
    }
    host::joinThreads();
    game.frames(1);
    EXPECT_EQ(game.dump("store")["AdScaleRatio"], 1.0);
}

TEST_F(NativeCallbacks, VolumeOffAndOnReachTheGameFromBothActivities) {
    for (const char* activity : {kMainActivity, kAdActivity}) {
        SCOPED_TRACE(activity);
        // Called on the thread that created the game, so the volumes change at once and no frame
        // is needed before the dump.
        host::callNative(activity, "volumeOff");
        EXPECT_EQ(game.dump("host")["volumes"], volumes(0.0, 0.001));
        host::callNative(activity, "volumeOn");
        EXPECT_EQ(game.dump("host")["volumes"], volumes(0.6, 1.0));
    }
}

TEST_F(NativeCallbacks, VolumeOnKeepsTheGameQuietWhileThePlayerHasMusicOff) {
    game.frames(kFramesToLobby);
    game.tap(66, 1083); // the lobby's sound button
    ASSERT_EQ(game.dump("globals")["isMusicOn"], false);
    // The off and on pair would end at 0.6 and 1.0 if the player had left the music on, as the
    // test above shows.
    host::callNative(kAdActivity, "volumeOff");
    host::callNative(kAdActivity, "volumeOn");
    EXPECT_EQ(game.dump("host")["volumes"], volumes(0.0, 0.001));
}

TEST_F(NativeCallbacks, TheHostStringsComeFromTheSettingsOnAnyThread) {
    EXPECT_EQ(callStaticString(kAdActivity, "initScaleVal", "()Ljava/lang/String;"),
              "test-sdk-key_0123456789");
    EXPECT_EQ(callStaticString(kAdActivity, "initStartApp", "()Ljava/lang/String;"), "123456789");
    // The strings are answered on the calling Java thread itself, but the record of the call is
    // passed to the game thread. That is why the answers can be read after the join, while the
    // callbacks need a frame first.
    host::callNativeOnNewThread(kAdActivity, "initScaleVal");
    host::callNativeOnNewThread(kAdActivity, "initStartApp");
    host::joinThreads();
    auto answers = host::results();
    std::sort(answers.begin(), answers.end());
    EXPECT_EQ(answers, (std::vector<std::string>{"123456789", "test-sdk-key_0123456789"}));
    game.frames(1);
    auto recorded = callbacks().get<std::vector<std::string>>();
    std::sort(recorded.begin(), recorded.end()); // the Java threads run in either order
    // Two records of each name: one from the direct call and one from the Java thread.
    EXPECT_EQ(recorded, (std::vector<std::string>{"initScaleVal", "initScaleVal", "initStartApp",
                                                  "initStartApp"}))
        << "recorded like every callback, on the game thread";
}

TEST(HostStrings, TextBeyondTheBasicPlaneReachesJavaAsOneCharacter) {
    LibraryGame game{{.settingsJson = R"({"adSdkKey":"key-\ud83c\udfb2-é"})"}};
    ASSERT_NE(game.handle(), nullptr);
    EXPECT_EQ(callStaticUnits(kAdActivity, "initScaleVal", "()Ljava/lang/String;"),
              u"key-\U0001F3B2-é");
}

TEST(HostStrings, BeforeAGameTheyComeFromTheSettingsTheHostLoaded) {
    const auto answers = [] {
        return std::vector<std::string>{
            callStaticString(kAdActivity, "initScaleVal", "()Ljava/lang/String;"),
            callStaticString(kAdActivity, "initStartApp", "()Ljava/lang/String;")};
    };
    // Loaded settings outlast a test, so the built-in ones are restored first, whatever ran
    // before, and again at the end for the tests that follow.
    ASSERT_EQ(roulette_load_settings(nullptr), 1);
    EXPECT_EQ(answers(), (std::vector<std::string>{"", ""})) << "the built-in settings";
    ASSERT_EQ(roulette_load_settings(R"({"adSdkKey": "early-key", "startAppId": "987654321"})"), 1);
    EXPECT_EQ(answers(), (std::vector<std::string>{"early-key", "987654321"}));
    host::callNativeOnNewThread(kAdActivity, "initScaleVal");
    host::joinThreads();
    EXPECT_EQ(host::results(), std::vector<std::string>{"early-key"}) << "on any thread";
    EXPECT_EQ(roulette_load_settings(R"({"adSdkKey": 7})"), 0);
    EXPECT_EQ(roulette_load_settings("{"), 0);
    EXPECT_EQ(answers(), (std::vector<std::string>{"early-key", "987654321"}))
        << "unusable settings change nothing";
    {
        LibraryGame game{{.settingsJson = R"({"adSdkKey": "game-key"})"}};
        ASSERT_NE(game.handle(), nullptr);
        // A game's settings replace the loaded ones as a whole: "987654321" is gone because the
        // game's JSON gives no startAppId.
        EXPECT_EQ(answers(), (std::vector<std::string>{"game-key", ""})) << "the game's own";
    }
    EXPECT_EQ(answers(), (std::vector<std::string>{"game-key", ""})) << "kept after its end";
    roulette_load_settings(nullptr);
}

TEST(HostStrings, WithoutAGameCallbacksAreDropped) {
    // Both calls are made before the game exists, one on this thread and one on a Java thread. The
    // frame stepped below would run them if they had been kept for the next game.
    host::callNative(kAdActivity, "rewardAdSuccessCallback");
    host::callNativeOnNewThread(kAdActivity, "failedToLoadBanner");
    host::joinThreads();
    LibraryGame game;
    ASSERT_NE(game.handle(), nullptr);
    game.frames(1);
    EXPECT_FALSE(game.dump("globals").contains("rewardAdStatus")) << "no ad service was started";
    EXPECT_TRUE(host::calls().empty());
}

// The text is held in UTF-16 units because a lone surrogate has no valid UTF-8 form.
struct IdentifierCase {
    const char* label;
    std::u16string text;
    bool accepted;
};

TEST_F(NativeCallbacks, IdentifiersAreCheckedBeforeUse) {
    // The zero character needs the explicit length of 5, or the text would end after "id-".
    const IdentifierCase cases[] = {
        {"a package name", u"com.example.roulette", true},
        {"text beyond the basic plane", u"id-\U0001F3B2", true},
        {"a lone high surrogate", std::u16string(u"id-") + char16_t(0xD800), false},
        {"a lone low surrogate", std::u16string(u"id-") + char16_t(0xDC00) + u"x", false},
        {"a zero character", std::u16string(u"id-\0x", 5), false},
        {"an identifier of 513 characters", std::u16string(513, u'a'), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Both methods get the same text on the game thread, so an accepted one is recorded twice,
        // in call order and without a frame.
        callStaticVoid(kAdActivity, "initscale", "(Ljava/lang/String;)V", JavaString(c.text).get());
        callStaticVoid(kAdActivity, "initscale1", "(Ljava/lang/String;)V",
                       JavaString(c.text).get());
        const auto expected =
            c.accepted ? nlohmann::json({"initscale", "initscale1"}) : nlohmann::json::array();
        // The dump in the previous turn took that row's records, so a refused row must show an
        // empty array even after an accepted one.
        EXPECT_EQ(callbacks(), expected);
    }
    callStaticVoid(kAdActivity, "initscale", "(Ljava/lang/String;)V", nullptr);
    EXPECT_EQ(callbacks(), nlohmann::json::array()) << "a null identifier";
}

} // namespace
} // namespace jnitest
