// Launch: first-run seeding, the level-file copy, the daily rollover, the countdown restores and
// the audio switches.
#include <gtest/gtest.h>

#include <fstream>

#include "app/screen_adaptation.h"
#include "engine/scene/director.h"
#include "engine/system/audio_device.h"
#include "engine/system/wall_clock.h"
#include "game_test_bed.h"
#include "state/comman_bridge.h"
#include "state/countdowns.h"
#include "state/game_globals.h"

namespace {

using testbed::GameTestBed;
using testbed::kDayMs;
using testbed::kStartMs;

// Builds the store key for the bed's current date from unpadded numbers, with the month counted
// from 0. On 11 February 2023 the parts are 123, 1 and 11, so n = 0 gives "Last_Date_123111_0".
// The tests use n = 0 for the seen marker, 1 for the day, 2 for the month and 3 for the year. The
// clock is read at each call, so the key changes once the clock passes midnight.
std::string todayKey(GameTestBed& bed, int n) {
    const engine::LocalDate d = bed.clock().localDate();
    return "Last_Date_" + std::to_string(d.yearsSince1900) + std::to_string(d.month0) +
           std::to_string(d.dayOfMonth) + "_" + std::to_string(n);
}

TEST(LaunchTest, FirstRunSeedsTheStore) {
    GameTestBed bed;
    EXPECT_TRUE(bed.app().launch());
    auto& store = bed.store();
    // The flag reads true after the first launch has finished, so go by this value and not by what
    // the name suggests.
    EXPECT_TRUE(store.getBool("isGameLaunchFirstTime"));
    EXPECT_TRUE(store.getBool("isMusicOn"));
    EXPECT_TRUE(store.getBool("isSoundOn"));
    EXPECT_EQ(store.getInt("Balance"), 2000);
    EXPECT_EQ(store.getInt("Display_tag"), 100);
    EXPECT_FALSE(store.getBool("check_Which_Max_Amount"));
    for (const char* key :
         {"Last_win", "Biggets_win", "Total_spin", "Career_bat", "Career_money_won", "Red_win",
          "Black_win", "Odd_win", "Even_win", "Corner_win", "Straight_win", "Statastic_number_0",
          "Statastic_number_40"}) {
        // The key must really have been written; a value of 0 alone would leave open what getInt
        // gives for a missing key.
        EXPECT_TRUE(store.contains(key)) << key;
        EXPECT_EQ(store.getInt(key), 0) << key;
    }
    // The numbered counters run from 0 to 40, which makes 41 of them. The list above checks both
    // ends and this line checks that they stop there.
    EXPECT_FALSE(store.contains("Statastic_number_41"));
    EXPECT_EQ(store.getInt("avalableNoOfChanceToViewVideo"), 7);
    EXPECT_EQ(store.getInt("avalableNoOfChanceToViewVideoForSpin"), 7);
    EXPECT_TRUE(store.getBool("isSpinEnable"));
    EXPECT_FLOAT_EQ(store.getFloat("AdScaleRatio"), 1.0f);
    // Launch also loads the stored values into global variables, which are declared in the state
    // headers. Both places have to agree.
    EXPECT_EQ(avalableNoOfChanceToViewVideo, 7);
    EXPECT_EQ(avalableNoOfChanceToViewVideoForSpin, 7);
    EXPECT_TRUE(isSpinEnable);
}

TEST(LaunchTest, FirstRunAlreadyMarksTheNewDate) {
    GameTestBed bed;
    bed.app().launch();
    auto& store = bed.store();
    const engine::LocalDate d = bed.clock().localDate();
    EXPECT_EQ(store.getInt(todayKey(bed, 0)), 1);
    EXPECT_EQ(store.getInt(todayKey(bed, 1)), d.dayOfMonth);
    // The stored month counts from 1, while the month inside the key counts from 0.
    EXPECT_EQ(store.getInt(todayKey(bed, 2)), d.month0 + 1);
    EXPECT_EQ(store.getInt(todayKey(bed, 3)), d.yearsSince1900);
    EXPECT_EQ(store.getInt("Start_Day"), 1);
    EXPECT_EQ(store.getInt("Prv_Day"), 0);
}

TEST(LaunchTest, RunsAFirstScene) {
    GameTestBed bed;
    bed.app().launch();
    EXPECT_NE(bed.engine().director().runningScene(), nullptr);
}

TEST(LaunchTest, SecondLaunchReseedsNothing) {
    GameTestBed bed;
    bed.app().launch();
    // A balance of 0 is a valid stored value. Launch must not take it for a missing one and give
    // the starting 2000 again.
    bed.store().setInt("Balance", 0);
    bed.store().setInt("Total_spin", 12);
    bed.store().setBool("isSpinEnable", false);
    bed.relaunch();
    EXPECT_EQ(bed.store().getInt("Balance"), 0);
    EXPECT_EQ(bed.store().getInt("Total_spin"), 12);
    // The stored false must also reach the global variable, which shows that the relaunch loads
    // from the store and does not fall back on the first-run value.
    EXPECT_FALSE(isSpinEnable);
}

TEST(LaunchTest, SecondLaunchOnTheSameDayKeepsTheDailyMarkers) {
    GameTestBed bed;
    bed.app().launch();
    bed.store().setBool("check_Which_Max_Amount", true);
    // 99 is no possible day of a month, so if the relaunch wrote the date again the change would
    // be seen.
    bed.store().setInt(todayKey(bed, 1), 99);
    // One hour later. The test needs this to stay within the same local date as the bed's start
    // time.
    bed.clock().advance(3'600'000);
    bed.relaunch();
    EXPECT_EQ(bed.store().getInt("Start_Day"), 1);
    EXPECT_EQ(bed.store().getInt("Prv_Day"), 0);
    EXPECT_TRUE(bed.store().getBool("check_Which_Max_Amount"));
    EXPECT_EQ(bed.store().getInt(todayKey(bed, 1)), 99);
}

// The daily markers differ after the first new date and nothing sets them equal again, so the
// extra-spin allowance is full at every launch.
TEST(LaunchTest, EveryLaunchRefillsTheExtraSpinAllowance) {
    GameTestBed bed;
    bed.app().launch();
    // 2 differs from the full allowance of 7, so the refill shows. The clock is not moved: the
    // refill does not depend on a new date.
    bed.store().setInt("avalableNoOfChanceToViewVideoForSpin", 2);
    bed.relaunch();
    EXPECT_EQ(bed.store().getInt("avalableNoOfChanceToViewVideoForSpin"), 7);
    EXPECT_EQ(avalableNoOfChanceToViewVideoForSpin, 7);
}

TEST(LaunchTest, LaunchOnANewDateResetsTheDailyMarkers) {
    GameTestBed bed;
    bed.app().launch();
    bed.store().setBool("check_Which_Max_Amount", true);
    bed.store().setInt("Start_Day", 5);
    bed.store().setInt("Prv_Day", 3);
    // A day later todayKey() names a key that the store does not hold yet, and this is what makes
    // the date count as new.
    bed.clock().advance(kDayMs);
    bed.relaunch();
    EXPECT_EQ(bed.store().getInt(todayKey(bed, 0)), 1);
    // Both markers had been moved away from their starting values, 5 and 3, so 1 and 0 can only
    // come from the reset.
    EXPECT_EQ(bed.store().getInt("Start_Day"), 1);
    EXPECT_EQ(bed.store().getInt("Prv_Day"), 0);
    EXPECT_FALSE(bed.store().getBool("check_Which_Max_Amount"));
}

// 11 February and 1 December of one year write the same digits: the second counts as seen.
TEST(LaunchTest, DatesWithTheSameDigitsShareTheirKey) {
    // The month counts from 0, so 11 February gives 123, 1, 11 and 1 December gives 123, 11, 1:
    // both join to "123111". Noon keeps the local date unchanged in zones less than twelve hours
    // from UTC.
    constexpr int64_t kEleventhFebruary2023 = 1'676'116'800'000; // 12:00 UTC
    constexpr int64_t kFirstDecember2023 = 1'701'432'000'000;    // 12:00 UTC
    GameTestBed bed({640, 1136}, kEleventhFebruary2023);
    bed.app().launch();
    EXPECT_EQ(bed.store().getInt("Last_Date_123111_0"), 1);
    EXPECT_EQ(bed.store().getInt("Last_Date_123111_2"), 2);
    bed.store().setBool("check_Which_Max_Amount", true);
    // Sets the clock directly to the later date. The relaunch finds the key from February already
    // present and so skips the daily reset.
    bed.clock().set(kFirstDecember2023);
    bed.relaunch();
    EXPECT_TRUE(bed.store().getBool("check_Which_Max_Amount"));
    // Still 2 for February; a reset in December would have written 12.
    EXPECT_EQ(bed.store().getInt("Last_Date_123111_2"), 2);
}

TEST(LaunchTest, CopiesTheLevelFileOnceAndNeverOverwritesIt) {
    GameTestBed bed;
    const auto copy = bed.dataFolder() / "LevelInfo.plist";
    bed.app().launch();
    ASSERT_TRUE(std::filesystem::exists(copy));
    { std::ofstream(copy) << "edited"; }
    // The stream in the block above is closed by now, so the edited text is on disk when the
    // second launch looks for the file.
    bed.relaunch();
    std::ifstream in(copy);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "edited");
}

TEST(LaunchTest, MissingLevelFileAssetIsRecordedAndLaunchGoesOn) {
    GameTestBed bed;
    // The asset has to go before the first launch, because a copy already in the data folder would
    // hide that it is missing.
    std::filesystem::remove(bed.assetFolder() / "LevelInfo.plist");
    EXPECT_TRUE(bed.app().launch());
    EXPECT_FALSE(std::filesystem::exists(bed.dataFolder() / "LevelInfo.plist"));
    const auto& missing = bed.activity().missingAssets();
    EXPECT_NE(std::find(missing.begin(), missing.end(), "LevelInfo.plist"), missing.end());
}

// --- Countdown restores ---

struct RewardRestoreCase {
    const char* name;
    // The stored number of views left. The wait can end only when this is 0 or less.
    int allowance;
    // Added to the bed's time to give the deadline: negative lies in the past, 0 is this very
    // moment.
    int64_t deadlineOffsetMs; // from now
    bool ended;
};

class RewardRestoreTest : public ::testing::TestWithParam<RewardRestoreCase> {};

TEST_P(RewardRestoreTest, EndsAnExpiredWaitOnlyWhenTheAllowanceIsUsedUp) {
    const auto& c = GetParam();
    GameTestBed bed;
    // The first launch seeds the store. The case's values are written over that, and the relaunch
    // then has to restore from them.
    bed.app().launch();
    const int64_t deadline = bed.clock().nowMs() + c.deadlineOffsetMs;
    // 10,800,000 ms are three hours. Times are stored as decimal text, and the deadline is an
    // absolute time in milliseconds.
    bed.store().setString("nextRewardAdSeconds", "10800000");
    bed.store().setString("nextRewardAdTime", std::to_string(deadline));
    bed.store().setInt("avalableNoOfChanceToViewVideo", c.allowance);
    bed.relaunch();
    if (c.ended) {
        EXPECT_EQ(bed.store().getString("nextRewardAdSeconds"), "0");
        EXPECT_EQ(bed.store().getString("nextRewardAdTime"), "0");
        // Ending the wait clears both times and refills the allowance to 7, in the store as well
        // as in the globals.
        EXPECT_EQ(nextRewardAdSeconds, 0);
        EXPECT_EQ(nextRewardAdTime, 0);
        EXPECT_EQ(avalableNoOfChanceToViewVideo, 7);
        EXPECT_EQ(bed.store().getInt("avalableNoOfChanceToViewVideo"), 7);
    } else {
        // A wait that is not ended stays as it was: the same deadline, length and allowance, even
        // when the deadline has passed but views are left.
        EXPECT_EQ(bed.store().getString("nextRewardAdTime"), std::to_string(deadline));
        EXPECT_EQ(nextRewardAdSeconds, 10'800'000);
        EXPECT_EQ(nextRewardAdTime, deadline);
        EXPECT_EQ(avalableNoOfChanceToViewVideo, c.allowance);
    }
}

// The cases mark the borders: a deadline equal to the present counts as over, an allowance of 1
// keeps even an expired wait, and -2 is treated like 0.
INSTANTIATE_TEST_SUITE_P(
    Waits, RewardRestoreTest,
    ::testing::Values(RewardRestoreCase{"expired", 0, -1, true},
                      RewardRestoreCase{"endsNow", 0, 0, true},
                      RewardRestoreCase{"running", 0, 60'000, false},
                      RewardRestoreCase{"expiredWithAllowanceLeft", 1, -60'000, false},
                      RewardRestoreCase{"expiredWithNegativeAllowance", -2, -60'000, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LaunchTest, UnparsableTimerTextsRestoreNothing) {
    GameTestBed bed;
    bed.app().launch();
    // The trailing letter makes the whole text invalid; its leading digits are not used.
    bed.store().setString("nextRewardAdSeconds", "10800000x");
    // This text is a valid time and long past, and the allowance is 0, so the wait would end if
    // both texts could be read. One bad text is enough to leave the store and the globals alone.
    bed.store().setString("nextRewardAdTime", "1");
    bed.store().setInt("avalableNoOfChanceToViewVideo", 0);
    bed.relaunch();
    EXPECT_EQ(nextRewardAdSeconds, 0);
    EXPECT_EQ(avalableNoOfChanceToViewVideo, 0);
    EXPECT_EQ(bed.store().getString("nextRewardAdTime"), "1");
}

TEST(LaunchTest, RunningSpinWaitCountsOnAfterLaunch) {
    GameTestBed bed;
    bed.app().launch();
    // Ten minutes remain of a wait of one hour. The deadline is an absolute time, so time spent
    // with the game closed counts towards it.
    const int64_t deadline = bed.clock().nowMs() + 600'000;
    bed.store().setBool("isSpinEnable", false);
    bed.store().setString("nextSpinSeconds", "3600000");
    bed.store().setString("nextSpinTime", std::to_string(deadline));
    bed.relaunch();
    EXPECT_TRUE(isSpinTimerStart);
    EXPECT_FALSE(isSpinEnable);
    EXPECT_EQ(nextSpinTime, deadline);
}

TEST(LaunchTest, ExpiredSpinWaitGivesTheSpinBack) {
    GameTestBed bed;
    bed.app().launch();
    bed.store().setBool("isSpinEnable", false);
    bed.store().setString("nextSpinSeconds", "3600000");
    // One millisecond past the deadline is enough to end the wait.
    bed.store().setString("nextSpinTime", std::to_string(bed.clock().nowMs() - 1));
    bed.relaunch();
    EXPECT_FALSE(isSpinTimerStart);
    EXPECT_TRUE(isSpinEnable);
    EXPECT_TRUE(bed.store().getBool("isSpinEnable"));
    // As with the reward wait, a finished wait is cleared to "0" in the store and to 0 in the
    // global.
    EXPECT_EQ(bed.store().getString("nextSpinTime"), "0");
    EXPECT_EQ(nextSpinSeconds, 0);
}

TEST(LaunchTest, SpinWaitIsLeftAloneWhileTheSpinIsAvailable) {
    GameTestBed bed;
    bed.app().launch();
    // The first launch has left isSpinEnable true and this test does not change it. The expired
    // wait is therefore loaded but not processed, and its length of 3,600,000 ms stays in the
    // global.
    bed.store().setString("nextSpinSeconds", "3600000");
    bed.store().setString("nextSpinTime", std::to_string(bed.clock().nowMs() - 1));
    bed.relaunch();
    EXPECT_FALSE(isSpinTimerStart);
    EXPECT_EQ(nextSpinSeconds, 3'600'000);
}

// --- Audio ---

TEST(LaunchTest, RestoresTheAudioSwitches) {
    GameTestBed bed;
    bed.app().launch();
    // Switched on, music plays at 0.1 and effects at 0.5. Switched off, music goes to 0.0 but
    // effects only to 0.001, so do not test the effects volume against zero.
    EXPECT_FLOAT_EQ(bed.engine().audio().musicVolume(), 0.1f);
    EXPECT_FLOAT_EQ(bed.engine().audio().effectsVolume(), 0.5f);
    bed.store().setBool("isMusicOn", false);
    bed.store().setBool("isSoundOn", false);
    bed.relaunch();
    EXPECT_FALSE(isMusicOn);
    EXPECT_FALSE(isSoundOn);
    EXPECT_FLOAT_EQ(bed.engine().audio().musicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(bed.engine().audio().effectsVolume(), 0.001f);
}

TEST(LaunchTest, AudioSwitchesPersistAndSetTheVolumes) {
    GameTestBed bed;
    bed.app().launch();
    // The argument acts as a switch and is not the volume itself: 0.0 turns the music off, while
    // 1.0 turns it on at a volume of 0.1. The choice is stored as a bool.
    bed.app().setMusicStatus(0.0f);
    EXPECT_FALSE(bed.store().getBool("isMusicOn"));
    EXPECT_FLOAT_EQ(bed.engine().audio().musicVolume(), 0.0f);
    bed.app().setSoundStatus(0.0f);
    EXPECT_FALSE(bed.store().getBool("isSoundOn"));
    EXPECT_FLOAT_EQ(bed.engine().audio().effectsVolume(), 0.001f);
    bed.app().setMusicStatus(1.0f);
    bed.app().setSoundStatus(1.0f);
    EXPECT_TRUE(isMusicOn);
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
    const int64_t before = bed.engine().frameCount();
    // Asks the bed for three frames while the frame loop is stopped; the engine's count must not
    // move.
    bed.frames(3);
    EXPECT_EQ(bed.engine().frameCount(), before);
    bed.app().foreground();
    EXPECT_TRUE(bed.engine().frameLoopRunning());
    EXPECT_FLOAT_EQ(bed.engine().audio().musicVolume(), 0.1f);
    EXPECT_FLOAT_EQ(bed.engine().audio().effectsVolume(), 1.0f);
}

TEST(LaunchTest, ForegroundWithMusicOffLeavesTheBackgroundVolumes) {
    GameTestBed bed;
    bed.app().launch();
    bed.app().setMusicStatus(0.0f);
    bed.app().background();
    bed.app().foreground();
    EXPECT_FLOAT_EQ(bed.engine().audio().musicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(bed.engine().audio().effectsVolume(), 0.001f);
}

} // namespace
