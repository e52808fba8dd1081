// Launch: first-run seeding, the level-file copy, the daily rollover, the countdown restores and
// the audio switches.
#include <gtest/gtest.h>

#include <fstream>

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
using testbed::kStartMs;

std::string todayKey(GameTestBed& bed, int n) {
    const engine::LocalDate d = bed.clock().localDate();
    return "Last_Date_" + std::to_string(d.yearsSince1900) + std::to_string(d.month0) +
           std::to_string(d.dayOfMonth) + "_" + std::to_string(n);
}

TEST(LaunchTest, FirstRunSeedsTheStore) {
    GameTestBed bed;
    EXPECT_TRUE(bed.app().launch());
    auto& store = bed.store();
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
        EXPECT_TRUE(store.contains(key)) << key;
        EXPECT_EQ(store.getInt(key), 0) << key;
    }
    EXPECT_FALSE(store.contains("Statastic_number_41"));
    EXPECT_EQ(store.getInt("avalableNoOfChanceToViewVideo"), 7);
    EXPECT_EQ(store.getInt("avalableNoOfChanceToViewVideoForSpin"), 7);
    EXPECT_TRUE(store.getBool("isSpinEnable"));
    EXPECT_FLOAT_EQ(store.getFloat("AdScaleRatio"), 1.0f);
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
    EXPECT_EQ(store.getInt(todayKey(bed, 2)), d.month0 + 1);
    EXPECT_EQ(store.getInt(todayKey(bed, 3)), d.yearsSince1900);
    EXPECT_EQ(store.getInt("Start_Day"), 1);
    EXPECT_EQ(store.getInt("Prv_Day"), 1) << "the day's refill is done";
}

TEST(LaunchTest, RunsAFirstScene) {
    GameTestBed bed;
    bed.app().launch();
    EXPECT_NE(bed.engine().director().runningScene(), nullptr);
}

TEST(LaunchTest, SecondLaunchReseedsNothing) {
    GameTestBed bed;
    bed.app().launch();
    bed.store().setInt("Balance", 0);
    bed.store().setInt("Total_spin", 12);
    bed.store().setBool("isSpinEnable", false);
    bed.relaunch();
    EXPECT_EQ(bed.store().getInt("Balance"), 0);
    EXPECT_EQ(bed.store().getInt("Total_spin"), 12);
    EXPECT_FALSE(isSpinEnable);
}

TEST(LaunchTest, SecondLaunchOnTheSameDayKeepsTheDailyMarkers) {
    GameTestBed bed;
    bed.app().launch();
    bed.store().setBool("check_Which_Max_Amount", true);
    bed.store().setInt("avalableNoOfChanceToViewVideoForSpin", 2);
    std::vector<int> dateKeys;
    for (int n = 0; n <= 3; ++n) {
        dateKeys.push_back(bed.store().getInt(todayKey(bed, n)));
    }
    bed.clock().advance(3'600'000);
    bed.relaunch();
    EXPECT_EQ(bed.store().getInt("Start_Day"), 1);
    EXPECT_EQ(bed.store().getInt("Prv_Day"), 1);
    EXPECT_TRUE(bed.store().getBool("check_Which_Max_Amount"));
    EXPECT_EQ(bed.store().getInt("avalableNoOfChanceToViewVideoForSpin"), 2);
    EXPECT_EQ(avalableNoOfChanceToViewVideoForSpin, 2);
    for (int n = 0; n <= 3; ++n) {
        EXPECT_EQ(bed.store().getInt(todayKey(bed, n)), dateKeys[n]) << n;
    }
}

// The extra-spin allowance is refilled once per date: relaunching on the same date leaves what
// the player used, the next date fills it again.
TEST(LaunchTest, ExtraSpinAllowanceRefillsOncePerDate) {
    GameTestBed bed;
    bed.app().launch();
    bed.store().setInt("avalableNoOfChanceToViewVideoForSpin", 2);
    bed.relaunch();
    bed.relaunch();
    EXPECT_EQ(bed.store().getInt("avalableNoOfChanceToViewVideoForSpin"), 2);
    EXPECT_EQ(avalableNoOfChanceToViewVideoForSpin, 2);
    bed.store().setInt("avalableNoOfChanceToViewVideoForSpin", 0);
    bed.clock().advance(kDayMs);
    bed.relaunch();
    EXPECT_EQ(bed.store().getInt("avalableNoOfChanceToViewVideoForSpin"), 7);
    EXPECT_EQ(avalableNoOfChanceToViewVideoForSpin, 7);
    EXPECT_EQ(bed.store().getInt("Prv_Day"), bed.store().getInt("Start_Day"));
    bed.store().setInt("avalableNoOfChanceToViewVideoForSpin", 1);
    bed.relaunch();
    EXPECT_EQ(avalableNoOfChanceToViewVideoForSpin, 1);
}

TEST(LaunchTest, LaunchOnANewDateResetsTheDailyMarkers) {
    GameTestBed bed;
    bed.app().launch();
    bed.store().setBool("check_Which_Max_Amount", true);
    bed.store().setInt("Start_Day", 5);
    bed.store().setInt("Prv_Day", 3);
    bed.clock().advance(kDayMs);
    bed.store().setInt("avalableNoOfChanceToViewVideoForSpin", 3);
    bed.relaunch();
    EXPECT_EQ(bed.store().getInt(todayKey(bed, 0)), 1);
    EXPECT_EQ(bed.store().getInt("Start_Day"), 1);
    EXPECT_EQ(bed.store().getInt("Prv_Day"), 1) << "reset to 0, then the day's refill is done";
    EXPECT_EQ(bed.store().getInt("avalableNoOfChanceToViewVideoForSpin"), 7);
    EXPECT_FALSE(bed.store().getBool("check_Which_Max_Amount"));
}

// 11 February and 1 December of one year write the same digits ("Last_Date_123111_n"); the day,
// month and year stored under the key tell the second date from the first.
TEST(LaunchTest, DatesWithTheSameDigitsAreToldApartByTheStoredDate) {
    constexpr int64_t kEleventhFebruary2023 = 1'676'116'800'000; // 12:00 UTC
    constexpr int64_t kFirstDecember2023 = 1'701'432'000'000;    // 12:00 UTC
    GameTestBed bed({640, 1136}, kEleventhFebruary2023);
    bed.app().launch();
    EXPECT_EQ(bed.store().getInt("Last_Date_123111_0"), 1);
    EXPECT_EQ(bed.store().getInt("Last_Date_123111_1"), 11);
    EXPECT_EQ(bed.store().getInt("Last_Date_123111_2"), 2);
    bed.store().setBool("check_Which_Max_Amount", true);
    bed.store().setInt("avalableNoOfChanceToViewVideoForSpin", 0);

    bed.clock().set(kFirstDecember2023);
    bed.relaunch();
    EXPECT_FALSE(bed.store().getBool("check_Which_Max_Amount"));
    EXPECT_EQ(bed.store().getInt("avalableNoOfChanceToViewVideoForSpin"), 7);
    EXPECT_EQ(bed.store().getInt("Last_Date_123111_0"), 1);
    EXPECT_EQ(bed.store().getInt("Last_Date_123111_1"), 1);
    EXPECT_EQ(bed.store().getInt("Last_Date_123111_2"), 12);
    EXPECT_EQ(bed.store().getInt("Last_Date_123111_3"), 123);

    // The same day again is a day already seen.
    bed.store().setBool("check_Which_Max_Amount", true);
    bed.clock().advance(3'600'000);
    bed.relaunch();
    EXPECT_TRUE(bed.store().getBool("check_Which_Max_Amount"));
}

TEST(LaunchTest, CopiesTheLevelFileOnceAndNeverOverwritesIt) {
    GameTestBed bed;
    const auto copy = bed.dataFolder() / "LevelInfo.plist";
    bed.app().launch();
    ASSERT_TRUE(std::filesystem::exists(copy));
    { std::ofstream(copy) << "edited"; }
    bed.relaunch();
    std::ifstream in(copy);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "edited");
}

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFileText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

struct DamagedCopyCase {
    const char* name;
    std::string (*damage)(const std::string& pack);
};

// A copy that does not read as a level file would leave every inside spot covering nothing on
// every launch: it is replaced from the pack.
class DamagedLevelFileTest : public ::testing::TestWithParam<DamagedCopyCase> {};

TEST_P(DamagedLevelFileTest, IsReplacedFromThePack) {
    GameTestBed bed(GameTestBed::AssetPack{});
    const auto copy = bed.dataFolder() / "LevelInfo.plist";
    bed.app().launch();
    const std::string pack = fileText(copy);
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
                            flipped[flipped.find("<dict>") + 4] ^= 0x01; // <dict> -> <dicu>
                            return flipped;
                        }},
        DamagedCopyCase{"Empty", [](const std::string&) { return std::string(); }},
        DamagedCopyCase{"CoversNothing",
                        [](const std::string&) {
                            return std::string(
                                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist "
                                "version=\"1.0\"><dict><key>Main_level_1</key><dict/></dict>"
                                "</plist>\n");
                        }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LaunchTest, AReadableLevelFileCopyIsNeverOverwritten) {
    GameTestBed bed(GameTestBed::AssetPack{});
    const auto copy = bed.dataFolder() / "LevelInfo.plist";
    bed.app().launch();
    std::string edited = fileText(copy);
    const std::size_t row = edited.find("<key>Sub_level_51</key>");
    ASSERT_NE(row, std::string::npos);
    const std::size_t value = edited.find("<integer>", row) + std::string("<integer>").size();
    edited.replace(value, edited.find("</integer>", value) - value, "7");
    writeFileText(copy, edited);
    bed.relaunch();
    EXPECT_EQ(fileText(copy), edited);
}

TEST(LaunchTest, MissingLevelFileAssetIsRecordedAndLaunchGoesOn) {
    GameTestBed bed;
    std::filesystem::remove(bed.assetFolder() / "LevelInfo.plist");
    EXPECT_TRUE(bed.app().launch());
    EXPECT_FALSE(std::filesystem::exists(bed.dataFolder() / "LevelInfo.plist"));
    const auto& missing = bed.activity().missingAssets();
    EXPECT_NE(std::find(missing.begin(), missing.end(), "LevelInfo.plist"), missing.end());
}

// --- Countdown restores ---

struct RewardRestoreCase {
    const char* name;
    int allowance;
    int64_t deadlineOffsetMs; // from now
    bool ended;
};

class RewardRestoreTest : public ::testing::TestWithParam<RewardRestoreCase> {};

TEST_P(RewardRestoreTest, EndsAnExpiredWaitOnlyWhenTheAllowanceIsUsedUp) {
    const auto& c = GetParam();
    GameTestBed bed;
    bed.app().launch();
    const int64_t deadline = bed.clock().nowMs() + c.deadlineOffsetMs;
    bed.store().setString("nextRewardAdSeconds", "10800000");
    bed.store().setString("nextRewardAdTime", std::to_string(deadline));
    bed.store().setInt("avalableNoOfChanceToViewVideo", c.allowance);
    bed.relaunch();
    if (c.ended) {
        EXPECT_EQ(bed.store().getString("nextRewardAdSeconds"), "0");
        EXPECT_EQ(bed.store().getString("nextRewardAdTime"), "0");
        EXPECT_EQ(nextRewardAdSeconds, 0);
        EXPECT_EQ(nextRewardAdTime, 0);
        EXPECT_EQ(avalableNoOfChanceToViewVideo, 7);
        EXPECT_EQ(bed.store().getInt("avalableNoOfChanceToViewVideo"), 7);
    } else {
        EXPECT_EQ(bed.store().getString("nextRewardAdTime"), std::to_string(deadline));
        EXPECT_EQ(nextRewardAdSeconds, 10'800'000);
        EXPECT_EQ(nextRewardAdTime, deadline);
        EXPECT_EQ(avalableNoOfChanceToViewVideo, c.allowance);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Waits, RewardRestoreTest,
    ::testing::Values(RewardRestoreCase{"expired", 0, -1, true},
                      RewardRestoreCase{"endsNow", 0, 0, true},
                      RewardRestoreCase{"running", 0, 60'000, false},
                      RewardRestoreCase{"expiredWithAllowanceLeft", 1, -60'000, false},
                      RewardRestoreCase{"expiredWithNegativeAllowance", -2, -60'000, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LaunchTest, UnparsableTimerTextsRestoreNothingWhileVideosAreLeft) {
    GameTestBed bed;
    bed.app().launch();
    bed.store().setString("nextRewardAdSeconds", "10800000x");
    bed.store().setString("nextRewardAdTime", "1");
    bed.store().setInt("avalableNoOfChanceToViewVideo", 1);
    bed.relaunch();
    EXPECT_EQ(nextRewardAdSeconds, 0);
    EXPECT_EQ(avalableNoOfChanceToViewVideo, 1);
    EXPECT_EQ(bed.store().getString("nextRewardAdTime"), "1");
}

// The game ended after the allowance was used up (or the spin taken) but before the wait was
// recorded: launch starts the standard wait, so the allowance (or the spin) comes back.
struct UnrecordedWaitCase {
    const char* name;
    const char* length;   // stored length text; nullptr: absent
    const char* deadline; // stored deadline text; nullptr: absent
};

class UnrecordedWaitTest : public ::testing::TestWithParam<UnrecordedWaitCase> {
protected:
    static void store(GameTestBed& bed, const char* key, const char* text) {
        if (text != nullptr) {
            bed.store().setString(key, text);
        }
    }
};

TEST_P(UnrecordedWaitTest, UsedUpRewardAllowanceStartsTheStandardWait) {
    const auto& c = GetParam();
    GameTestBed bed;
    bed.app().launch();
    bed.store().setInt("avalableNoOfChanceToViewVideo", 0);
    store(bed, "nextRewardAdSeconds", c.length);
    store(bed, "nextRewardAdTime", c.deadline);
    bed.relaunch();
    const int64_t now = bed.clock().nowMs();
    EXPECT_EQ(nextRewardAdSeconds, 3 * 3'600'000);
    EXPECT_EQ(nextRewardAdTime, now + 3 * 3'600'000);
    EXPECT_EQ(bed.store().getString("nextRewardAdSeconds"), "10800000");
    EXPECT_EQ(bed.store().getString("nextRewardAdTime"), std::to_string(now + 10'800'000));
    EXPECT_EQ(avalableNoOfChanceToViewVideo, 0);

    bed.clock().advance(3 * 3'600'000);
    bed.relaunch();
    EXPECT_EQ(avalableNoOfChanceToViewVideo, 7);
    EXPECT_EQ(nextRewardAdTime, 0);
}

TEST_P(UnrecordedWaitTest, TakenSpinStartsTheStandardWait) {
    const auto& c = GetParam();
    GameTestBed bed;
    bed.app().launch();
    bed.store().setBool("isSpinEnable", false);
    store(bed, "nextSpinSeconds", c.length);
    store(bed, "nextSpinTime", c.deadline);
    bed.relaunch();
    const int64_t now = bed.clock().nowMs();
    EXPECT_FALSE(isSpinEnable);
    EXPECT_TRUE(isSpinTimerStart);
    EXPECT_EQ(nextSpinSeconds, 3'600'000);
    EXPECT_EQ(bed.store().getString("nextSpinSeconds"), "3600000");
    EXPECT_EQ(bed.store().getString("nextSpinTime"), std::to_string(now + 3'600'000));

    bed.clock().advance(3'600'000);
    bed.relaunch();
    EXPECT_TRUE(isSpinEnable);
    EXPECT_TRUE(bed.store().getBool("isSpinEnable"));
}

INSTANTIATE_TEST_SUITE_P(Stored, UnrecordedWaitTest,
                         ::testing::Values(UnrecordedWaitCase{"nothing", nullptr, nullptr},
                                           UnrecordedWaitCase{"zeros", "0", "0"},
                                           UnrecordedWaitCase{"noDeadline", "600000", "0"},
                                           UnrecordedWaitCase{"noLength", "0", "1700000000000"},
                                           UnrecordedWaitCase{"unparsable", "10800000x", "1"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LaunchTest, UnrecordedWaitsStartNothingWhileVideosAndTheSpinAreLeft) {
    GameTestBed bed;
    bed.app().launch();
    bed.relaunch();
    EXPECT_EQ(nextRewardAdSeconds, 0);
    EXPECT_EQ(nextSpinSeconds, 0);
    EXPECT_FALSE(isSpinTimerStart);
    EXPECT_FALSE(bed.store().contains("nextRewardAdSeconds"));
    EXPECT_FALSE(bed.store().contains("nextSpinSeconds"));
}

// The device clock set back lengthens no wait beyond its full length from now.
TEST(LaunchTest, WaitsEndNoLaterThanTheirLengthFromNow) {
    GameTestBed bed;
    bed.app().launch();
    const int64_t now = bed.clock().nowMs();
    bed.store().setInt("avalableNoOfChanceToViewVideo", 0);
    bed.store().setString("nextRewardAdSeconds", "10800000");
    bed.store().setString("nextRewardAdTime", std::to_string(now + 30 * 3'600'000LL));
    bed.store().setBool("isSpinEnable", false);
    bed.store().setString("nextSpinSeconds", "3600000");
    bed.store().setString("nextSpinTime", std::to_string(now + 500 * 3'600'000LL));
    bed.relaunch();
    EXPECT_EQ(nextRewardAdTime, now + 10'800'000);
    EXPECT_EQ(bed.store().getString("nextRewardAdTime"), std::to_string(now + 10'800'000));
    EXPECT_EQ(nextSpinTime, now + 3'600'000);
    EXPECT_EQ(bed.store().getString("nextSpinTime"), std::to_string(now + 3'600'000));
    EXPECT_EQ(bed.store().getString("nextRewardAdSeconds"), "10800000");
    EXPECT_EQ(bed.store().getString("nextSpinSeconds"), "3600000");
    EXPECT_TRUE(isSpinTimerStart);
}

// The same limit holds frame by frame, on the lobby and on the daily wheel, for a clock set back
// while the game is in front.
TEST(LaunchTest, ClockSetBackWhileInFrontShortensTheWaitsTheNextFrame) {
    for (const bool onTheWheel : {false, true}) {
        GameTestBed bed;
        bed.app().launch();
        bed.store().setInt("avalableNoOfChanceToViewVideo", 0);
        bed.store().setBool("isSpinEnable", false);
        bed.relaunch();
        bed.frames(300); // the lobby
        CommanBridge::getInstance().startRewardAdTimer(3);
        CommanBridge::getInstance().startSpinTimer(1);
        if (onTheWheel) {
            bed.engine().director().pushScene(Daily_Coin::createScene());
            bed.frames(2);
        }
        bed.clock().set(bed.clock().nowMs() - 240 * 3'600'000LL);
        bed.frames(1);
        const int64_t now = bed.clock().nowMs();
        EXPECT_EQ(nextSpinTime, now + 3'600'000) << onTheWheel;
        EXPECT_EQ(bed.store().getString("nextSpinTime"), std::to_string(now + 3'600'000));
        if (!onTheWheel) {
            EXPECT_EQ(nextRewardAdTime, now + 10'800'000);
            EXPECT_EQ(bed.store().getString("nextRewardAdTime"), std::to_string(now + 10'800'000));
        }
    }
}

TEST(LaunchTest, WaitsWithinTheirLengthKeepTheirDeadline) {
    GameTestBed bed;
    bed.app().launch();
    const int64_t now = bed.clock().nowMs();
    bed.store().setInt("avalableNoOfChanceToViewVideo", 0);
    bed.store().setString("nextRewardAdSeconds", "10800000");
    bed.store().setString("nextRewardAdTime", std::to_string(now + 10'800'000));
    bed.store().setBool("isSpinEnable", false);
    bed.store().setString("nextSpinSeconds", "9223372036854775807");
    bed.store().setString("nextSpinTime", std::to_string(now + 60'000));
    bed.relaunch();
    EXPECT_EQ(nextRewardAdTime, now + 10'800'000);
    EXPECT_EQ(nextSpinTime, now + 60'000);
    EXPECT_EQ(bed.store().getString("nextSpinTime"), std::to_string(now + 60'000));
}

TEST(LaunchTest, ClockSetBackWhileInTheBackgroundShortensTheWaits) {
    GameTestBed bed;
    bed.app().launch();
    CommanBridge::getInstance().startRewardAdTimer(3);
    CommanBridge::getInstance().startSpinTimer(1);
    const int64_t started = bed.clock().nowMs();
    bed.app().background();
    bed.clock().set(started - 2 * kDayMs);
    bed.app().foreground();
    const int64_t now = bed.clock().nowMs();
    EXPECT_EQ(nextRewardAdTime, now + 10'800'000);
    EXPECT_EQ(nextSpinTime, now + 3'600'000);
    EXPECT_EQ(bed.store().getString("nextRewardAdTime"), std::to_string(now + 10'800'000));
    EXPECT_EQ(bed.store().getString("nextSpinTime"), std::to_string(now + 3'600'000));

    // A clock set forward is left alone: the wait simply ends sooner.
    bed.app().background();
    bed.clock().set(now + 3'000'000);
    bed.app().foreground();
    EXPECT_EQ(nextSpinTime, now + 3'600'000);
}

TEST(LaunchTest, RunningSpinWaitCountsOnAfterLaunch) {
    GameTestBed bed;
    bed.app().launch();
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
    bed.store().setString("nextSpinTime", std::to_string(bed.clock().nowMs() - 1));
    bed.relaunch();
    EXPECT_FALSE(isSpinTimerStart);
    EXPECT_TRUE(isSpinEnable);
    EXPECT_TRUE(bed.store().getBool("isSpinEnable"));
    EXPECT_EQ(bed.store().getString("nextSpinTime"), "0");
    EXPECT_EQ(nextSpinSeconds, 0);
}

TEST(LaunchTest, SpinWaitIsLeftAloneWhileTheSpinIsAvailable) {
    GameTestBed bed;
    bed.app().launch();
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
    bed.frames(3);
    EXPECT_EQ(bed.engine().frameCount(), before);
    bed.app().foreground();
    EXPECT_TRUE(bed.engine().frameLoopRunning());
    EXPECT_FLOAT_EQ(bed.engine().audio().musicVolume(), 0.1f);
    EXPECT_FLOAT_EQ(bed.engine().audio().effectsVolume(), 1.0f);
}

// Coming back from the background, and the host's "volumeOn", set each volume by its own
// switch: music by the music switch, effects by the sound switch.
struct ReturnVolumeCase {
    const char* name;
    bool musicOn;
    bool soundOn;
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
    ASSERT_TRUE(dispatchNativeCallback("volumeOff"));
    ASSERT_TRUE(dispatchNativeCallback("volumeOn"));
    EXPECT_FLOAT_EQ(audio.musicVolume(), c.volumeOnMusic);
    EXPECT_FLOAT_EQ(audio.effectsVolume(), c.volumeOnEffects);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, ReturnVolumeTest,
    ::testing::Values(ReturnVolumeCase{"bothOn", true, true, 0.1f, 1.0f, 0.6f, 1.0f},
                      ReturnVolumeCase{"musicOnly", true, false, 0.1f, 0.001f, 0.6f, 0.001f},
                      ReturnVolumeCase{"soundOnly", false, true, 0.0f, 1.0f, 0.0f, 1.0f},
                      ReturnVolumeCase{"bothOff", false, false, 0.0f, 0.001f, 0.0f, 0.001f}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
