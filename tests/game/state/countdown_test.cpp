/*
 * Checks the reward and spin countdowns: how a length in milliseconds is printed, how stored text
 * is read back, and how each wait is started, paused, resumed, lengthened or shortened. A wait is
 * a pair of values, a length and a deadline on the clock, held in the bridge's countdowns and also
 * written to the store as decimal text. The tests drive the bridge, move the test clock by hand,
 * then compare the fields and the stored text. Later cases put lengths or deadlines at the ends of
 * the int64_t range straight into the fields, to check that sums and differences stop at the
 * limit.
 */
#include <gtest/gtest.h>

#include <limits>

#include "state/comman_bridge.h"
#include "state/countdowns.h"
#include "tests/support/case_names.h"
#include "tests/support/store_bed.h"

namespace {

using testbed::StoreBed;

// Lengths are in milliseconds throughout, including the fields and keys whose names end in
// Seconds: a wait of 3 hours is stored as 10800000.
constexpr int64_t kHourMs = 3'600'000;

struct DurationCase {
    int64_t ms;
    const char* text;
};

class DurationTextTest : public ::testing::TestWithParam<DurationCase> {};

TEST_P(DurationTextTest, PrintsHoursMinutesSeconds) {
    StoreBed bed;
    EXPECT_EQ(bed.bridge().getSecondsToHoures(GetParam().ms), GetParam().text);
}

// Parts of a second are cut off, not rounded, so 59,999 ms prints 59 seconds. Hours run past 24
// and may take three digits. A negative length carries its sign in each part that is not zero:
// -65,000 ms is -1 minute and -5 seconds, printed "00:-01:-05".
INSTANTIATE_TEST_SUITE_P(
    EdgeValues, DurationTextTest,
    ::testing::Values(DurationCase{0, "00:00:00"}, DurationCase{999, "00:00:00"},
                      DurationCase{1000, "00:00:01"}, DurationCase{59'999, "00:00:59"},
                      DurationCase{60'000, "00:01:00"}, DurationCase{3'599'999, "00:59:59"},
                      DurationCase{3'600'000, "01:00:00"}, DurationCase{10'800'000, "03:00:00"},
                      DurationCase{86'399'000, "23:59:59"}, DurationCase{86'400'000, "24:00:00"},
                      DurationCase{360'000'000, "100:00:00"}, DurationCase{-5'000, "00:00:-05"},
                      DurationCase{-65'000, "00:-01:-05"}, DurationCase{-3'600'000, "-01:00:00"}),
    test_names::describedBy([](const DurationCase& c) { return "ms " + std::to_string(c.ms); }));

struct StoredTextCase {
    const char* text;
    int64_t value;
};

class StoredMillisecondsTest : public ::testing::TestWithParam<StoredTextCase> {};

TEST_P(StoredMillisecondsTest, ParsesWholeDecimalNumbersOnly) {
    EXPECT_EQ(parseStoredMilliseconds(GetParam().text), GetParam().value);
}

// The whole text must be a number that fits int64_t. Trailing letters, a leading space, empty text
// and twenty nines each give 0, not the digits that could be read.
INSTANTIATE_TEST_SUITE_P(
    Texts, StoredMillisecondsTest,
    ::testing::Values(StoredTextCase{"", 0}, StoredTextCase{"0", 0},
                      StoredTextCase{"10800000", 10'800'000},
                      StoredTextCase{"-1200000", -1'200'000},
                      StoredTextCase{"1700000000000", 1'700'000'000'000}, StoredTextCase{"12ab", 0},
                      StoredTextCase{"ab", 0}, StoredTextCase{" 12", 0},
                      StoredTextCase{"99999999999999999999", 0}),
    test_names::describedBy([](const StoredTextCase& c) { return std::string("text ") + c.text; }));

class CountdownTest : public ::testing::Test {
protected:
    StoreBed bed;
    // Bound from bed, so bed has to be declared first: members are initialised in declaration
    // order.
    CommanBridge& bridge = bed.bridge();
    // Tests read this after the bridge call and expect an exact match, which relies on the clock
    // standing still until advance() is called.
    int64_t now() { return bed.clock().nowMs(); }
    std::string stored(const char* key) { return bed.store().getString(key); }
};

TEST_F(CountdownTest, StartRewardWaitStoresLengthAndDeadline) {
    bridge.startRewardAdTimer(3);
    EXPECT_EQ(stored("nextRewardAdSeconds"), "10800000");
    EXPECT_EQ(stored("nextRewardAdTime"), std::to_string(now() + 10'800'000));
    EXPECT_EQ(bed.bridge().countdowns().nextRewardAdTime, now() + 10'800'000);
}

// Shortening moves the length and the deadline by the same hour and does not stop at now. With 40
// minutes left, the deadline lands 20 minutes in the past, while the length goes from 3 hours to
// 2.
TEST_F(CountdownTest, ReducingAWaitWith40MinutesLeftEndsIt20MinutesAgo) {
    bridge.startRewardAdTimer(3);
    bed.clock().advance(3 * kHourMs - 40 * 60'000);
    bridge.reduceRewardAdTimerHours(1);
    EXPECT_EQ(bed.bridge().countdowns().nextRewardAdTime - now(), -20 * 60'000);
    EXPECT_EQ(bed.bridge().countdowns().nextRewardAdSeconds, 2 * kHourMs);
    EXPECT_EQ(stored("nextRewardAdSeconds"), "7200000");
    EXPECT_EQ(stored("nextRewardAdTime"),
              std::to_string(bed.bridge().countdowns().nextRewardAdTime));
}

// Resuming counts from the recorded length, not from the time left: after the cut to 2 hours and
// one hour of waiting, the deadline is again a full 2 hours away.
TEST_F(CountdownTest, ResumeRewardWaitRestartsTheRecordedLengthFromNow) {
    bridge.startRewardAdTimer(3);
    bridge.reduceRewardAdTimerHours(1);
    bed.clock().advance(kHourMs);
    bridge.resumeRewardAdTimer();
    EXPECT_EQ(bed.bridge().countdowns().nextRewardAdTime, now() + 2 * kHourMs);
    EXPECT_EQ(stored("nextRewardAdTime"),
              std::to_string(bed.bridge().countdowns().nextRewardAdTime));
}

TEST_F(CountdownTest, PauseKeepsTheDeadlineAndHoldsTheTimeLeft) {
    bridge.startSpinTimer(1);
    // Copied before the pause, so the check below compares against the old deadline and not the
    // live field.
    const int64_t deadline = bed.bridge().countdowns().nextSpinTime;
    bed.clock().advance(20 * 60'000);
    bridge.pauseSpinTimer();
    EXPECT_FALSE(bed.bridge().countdowns().isSpinTimerStart);
    EXPECT_EQ(bed.bridge().countdowns().nextSpinSeconds, 40 * 60'000);
    EXPECT_EQ(bed.bridge().countdowns().nextSpinTime, deadline);
    EXPECT_EQ(stored("nextSpinSeconds"), "2400000");
}

// The first pause leaves 59 minutes. If the second one measured again a minute later, it would
// record 58 and the paused wait would go on shrinking.
TEST_F(CountdownTest, SecondPauseChangesNothing) {
    bridge.startSpinTimer(1);
    bed.clock().advance(60'000);
    bridge.pauseSpinTimer();
    const int64_t left = bed.bridge().countdowns().nextSpinSeconds;
    bed.clock().advance(60'000);
    bridge.pauseSpinTimer();
    EXPECT_EQ(bed.bridge().countdowns().nextSpinSeconds, left);
    EXPECT_EQ(stored("nextSpinSeconds"), std::to_string(left));
}

// Paused at minute 20 with 40 minutes left and resumed at minute 25, the wait ends at minute 65
// instead of 60.
TEST_F(CountdownTest, ResumeAfterPausePushesTheDeadlineBackByThePause) {
    bridge.startSpinTimer(1);
    bed.clock().advance(20 * 60'000);
    bridge.pauseSpinTimer();
    bed.clock().advance(5 * 60'000);
    bridge.resumeSpinTimer();
    EXPECT_TRUE(bed.bridge().countdowns().isSpinTimerStart);
    EXPECT_EQ(bed.bridge().countdowns().nextSpinTime, now() + 40 * 60'000);
    EXPECT_EQ(stored("nextSpinTime"), std::to_string(bed.bridge().countdowns().nextSpinTime));
}

// Only a pause rewrites the length to the time left. Without one it is still the full hour, so
// resuming at minute 20 moves the end to minute 80.
TEST_F(CountdownTest, ResumeWithoutPauseRestartsTheFullLength) {
    bridge.startSpinTimer(1);
    bed.clock().advance(20 * 60'000);
    bridge.resumeSpinTimer();
    EXPECT_EQ(bed.bridge().countdowns().nextSpinTime, now() + kHourMs);
}

// Adding hours also sets a paused timer running: the 40 minutes held plus 60 make 100, counted
// from now, with no separate resume.
TEST_F(CountdownTest, AddingHoursLengthensFromNow) {
    bridge.startSpinTimer(1);
    bed.clock().advance(20 * 60'000);
    bridge.pauseSpinTimer();
    bridge.addSpinTimerHours(1);
    EXPECT_TRUE(bed.bridge().countdowns().isSpinTimerStart);
    EXPECT_EQ(bed.bridge().countdowns().nextSpinSeconds, 40 * 60'000 + kHourMs);
    EXPECT_EQ(bed.bridge().countdowns().nextSpinTime,
              now() + bed.bridge().countdowns().nextSpinSeconds);
    EXPECT_EQ(stored("nextSpinSeconds"), std::to_string(bed.bridge().countdowns().nextSpinSeconds));
    EXPECT_EQ(stored("nextSpinTime"), std::to_string(bed.bridge().countdowns().nextSpinTime));
}

// Lengths read from an old or damaged store may be anything: a deadline counted from them stops
// at the end of time instead of wrapping round into the past, which would end the wait at once.
constexpr int64_t kNearTheLimit = 9'223'372'036'854'775'000;
// kNearTheLimit lies 807 below this, so adding the current time to either value would overflow.
constexpr int64_t kLimit = std::numeric_limits<int64_t>::max();

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from CountdownTest.
class SaturatingDeadlineTest : public CountdownTest,
                               public ::testing::WithParamInterface<int64_t> {};

TEST_P(SaturatingDeadlineTest, ResumingARewardWaitOfAHugeLengthNeverEndsItAtOnce) {
    // Set directly in the field, because startRewardAdTimer takes hours and would replace the
    // length.
    bed.bridge().countdowns().nextRewardAdSeconds = GetParam();
    bridge.resumeRewardAdTimer();
    EXPECT_EQ(bed.bridge().countdowns().nextRewardAdTime, kLimit);
    EXPECT_EQ(stored("nextRewardAdTime"), std::to_string(kLimit));
}

TEST_P(SaturatingDeadlineTest, ResumingASpinWaitOfAHugeLengthNeverEndsItAtOnce) {
    bed.bridge().countdowns().nextSpinSeconds = GetParam();
    bridge.resumeSpinTimer();
    EXPECT_EQ(bed.bridge().countdowns().nextSpinTime, kLimit);
}

// Two sums have to stop here: the length plus one hour, then now plus that length.
TEST_P(SaturatingDeadlineTest, AddingHoursToAHugeSpinWaitStopsAtTheLimit) {
    bed.bridge().countdowns().nextSpinSeconds = GetParam();
    bridge.addSpinTimerHours(1);
    EXPECT_EQ(bed.bridge().countdowns().nextSpinSeconds, kLimit);
    EXPECT_EQ(bed.bridge().countdowns().nextSpinTime, kLimit);
    EXPECT_EQ(stored("nextSpinSeconds"), std::to_string(kLimit));
}

TEST_P(SaturatingDeadlineTest, PausingAtAHugeDeadlineKeepsIt) {
    // The flag is raised by hand because no start call was made, and pausing a stopped timer
    // changes nothing.
    bed.bridge().countdowns().isSpinTimerStart = true;
    bed.bridge().countdowns().nextSpinTime = GetParam();
    bridge.pauseSpinTimer();
    EXPECT_EQ(bed.bridge().countdowns().nextSpinTime, GetParam());
    EXPECT_EQ(bed.bridge().countdowns().nextSpinSeconds, GetParam() - now());
}

// The cases are named by index, length0 and length1, which keeps the names unique and within the
// characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(StoredLengths, SaturatingDeadlineTest,
                         ::testing::Values(kNearTheLimit, kLimit),
                         [](const auto& info) { return "length" + std::to_string(info.index); });

// The lower end holds as well: one millisecond above the minimum, taking off an hour stops at the
// minimum instead of wrapping to a huge positive wait.
TEST_F(CountdownTest, ReducingAWaitAtTheBottomOfTheRangeStopsThere) {
    bed.bridge().countdowns().nextRewardAdSeconds = std::numeric_limits<int64_t>::min() + 1;
    bed.bridge().countdowns().nextRewardAdTime = std::numeric_limits<int64_t>::min() + 1;
    bridge.reduceRewardAdTimerHours(1);
    EXPECT_EQ(bed.bridge().countdowns().nextRewardAdSeconds, std::numeric_limits<int64_t>::min());
    EXPECT_EQ(bed.bridge().countdowns().nextRewardAdTime, std::numeric_limits<int64_t>::min());
}

TEST_F(CountdownTest, TheLongestWaitsAreTheRewardWaitAndASpinWaitWithEveryExtraSpin) {
    EXPECT_EQ(longestRewardAdWait(), 3 * kHourMs);
    EXPECT_EQ(longestSpinWait(), 8 * kHourMs);
}

TEST_F(CountdownTest, TheTimeBaseIsTheWallClock) {
    EXPECT_EQ(bridge.getCurrentTime(), testbed::kStartMs);
    bed.clock().advance(1234);
    EXPECT_EQ(bridge.getCurrentTime(), testbed::kStartMs + 1234);
}

} // namespace
