// The launch's steps over the stored game state, run as GameApp runs them on a store and a clock
// of their own: first-run seeding, the daily rollover, the allowances and the countdown restores.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/launch_steps.h"
#include "engine/system/wall_clock.h"
#include "state/comman_bridge.h"
#include "state/countdowns.h"
#include "state/game_globals.h"
#include "state/process_values.h"
#include "tests/support/store_bed.h"

namespace {

using testbed::kDayMs;

// A start of the game as far as its stored state goes: a new process's values, then the steps.
class LaunchBed : public testbed::StoreBed {
public:
    using StoreBed::StoreBed;
    // Imitates a new process: the values in memory are reset while the store and the clock carry
    // on. Without the three resets, values left from the previous run could hide a restore that
    // does nothing. The seeding comes before the restore, so a first run restores from the values
    // just seeded.
    void launch() {
        freshProcessValues();
        bridge().countdowns() = Countdowns{};
        allowances = Allowances{};
        seedFirstRun(bridge(), allowances);
        restoreDailyState(bridge(), allowances);
    }
    // Runs the same steps as launch(); the name marks that the store already holds an earlier
    // run's data, which is not cleared.
    void relaunch() { launch(); }

    Allowances allowances; // the session's, as a new run starts with them
};

// Joins year, zero-based month and day without padding or separators, so 11 February 2023 with n =
// 0 gives "Last_Date_123111_0". The clock is read on every call, so after the clock has moved to
// another day the same call names another key.
std::string todayKey(LaunchBed& bed, int n) {
    const engine::LocalDate d = bed.clock().localDate();
    return "Last_Date_" + std::to_string(d.yearsSince1900) + std::to_string(d.month0) +
           std::to_string(d.dayOfMonth) + "_" + std::to_string(n);
}

TEST(LaunchStepsTest, FirstRunSeedsEveryKey) {
    LaunchBed bed;
    bed.launch();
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
        // A stored 0 and a key that was not written are different states, so presence is checked
        // apart from the value.
        EXPECT_TRUE(store.contains(key)) << key;
        EXPECT_EQ(store.getInt(key), 0) << key;
    }
    // With Statastic_number_0 and Statastic_number_40 in the list above, this fixes the upper end
    // of the range: 40 is the last index seeded.
    EXPECT_FALSE(store.contains("Statastic_number_41"));
    EXPECT_EQ(store.getInt("avalableNoOfChanceToViewVideo"), 7);
    EXPECT_EQ(store.getInt("avalableNoOfChanceToViewVideoForSpin"), 7);
    EXPECT_TRUE(store.getBool("isSpinEnable"));
    // The session's allowances must agree with the store after the launch, since play goes on from
    // the values in memory.
    EXPECT_EQ(bed.allowances.avalableNoOfChanceToViewVideo, 7);
    EXPECT_EQ(bed.allowances.avalableNoOfChanceToViewVideoForSpin, 7);
    EXPECT_TRUE(bed.allowances.isSpinEnable);
}

TEST(LaunchStepsTest, FirstRunAlreadyMarksTheNewDate) {
    LaunchBed bed;
    bed.launch();
    auto& store = bed.store();
    const engine::LocalDate d = bed.clock().localDate();
    EXPECT_EQ(store.getInt(todayKey(bed, 0)), 1);
    EXPECT_EQ(store.getInt(todayKey(bed, 1)), d.dayOfMonth);
    // The stored month counts from 1, while the month inside the key counts from 0: for February
    // the key holds 1 and the value is 2.
    EXPECT_EQ(store.getInt(todayKey(bed, 2)), d.month0 + 1);
    EXPECT_EQ(store.getInt(todayKey(bed, 3)), d.yearsSince1900);
    EXPECT_EQ(store.getInt("Start_Day"), 1);
    // Prv_Day equal to Start_Day marks the refill as done for this date, so a second launch on the
    // day leaves the allowance alone.
    EXPECT_EQ(store.getInt("Prv_Day"), 1) << "the day's refill is done";
}

TEST(LaunchStepsTest, SecondLaunchReseedsNothing) {
    LaunchBed bed;
    bed.launch();
    // Zero is a real balance of a player who lost everything. Seeding must go by whether a first
    // run took place, not by whether the value is zero, or a restart would hand out 2000 again.
    bed.store().setInt("Balance", 0);
    bed.store().setInt("Total_spin", 12);
    bed.store().setBool("isSpinEnable", false);
    bed.relaunch();
    EXPECT_EQ(bed.store().getInt("Balance"), 0);
    EXPECT_EQ(bed.store().getInt("Total_spin"), 12);
    EXPECT_FALSE(bed.allowances.isSpinEnable);
}

TEST(LaunchStepsTest, SecondLaunchOnTheSameDayKeepsTheDailyMarkers) {
    LaunchBed bed;
    bed.launch();
    bed.store().setBool("check_Which_Max_Amount", true);
    bed.store().setInt("avalableNoOfChanceToViewVideoForSpin", 2);
    // Copies the four date entries before the relaunch, so the loop at the end can show that a
    // launch on a known date leaves them as they were.
    std::vector<int> dateKeys;
    for (int n = 0; n <= 3; ++n) {
        dateKeys.push_back(bed.store().getInt(todayKey(bed, n)));
    }
    // One hour on must still be the same date, so this test depends on the bed's default start
    // time not lying in the last hour of a day.
    bed.clock().advance(3'600'000);
    bed.relaunch();
    EXPECT_EQ(bed.store().getInt("Start_Day"), 1);
    EXPECT_EQ(bed.store().getInt("Prv_Day"), 1);
    EXPECT_TRUE(bed.store().getBool("check_Which_Max_Amount"));
    EXPECT_EQ(bed.store().getInt("avalableNoOfChanceToViewVideoForSpin"), 2);
    EXPECT_EQ(bed.allowances.avalableNoOfChanceToViewVideoForSpin, 2);
    for (int n = 0; n <= 3; ++n) {
        EXPECT_EQ(bed.store().getInt(todayKey(bed, n)), dateKeys[n]) << n;
    }
}

// The extra-spin allowance is refilled once per date: relaunching on the same date leaves what
// the player used, the next date fills it again.
TEST(LaunchStepsTest, ExtraSpinAllowanceRefillsOncePerDate) {
    LaunchBed bed;
    bed.launch();
    bed.store().setInt("avalableNoOfChanceToViewVideoForSpin", 2);
    bed.relaunch();
    bed.relaunch();
    EXPECT_EQ(bed.store().getInt("avalableNoOfChanceToViewVideoForSpin"), 2);
    EXPECT_EQ(bed.allowances.avalableNoOfChanceToViewVideoForSpin, 2);
    // Used up completely before the date changes, so the 7 read after the relaunch can come from
    // nothing but the new day's refill.
    bed.store().setInt("avalableNoOfChanceToViewVideoForSpin", 0);
    bed.clock().advance(kDayMs);
    bed.relaunch();
    EXPECT_EQ(bed.store().getInt("avalableNoOfChanceToViewVideoForSpin"), 7);
    EXPECT_EQ(bed.allowances.avalableNoOfChanceToViewVideoForSpin, 7);
    EXPECT_EQ(bed.store().getInt("Prv_Day"), bed.store().getInt("Start_Day"));
    // A second launch on the new date must keep this 1, which shows that the refill was marked as
    // done for the second day as well.
    bed.store().setInt("avalableNoOfChanceToViewVideoForSpin", 1);
    bed.relaunch();
    EXPECT_EQ(bed.allowances.avalableNoOfChanceToViewVideoForSpin, 1);
}

TEST(LaunchStepsTest, LaunchOnANewDateResetsTheDailyMarkers) {
    LaunchBed bed;
    bed.launch();
    bed.store().setBool("check_Which_Max_Amount", true);
    // Start_Day 5 and Prv_Day 3 stand for a store with earlier days behind it. Both must end at 1,
    // so a new date starts them afresh; counting on from the old value would give 6.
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
TEST(LaunchStepsTest, DatesWithTheSameDigitsAreToldApartByTheStoredDate) {
    // Both dates write 123111: February as 123, 1, 11 and December as 123, 11, 1. Noon UTC also
    // keeps the calendar date the same in time zones less than 12 hours away from UTC.
    constexpr int64_t kEleventhFebruary2023 = 1'676'116'800'000; // 12:00 UTC
    constexpr int64_t kFirstDecember2023 = 1'701'432'000'000;    // 12:00 UTC
    LaunchBed bed(kEleventhFebruary2023);
    bed.launch();
    EXPECT_EQ(bed.store().getInt("Last_Date_123111_0"), 1);
    EXPECT_EQ(bed.store().getInt("Last_Date_123111_1"), 11);
    EXPECT_EQ(bed.store().getInt("Last_Date_123111_2"), 2);
    // Leaves a set marker and an empty allowance behind, so that December being mistaken for
    // February would show as both values surviving the relaunch.
    bed.store().setBool("check_Which_Max_Amount", true);
    bed.store().setInt("avalableNoOfChanceToViewVideoForSpin", 0);

    bed.clock().set(kFirstDecember2023);
    bed.relaunch();
    EXPECT_FALSE(bed.store().getBool("check_Which_Max_Amount"));
    EXPECT_EQ(bed.store().getInt("avalableNoOfChanceToViewVideoForSpin"), 7);
    EXPECT_EQ(bed.store().getInt("Last_Date_123111_0"), 1);
    // The entries under the shared key are overwritten with the later date, 1 and 12 in place of
    // 11 and 2. Otherwise the next launch on 1 December would again look like a new day.
    EXPECT_EQ(bed.store().getInt("Last_Date_123111_1"), 1);
    EXPECT_EQ(bed.store().getInt("Last_Date_123111_2"), 12);
    EXPECT_EQ(bed.store().getInt("Last_Date_123111_3"), 123);

    // The same day again is a day already seen.
    bed.store().setBool("check_Which_Max_Amount", true);
    bed.clock().advance(3'600'000);
    bed.relaunch();
    EXPECT_TRUE(bed.store().getBool("check_Which_Max_Amount"));
}

struct RewardRestoreCase {
    const char* name;
    int allowance;
    int64_t deadlineOffsetMs; // from now
    // True when the launch must clear the wait and refill the allowance to 7; false when both must
    // come through unchanged.
    bool ended;
};

class RewardRestoreTest : public ::testing::TestWithParam<RewardRestoreCase> {};

TEST_P(RewardRestoreTest, EndsAnExpiredWaitOnlyWhenTheAllowanceIsUsedUp) {
    const auto& c = GetParam();
    LaunchBed bed;
    bed.launch();
    // Taken from the bed's clock, which has to stand still until the test moves it: an offset of 0
    // must still be exactly now when the relaunch compares it.
    const int64_t deadline = bed.clock().nowMs() + c.deadlineOffsetMs;
    bed.store().setString("nextRewardAdSeconds", "10800000");
    bed.store().setString("nextRewardAdTime", std::to_string(deadline));
    bed.store().setInt("avalableNoOfChanceToViewVideo", c.allowance);
    bed.relaunch();
    // Ending a wait has to reach the store as well as memory. A deadline left in the store would
    // be picked up again by the next launch.
    if (c.ended) {
        EXPECT_EQ(bed.store().getString("nextRewardAdSeconds"), "0");
        EXPECT_EQ(bed.store().getString("nextRewardAdTime"), "0");
        EXPECT_EQ(bed.bridge().countdowns().nextRewardAdSeconds, 0);
        EXPECT_EQ(bed.bridge().countdowns().nextRewardAdTime, 0);
        EXPECT_EQ(bed.allowances.avalableNoOfChanceToViewVideo, 7);
        EXPECT_EQ(bed.store().getInt("avalableNoOfChanceToViewVideo"), 7);
    } else {
        EXPECT_EQ(bed.store().getString("nextRewardAdTime"), std::to_string(deadline));
        EXPECT_EQ(bed.bridge().countdowns().nextRewardAdSeconds, 10'800'000);
        EXPECT_EQ(bed.bridge().countdowns().nextRewardAdTime, deadline);
        EXPECT_EQ(bed.allowances.avalableNoOfChanceToViewVideo, c.allowance);
    }
}

// An offset of 0 counts as expired, so a wait ends at its deadline and not one millisecond later.
// An allowance of -2 counts as used up just like 0, while a single video left keeps even an
// expired wait in place.
INSTANTIATE_TEST_SUITE_P(
    Waits, RewardRestoreTest,
    ::testing::Values(RewardRestoreCase{"expired", 0, -1, true},
                      RewardRestoreCase{"endsNow", 0, 0, true},
                      RewardRestoreCase{"running", 0, 60'000, false},
                      RewardRestoreCase{"expiredWithAllowanceLeft", 1, -60'000, false},
                      RewardRestoreCase{"expiredWithNegativeAllowance", -2, -60'000, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A trailing character spoils the whole text: "10800000x" is not read as 10800000, and the
// countdown stays at 0. The stored texts are not tidied up, and with one video left no standard
// wait is started in their place.
TEST(LaunchStepsTest, UnparsableTimerTextsRestoreNothingWhileVideosAreLeft) {
    LaunchBed bed;
    bed.launch();
    bed.store().setString("nextRewardAdSeconds", "10800000x");
    bed.store().setString("nextRewardAdTime", "1");
    bed.store().setInt("avalableNoOfChanceToViewVideo", 1);
    bed.relaunch();
    EXPECT_EQ(bed.bridge().countdowns().nextRewardAdSeconds, 0);
    EXPECT_EQ(bed.allowances.avalableNoOfChanceToViewVideo, 1);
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
    // A null text skips the write and so leaves the key absent, which is a different case from a
    // stored "0". This works because the first launch does not write the wait keys itself.
    static void store(LaunchBed& bed, const char* key, const char* text) {
        if (text != nullptr) {
            bed.store().setString(key, text);
        }
    }
};

// Whatever incomplete record is found, the wait is replaced by a full three hours, 3 * 3'600'000 =
// 10'800'000 ms, counted from the moment of the relaunch. It must be written to the store too, or
// every restart would begin the three hours again.
TEST_P(UnrecordedWaitTest, UsedUpRewardAllowanceStartsTheStandardWait) {
    const auto& c = GetParam();
    LaunchBed bed;
    bed.launch();
    bed.store().setInt("avalableNoOfChanceToViewVideo", 0);
    store(bed, "nextRewardAdSeconds", c.length);
    store(bed, "nextRewardAdTime", c.deadline);
    bed.relaunch();
    const int64_t now = bed.clock().nowMs();
    EXPECT_EQ(bed.bridge().countdowns().nextRewardAdSeconds, 3 * 3'600'000);
    EXPECT_EQ(bed.bridge().countdowns().nextRewardAdTime, now + 3 * 3'600'000);
    EXPECT_EQ(bed.store().getString("nextRewardAdSeconds"), "10800000");
    EXPECT_EQ(bed.store().getString("nextRewardAdTime"), std::to_string(now + 10'800'000));
    EXPECT_EQ(bed.allowances.avalableNoOfChanceToViewVideo, 0);

    // Moves the clock exactly to the deadline, so the relaunch sees the wait as over and refills.
    // This proves that the wait just recorded leads back to a full allowance.
    bed.clock().advance(3 * 3'600'000);
    bed.relaunch();
    EXPECT_EQ(bed.allowances.avalableNoOfChanceToViewVideo, 7);
    EXPECT_EQ(bed.bridge().countdowns().nextRewardAdTime, 0);
}

// The spin follows the same rule as the reward allowance with a shorter standard wait of one hour,
// 3'600'000 ms. It also has a running flag, isSpinTimerStart, which must be set for the new wait.
TEST_P(UnrecordedWaitTest, TakenSpinStartsTheStandardWait) {
    const auto& c = GetParam();
    LaunchBed bed;
    bed.launch();
    bed.store().setBool("isSpinEnable", false);
    store(bed, "nextSpinSeconds", c.length);
    store(bed, "nextSpinTime", c.deadline);
    bed.relaunch();
    const int64_t now = bed.clock().nowMs();
    EXPECT_FALSE(bed.allowances.isSpinEnable);
    EXPECT_TRUE(bed.bridge().countdowns().isSpinTimerStart);
    EXPECT_EQ(bed.bridge().countdowns().nextSpinSeconds, 3'600'000);
    EXPECT_EQ(bed.store().getString("nextSpinSeconds"), "3600000");
    EXPECT_EQ(bed.store().getString("nextSpinTime"), std::to_string(now + 3'600'000));

    bed.clock().advance(3'600'000);
    bed.relaunch();
    EXPECT_TRUE(bed.allowances.isSpinEnable);
    EXPECT_TRUE(bed.store().getBool("isSpinEnable"));
}

// A wait counts as recorded when both length and deadline are usable; half a record is treated
// like none. In the "unparsable" row the deadline 1 is long past, yet the result must be a new
// wait and not an immediate refill, because its length could not be read.
INSTANTIATE_TEST_SUITE_P(Stored, UnrecordedWaitTest,
                         ::testing::Values(UnrecordedWaitCase{"nothing", nullptr, nullptr},
                                           UnrecordedWaitCase{"zeros", "0", "0"},
                                           UnrecordedWaitCase{"noDeadline", "600000", "0"},
                                           UnrecordedWaitCase{"noLength", "0", "1700000000000"},
                                           UnrecordedWaitCase{"unparsable", "10800000x", "1"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LaunchStepsTest, UnrecordedWaitsStartNothingWhileVideosAndTheSpinAreLeft) {
    LaunchBed bed;
    bed.launch();
    bed.relaunch();
    EXPECT_EQ(bed.bridge().countdowns().nextRewardAdSeconds, 0);
    EXPECT_EQ(bed.bridge().countdowns().nextSpinSeconds, 0);
    EXPECT_FALSE(bed.bridge().countdowns().isSpinTimerStart);
    // Checks the store as well as the countdowns: a launch that has nothing to wait for must not
    // even write zeros under these keys.
    EXPECT_FALSE(bed.store().contains("nextRewardAdSeconds"));
    EXPECT_FALSE(bed.store().contains("nextSpinSeconds"));
}

// The device clock set back lengthens no wait beyond its full length from now.
TEST(LaunchStepsTest, WaitsEndNoLaterThanTheirLengthFromNow) {
    LaunchBed bed;
    bed.launch();
    const int64_t now = bed.clock().nowMs();
    bed.store().setInt("avalableNoOfChanceToViewVideo", 0);
    bed.store().setString("nextRewardAdSeconds", "10800000");
    // Thirty hours ahead for a wait of three hours cannot come from a clock that ran normally, so
    // the deadline is pulled in to now + 10'800'000. The length itself is valid and stays as
    // stored.
    bed.store().setString("nextRewardAdTime", std::to_string(now + 30 * 3'600'000LL));
    bed.store().setBool("isSpinEnable", false);
    bed.store().setString("nextSpinSeconds", "3600000");
    bed.store().setString("nextSpinTime", std::to_string(now + 500 * 3'600'000LL));
    bed.relaunch();
    EXPECT_EQ(bed.bridge().countdowns().nextRewardAdTime, now + 10'800'000);
    EXPECT_EQ(bed.store().getString("nextRewardAdTime"), std::to_string(now + 10'800'000));
    EXPECT_EQ(bed.bridge().countdowns().nextSpinTime, now + 3'600'000);
    EXPECT_EQ(bed.store().getString("nextSpinTime"), std::to_string(now + 3'600'000));
    EXPECT_EQ(bed.store().getString("nextRewardAdSeconds"), "10800000");
    EXPECT_EQ(bed.store().getString("nextSpinSeconds"), "3600000");
    EXPECT_TRUE(bed.bridge().countdowns().isSpinTimerStart);
}

TEST(LaunchStepsTest, WaitsWithinTheirLengthKeepTheirDeadline) {
    LaunchBed bed;
    bed.launch();
    const int64_t now = bed.clock().nowMs();
    bed.store().setInt("avalableNoOfChanceToViewVideo", 0);
    bed.store().setString("nextRewardAdSeconds", "10800000");
    // The deadline lies exactly one full length from now, the furthest that is still accepted, so
    // it must not be changed.
    bed.store().setString("nextRewardAdTime", std::to_string(now + 10'800'000));
    bed.store().setBool("isSpinEnable", false);
    // The largest 64-bit value. Adding it to the current time would overflow, so the limit on the
    // deadline must not be worked out that way from the raw length; the deadline one minute ahead
    // has to survive.
    bed.store().setString("nextSpinSeconds", "9223372036854775807");
    bed.store().setString("nextSpinTime", std::to_string(now + 60'000));
    bed.relaunch();
    EXPECT_EQ(bed.bridge().countdowns().nextRewardAdTime, now + 10'800'000);
    EXPECT_EQ(bed.bridge().countdowns().nextSpinTime, now + 60'000);
    EXPECT_EQ(bed.store().getString("nextSpinTime"), std::to_string(now + 60'000));
}

// A store holding a length near the 64-bit limit: the launch holds it to the longest wait the
// game sets and the deadline to that length from now, so the countdown shows a real time, and a
// restart or a lengthening of the wait later neither wraps round (a free spin, a refill at once)
// nor locks the player out for good.
struct HugeWaitCase {
    const char* name;
    const char* length;
    const char* deadline;
};

class HugeStoredWaitTest : public ::testing::TestWithParam<HugeWaitCase> {};

// The longest reward wait equals the standard one, three hours, so both stored numbers shrink to
// that: the length to 10'800'000 and the deadline to now plus the same.
TEST_P(HugeStoredWaitTest, RewardWaitIsHeldToItsFullLength) {
    const auto& c = GetParam();
    LaunchBed bed;
    bed.launch();
    bed.store().setInt("avalableNoOfChanceToViewVideo", 0);
    bed.store().setString("nextRewardAdSeconds", c.length);
    bed.store().setString("nextRewardAdTime", c.deadline);
    bed.relaunch();
    const int64_t now = bed.clock().nowMs();
    EXPECT_EQ(bed.bridge().countdowns().nextRewardAdSeconds, 3 * 3'600'000);
    EXPECT_EQ(bed.store().getString("nextRewardAdSeconds"), "10800000");
    EXPECT_EQ(bed.bridge().countdowns().nextRewardAdTime, now + 3 * 3'600'000);
    // The argument is in milliseconds despite the method's name: 10'800'000 ms is shown as
    // "03:00:00".
    EXPECT_EQ(bed.bridge().getSecondsToHoures(bed.bridge().countdowns().nextRewardAdTime - now),
              "03:00:00");
    EXPECT_EQ(bed.allowances.avalableNoOfChanceToViewVideo, 0);

    // Resuming at the same instant must give the same deadline. A huge length still held in memory
    // could overflow here.
    bed.bridge().resumeRewardAdTimer();
    EXPECT_EQ(bed.bridge().countdowns().nextRewardAdTime, now + 3 * 3'600'000);
    bed.clock().advance(3 * 3'600'000);
    bed.relaunch();
    EXPECT_EQ(bed.allowances.avalableNoOfChanceToViewVideo, 7);
}

// The spin's limit is eight hours, not its standard wait of one hour. A readable but oversized
// length is therefore cut to 8 * 3'600'000 = 28'800'000 ms, while a missing or unreadable one
// becomes one hour.
TEST_P(HugeStoredWaitTest, SpinWaitIsHeldToTheLongestTheWheelSets) {
    const auto& c = GetParam();
    LaunchBed bed;
    bed.launch();
    bed.store().setBool("isSpinEnable", false);
    bed.store().setString("nextSpinSeconds", c.length);
    bed.store().setString("nextSpinTime", c.deadline);
    bed.relaunch();
    const int64_t now = bed.clock().nowMs();
    EXPECT_EQ(bed.bridge().countdowns().nextSpinSeconds, 8 * 3'600'000);
    EXPECT_EQ(bed.store().getString("nextSpinSeconds"), "28800000");
    EXPECT_EQ(bed.bridge().countdowns().nextSpinTime, now + 8 * 3'600'000);
    EXPECT_FALSE(bed.allowances.isSpinEnable);

    // An extra hour is added to the deadline already cut down, giving nine hours from now. The
    // eight-hour limit applies to what a launch restores, not to this later lengthening.
    bed.bridge().addSpinTimerHours(1);
    EXPECT_EQ(bed.bridge().countdowns().nextSpinTime, now + 9 * 3'600'000);
    bed.clock().advance(9 * 3'600'000);
    bed.relaunch();
    EXPECT_TRUE(bed.allowances.isSpinEnable);
}

// Both values still parse as 64-bit integers, so they take the path for oversized waits and not
// the one for unreadable texts. The first is 807 below the limit, so adding more than 807 ms to it
// would overflow.
INSTANTIATE_TEST_SUITE_P(
    Stored, HugeStoredWaitTest,
    ::testing::Values(HugeWaitCase{"nearTheLimit", "9223372036854775000", "9223372036854775000"},
                      HugeWaitCase{"theLimit", "9223372036854775807", "9223372036854775807"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LaunchStepsTest, RunningSpinWaitCountsOnAfterLaunch) {
    LaunchBed bed;
    bed.launch();
    // Ten minutes are left of a one-hour wait. The deadline is an absolute time, so a restart must
    // neither begin the hour again nor shorten what is left.
    const int64_t deadline = bed.clock().nowMs() + 600'000;
    bed.store().setBool("isSpinEnable", false);
    bed.store().setString("nextSpinSeconds", "3600000");
    bed.store().setString("nextSpinTime", std::to_string(deadline));
    bed.relaunch();
    EXPECT_TRUE(bed.bridge().countdowns().isSpinTimerStart);
    EXPECT_FALSE(bed.allowances.isSpinEnable);
    EXPECT_EQ(bed.bridge().countdowns().nextSpinTime, deadline);
}

TEST(LaunchStepsTest, ExpiredSpinWaitGivesTheSpinBack) {
    LaunchBed bed;
    bed.launch();
    bed.store().setBool("isSpinEnable", false);
    bed.store().setString("nextSpinSeconds", "3600000");
    // One millisecond past the deadline is enough. The spin must come back in the store as well as
    // in memory, or the next launch would find it taken with no wait recorded and start another
    // hour.
    bed.store().setString("nextSpinTime", std::to_string(bed.clock().nowMs() - 1));
    bed.relaunch();
    EXPECT_FALSE(bed.bridge().countdowns().isSpinTimerStart);
    EXPECT_TRUE(bed.allowances.isSpinEnable);
    EXPECT_TRUE(bed.store().getBool("isSpinEnable"));
    EXPECT_EQ(bed.store().getString("nextSpinTime"), "0");
    EXPECT_EQ(bed.bridge().countdowns().nextSpinSeconds, 0);
}

// The deadline has passed, but the spin was not taken, so there is nothing to give back. The
// stored length is still loaded into the countdowns, and isSpinTimerStart stays false, so a
// non-zero length alone does not mean that a wait is running.
TEST(LaunchStepsTest, SpinWaitIsLeftAloneWhileTheSpinIsAvailable) {
    LaunchBed bed;
    bed.launch();
    bed.store().setString("nextSpinSeconds", "3600000");
    bed.store().setString("nextSpinTime", std::to_string(bed.clock().nowMs() - 1));
    bed.relaunch();
    EXPECT_FALSE(bed.bridge().countdowns().isSpinTimerStart);
    EXPECT_EQ(bed.bridge().countdowns().nextSpinSeconds, 3'600'000);
}

TEST(LaunchStepsTest, StoppedWaitsAreRestoredAsNothing) {
    LaunchBed bed;
    bed.launch();
    CommanBridge& bridge = bed.bridge();
    bridge.startRewardAdTimer(3);
    bridge.startSpinTimer(1);
    bridge.stopRewardAdTimer();
    bridge.stopSpinTimer();
    // Checked before the relaunch, because launch() resets the countdowns and would hide a flag
    // that stopSpinTimer() had left set.
    EXPECT_FALSE(bed.bridge().countdowns().isSpinTimerStart);
    // The zeros expected below depend on videos and the spin still being available: with either
    // used up, a launch that finds no recorded wait starts the standard one.
    bed.relaunch();
    EXPECT_EQ(bed.bridge().countdowns().nextRewardAdSeconds, 0);
    EXPECT_EQ(bed.bridge().countdowns().nextRewardAdTime, 0);
    EXPECT_EQ(bed.bridge().countdowns().nextSpinSeconds, 0);
    EXPECT_EQ(bed.bridge().countdowns().nextSpinTime, 0);
    EXPECT_FALSE(bed.bridge().countdowns().isSpinTimerStart);
}

} // namespace
