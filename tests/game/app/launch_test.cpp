// Launch as GameApp runs it on an engine: the stored state's steps wired in (their rules are tested
// in launch_steps_test.cpp), the first scene, the level-file copy, the waits kept within their
// length on the screens and in the background, and the audio switches.
#include <gtest/gtest.h>

#include <fstream>

#include "app/game_app.h"
#include "app/native_callbacks.h"
#include "engine/scene/director.h"
#include "engine/system/audio_device.h"
#include "engine/system/wall_clock.h"
#include "layout/screen_adaptation.h"
#include "state/comman_bridge.h"
#include "state/countdowns.h"
#include "state/game_globals.h"
#include "tests/support/game_test_bed.h"
#include "wheel/daily_coin.h"

namespace {

using testbed::GameTestBed;
using testbed::kDayMs;

// A first launch has to write its seed values to the store and also hand them to the session, so
// both sides are checked. The spin allowance appears twice for that reason: once as the stored key
// and once as the session field.
TEST(LaunchTest, FirstRunSeedsTheStore) {
    GameTestBed bed;
    EXPECT_TRUE(bed.app().launch());
    auto& store = bed.store();
    EXPECT_TRUE(store.getBool("isGameLaunchFirstTime"));
    EXPECT_EQ(store.getInt("Balance"), 2000);
    EXPECT_TRUE(store.getBool("isSpinEnable"));
    EXPECT_FLOAT_EQ(store.getFloat("AdScaleRatio"), 1.0f);
    EXPECT_EQ(GameApp::current().session().allowances.avalableNoOfChanceToViewVideo, 7);
    EXPECT_TRUE(GameApp::current().session().allowances.isSpinEnable);
}

// The scene is looked up before any frame has run, so launch() itself has to leave one running.
TEST(LaunchTest, RunsAFirstScene) {
    GameTestBed bed;
    bed.app().launch();
    EXPECT_NE(bed.engine().director().runningScene(), nullptr);
}

// The first launch makes the copy in the data folder and the second has to leave it alone. The
// word "edited" is no level file, yet it is kept on this default bed; the damaged copies further
// down are tried on a bed built with AssetPack.
TEST(LaunchTest, CopiesTheLevelFileOnceAndNeverOverwritesIt) {
    GameTestBed bed;
    const auto copy = bed.dataFolder() / "LevelInfo.plist";
    bed.app().launch();
    ASSERT_TRUE(std::filesystem::exists(copy));
    { std::ofstream(copy) << "edited"; }
    // The stream above is closed at the end of its own block, so the new text is on disk before
    // the second launch looks at it.
    bed.relaunch();
    std::ifstream in(copy);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "edited");
}

// Reads in binary mode so that two files can be compared byte for byte. A file that cannot be
// opened gives an empty string, not an error, so callers that need content must check for it.
std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content. The temporary stream is closed at the end of the statement, so a
// relaunch on the next line reads the full text.
void writeFileText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// The damage is a plain function pointer, so the lambdas in the table cannot capture; whatever
// they need must come from the pack text they are given. The name becomes the test's suffix and
// has to stay unique and free of spaces.
struct DamagedCopyCase {
    const char* name;
    std::string (*damage)(const std::string& pack);
};

// A copy that does not read as a level file would leave every inside spot covering nothing on
// every launch: it is replaced from the pack.
class DamagedLevelFileTest : public ::testing::TestWithParam<DamagedCopyCase> {};

// The first launch's copy serves as the reference for the pack's text. The test then overwrites it
// with the damaged form, launches again and expects the reference back byte for byte.
TEST_P(DamagedLevelFileTest, IsReplacedFromThePack) {
    GameTestBed bed(GameTestBed::AssetPack{});
    const auto copy = bed.dataFolder() / "LevelInfo.plist";
    bed.app().launch();
    const std::string pack = fileText(copy);
    // Guards the cases themselves: with a pack of 700 bytes or fewer CutShort would cut nothing,
    // and with an empty one the Empty case would pass without any replacement.
    ASSERT_GT(pack.size(), 1000u);
    writeFileText(copy, GetParam().damage(pack));
    bed.relaunch();
    EXPECT_EQ(fileText(copy), pack);
}

INSTANTIATE_TEST_SUITE_P(
    Copies, DamagedLevelFileTest,
    ::testing::Values(
        DamagedCopyCase{"CutShort", [](const std::string& pack) { return pack.substr(0, 700); }},
        DamagedCopyCase{"FlippedBit",
                        [](const std::string& pack) {
                            std::string flipped = pack;
                            // Offset 4 from the "<" is the letter t, 0x74, and flipping the lowest
                            // bit makes it 0x75, a u. The length stays the same, but the opening
                            // tag no longer matches its closing tag, so only reading the XML can
                            // reveal the damage.
                            flipped[flipped.find("<dict>") + 4] ^= 0x01; // <dict> -> <dicu>
                            return flipped;
                        }},
        DamagedCopyCase{"Empty", [](const std::string&) { return std::string(); }},
        DamagedCopyCase{"IdsThatAreNoNumbers",
                        [](const std::string&) {
                            // The XML is well formed and the keys are in place; only the values
                            // 999 and -4 are wrong. Checking that the file parses is therefore not
                            // enough, the ids have to be looked at too.
                            return std::string(
                                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist "
                                "version=\"1.0\"><dict><key>Main_level_1</key><dict>"
                                "<key>Sub_level_51</key><dict><key>1</key><integer>999</integer>"
                                "<key>2</key><integer>-4</integer></dict></dict></dict>"
                                "</plist>\n");
                        }},
        DamagedCopyCase{"CoversNothing",
                        [](const std::string&) {
                            // This one also parses, and it even has a main level, but no sub level
                            // inside it. It must count as damaged although no single value in it
                            // is wrong.
                            return std::string(
                                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist "
                                "version=\"1.0\"><dict><key>Main_level_1</key><dict/></dict>"
                                "</plist>\n");
                        }}),
    [](const auto& info) { return std::string(info.param.name); });

// Counterpart of the damaged cases: a copy that differs from the pack but still reads as a level
// file has to survive. A check that simply compared the copy with the pack would fail here.
TEST(LaunchTest, AReadableLevelFileCopyIsNeverOverwritten) {
    GameTestBed bed(GameTestBed::AssetPack{});
    const auto copy = bed.dataFolder() / "LevelInfo.plist";
    bed.app().launch();
    std::string edited = fileText(copy);
    const std::size_t row = edited.find("<key>Sub_level_51</key>");
    ASSERT_NE(row, std::string::npos);
    // Points just past the first opening integer tag after the row's key. The replace below then
    // covers only the digits up to the closing tag, so the file stays well formed, with 7 as that
    // row's first id.
    const std::size_t value = edited.find("<integer>", row) + std::string("<integer>").size();
    edited.replace(value, edited.find("</integer>", value) - value, "7");
    writeFileText(copy, edited);
    bed.relaunch();
    EXPECT_EQ(fileText(copy), edited);
}

TEST(LaunchTest, MissingLevelFileAssetIsRecordedAndLaunchGoesOn) {
    GameTestBed bed;
    // The asset is removed before the first launch, so there is neither a source nor an earlier
    // copy. Launch still has to return true, leave no empty file behind and name the asset in the
    // activity record.
    std::filesystem::remove(bed.assetFolder() / "LevelInfo.plist");
    EXPECT_TRUE(bed.app().launch());
    EXPECT_FALSE(std::filesystem::exists(bed.dataFolder() / "LevelInfo.plist"));
    const auto& missing = bed.activity().missingAssets();
    EXPECT_NE(std::find(missing.begin(), missing.end(), "LevelInfo.plist"), missing.end());
}

// The same limit holds frame by frame, on the lobby and on the daily wheel, for a clock set back
// while the game is in front.
TEST(LaunchTest, ClockSetBackWhileInFrontShortensTheWaitsTheNextFrame) {
    for (const bool onTheWheel : {false, true}) {
        GameTestBed bed;
        bed.app().launch();
        // The used-up allowances are written to the store and followed by a relaunch, because a
        // running session would not be built from them.
        bed.store().setInt("avalableNoOfChanceToViewVideo", 0);
        bed.store().setBool("isSpinEnable", false);
        bed.relaunch();
        bed.frames(300); // the lobby
        GameApp::current().session().bridge().startRewardAdTimer(3);
        GameApp::current().session().bridge().startSpinTimer(1);
        if (onTheWheel) {
            bed.engine().director().pushScene(
                Daily_Coin::createScene(GameApp::current().session()));
            bed.frames(2);
        }
        // Goes back 240 hours, or ten days. Left alone, the one-hour spin wait would now have 241
        // hours to run; the next frame has to cut it back to one hour from the new time.
        bed.clock().set(bed.clock().nowMs() - 240 * 3'600'000LL);
        bed.frames(1);
        const int64_t now = bed.clock().nowMs();
        // 3'600'000 ms is the one hour given to startSpinTimer, and 10'800'000 ms below is the
        // three hours given to startRewardAdTimer. A shortened wait is thus its full length again,
        // counted from the new time.
        EXPECT_EQ(GameApp::current().session().bridge().countdowns().nextSpinTime, now + 3'600'000)
            << onTheWheel;
        // The shortened end must reach the store as well, as decimal text in milliseconds;
        // otherwise the next launch would read the old, far-off end.
        EXPECT_EQ(bed.store().getString("nextSpinTime"), std::to_string(now + 3'600'000));
        // The reward wait is checked on the lobby pass only; with the wheel in front the test asks
        // for the spin wait alone.
        if (!onTheWheel) {
            EXPECT_EQ(GameApp::current().session().bridge().countdowns().nextRewardAdTime,
                      now + 10'800'000);
            EXPECT_EQ(bed.store().getString("nextRewardAdTime"), std::to_string(now + 10'800'000));
        }
    }
}

// No frame is run here: foreground() itself has to shorten the waits and store them. With the
// clock two days back, the one-hour spin wait would otherwise last 49 hours.
TEST(LaunchTest, ClockSetBackWhileInTheBackgroundShortensTheWaits) {
    GameTestBed bed;
    bed.app().launch();
    GameApp::current().session().bridge().startRewardAdTimer(3);
    GameApp::current().session().bridge().startSpinTimer(1);
    const int64_t started = bed.clock().nowMs();
    bed.app().background();
    bed.clock().set(started - 2 * kDayMs);
    bed.app().foreground();
    const int64_t now = bed.clock().nowMs();
    EXPECT_EQ(GameApp::current().session().bridge().countdowns().nextRewardAdTime,
              now + 10'800'000);
    EXPECT_EQ(GameApp::current().session().bridge().countdowns().nextSpinTime, now + 3'600'000);
    EXPECT_EQ(bed.store().getString("nextRewardAdTime"), std::to_string(now + 10'800'000));
    EXPECT_EQ(bed.store().getString("nextSpinTime"), std::to_string(now + 3'600'000));

    // A clock set forward is left alone: the wait simply ends sooner.
    bed.app().background();
    // Moves 50 minutes ahead, so 10 of the 60 minutes remain. The stored end has to stay where it
    // was; restarting the hour from the new time would lengthen the wait.
    bed.clock().set(now + 3'000'000);
    bed.app().foreground();
    EXPECT_EQ(GameApp::current().session().bridge().countdowns().nextSpinTime, now + 3'600'000);
}

// --- Audio ---

TEST(LaunchTest, RestoresTheAudioSwitches) {
    GameTestBed bed;
    bed.app().launch();
    EXPECT_FLOAT_EQ(bed.engine().audio().musicVolume(), 0.1f);
    EXPECT_FLOAT_EQ(bed.engine().audio().effectsVolume(), 0.5f);
    // The switches are changed in the store only, so the volumes checked after the relaunch can
    // come from nowhere but launch reading them.
    bed.store().setBool("isMusicOn", false);
    bed.store().setBool("isSoundOn", false);
    bed.relaunch();
    EXPECT_FALSE(GameApp::current().session().audioSwitches.isMusicOn);
    EXPECT_FALSE(GameApp::current().session().audioSwitches.isSoundOn);
    EXPECT_FLOAT_EQ(bed.engine().audio().musicVolume(), 0.0f);
    // Effects that are switched off sit at 0.001, not at zero, while music goes to exactly 0. The
    // tests here expect this difference wherever effects are silenced.
    EXPECT_FLOAT_EQ(bed.engine().audio().effectsVolume(), 0.001f);
}

// The argument acts as a switch, not as a volume: 1.0 brings music to 0.1 and effects to 0.5, the
// same levels launch sets. Each call has to change both the stored flag and the audio device.
TEST(LaunchTest, AudioSwitchesPersistAndSetTheVolumes) {
    GameTestBed bed;
    bed.app().launch();
    bed.app().setMusicStatus(0.0f);
    EXPECT_FALSE(bed.store().getBool("isMusicOn"));
    EXPECT_FLOAT_EQ(bed.engine().audio().musicVolume(), 0.0f);
    bed.app().setSoundStatus(0.0f);
    EXPECT_FALSE(bed.store().getBool("isSoundOn"));
    EXPECT_FLOAT_EQ(bed.engine().audio().effectsVolume(), 0.001f);
    bed.app().setMusicStatus(1.0f);
    bed.app().setSoundStatus(1.0f);
    EXPECT_TRUE(GameApp::current().session().audioSwitches.isMusicOn);
    EXPECT_TRUE(bed.store().getBool("isSoundOn"));
    EXPECT_FLOAT_EQ(bed.engine().audio().musicVolume(), 0.1f);
    EXPECT_FLOAT_EQ(bed.engine().audio().effectsVolume(), 0.5f);
}

TEST(LaunchTest, BackgroundStopsFramesAndSilences) {
    GameTestBed bed;
    bed.app().launch();
    bed.app().background();
    EXPECT_FALSE(bed.engine().frameLoopRunning());
    EXPECT_FLOAT_EQ(bed.engine().audio().musicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(bed.engine().audio().effectsVolume(), 0.001f);
    // Frames are asked for while the loop is stopped, and the count must not move. This shows that
    // the loop really stands still and does not merely report so.
    const int64_t before = bed.engine().frameCount();
    bed.frames(3);
    EXPECT_EQ(bed.engine().frameCount(), before);
    bed.app().foreground();
    EXPECT_TRUE(bed.engine().frameLoopRunning());
    EXPECT_FLOAT_EQ(bed.engine().audio().musicVolume(), 0.1f);
    // Effects return at 1.0, not at the 0.5 that launch sets, whereas music returns to its launch
    // level of 0.1.
    EXPECT_FLOAT_EQ(bed.engine().audio().effectsVolume(), 1.0f);
}

// Coming back from the background, and the host's "volumeOn", set each volume by its own
// switch: music by the music switch, effects by the sound switch.
struct ReturnVolumeCase {
    const char* name;
    bool musicOn;
    bool soundOn;
    // Expected after background() and then foreground(); the volumeOn pair below is what the same
    // switches give after the host's callback.
    float foregroundMusic;
    float foregroundEffects;
    float volumeOnMusic;
    float volumeOnEffects;
};

class ReturnVolumeTest : public ::testing::TestWithParam<ReturnVolumeCase> {};

TEST_P(ReturnVolumeTest, EachVolumeFollowsItsSwitch) {
    const auto& c = GetParam();
    GameTestBed bed;
    bed.app().launch();
    bed.app().setMusicStatus(c.musicOn ? 1.0f : 0.0f);
    bed.app().setSoundStatus(c.soundOn ? 1.0f : 0.0f);
    auto& audio = bed.engine().audio();
    bed.app().background();
    bed.app().foreground();
    EXPECT_FLOAT_EQ(audio.musicVolume(), c.foregroundMusic);
    EXPECT_FLOAT_EQ(audio.effectsVolume(), c.foregroundEffects);
    // Silencing first matters: foreground has already put effects at 1.0, the very value volumeOn
    // should give, so without this step a volumeOn that did nothing would pass for effects. The
    // asserts stop the test if a name is refused.
    ASSERT_TRUE(dispatchNativeCallback("volumeOff"));
    ASSERT_TRUE(dispatchNativeCallback("volumeOn"));
    EXPECT_FLOAT_EQ(audio.musicVolume(), c.volumeOnMusic);
    EXPECT_FLOAT_EQ(audio.effectsVolume(), c.volumeOnEffects);
}

// All four switch combinations, so that a volume tied to the wrong switch shows up in musicOnly or
// soundOnly. Music that is on returns at 0.1 from the background but at 0.6 from volumeOn; effects
// return at 1.0 from both.
INSTANTIATE_TEST_SUITE_P(
    Switches, ReturnVolumeTest,
    ::testing::Values(ReturnVolumeCase{"bothOn", true, true, 0.1f, 1.0f, 0.6f, 1.0f},
                      ReturnVolumeCase{"musicOnly", true, false, 0.1f, 0.001f, 0.6f, 0.001f},
                      ReturnVolumeCase{"soundOnly", false, true, 0.0f, 1.0f, 0.0f, 1.0f},
                      ReturnVolumeCase{"bothOff", false, false, 0.0f, 0.001f, 0.0f, 0.001f}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
