/*
 * Keeps the two waits as pairs of a length and a deadline in countdowns_, and copies each change
 * to the store as text. Starting or resuming sets the deadline to the current time plus the
 * length; pausing the spin wait turns the time left into its length, from which a later resume
 * counts. Sums and differences saturate, since a wrapped deadline would jump to the other end of
 * time. The keep methods pull back a deadline that lies too far ahead.
 */
#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <limits>

#include "engine/system/wall_clock.h"
#include "state/comman_bridge.h"
#include "state/countdowns.h"
#include "state/game_globals.h"
#include "state/store_keys.h"

namespace {

constexpr int64_t kMsPerHour = 3'600'000;

// Callers pass 1 or 3; the product is taken in 64 bits so that no count of hours can overflow.
int64_t hoursToMs(int hours) {
    return int64_t{hours} * kMsPerHour;
}

void persist(CommanBridge& bridge, const char* key, int64_t ms) {
    // Each call flushes, so a length and its deadline reach the store as two writes, the length
    // first.
    bridge.SetStringUserDefault(key, std::to_string(ms));
}

// a + b, saturating: stored lengths and deadlines are read from the store and may be anything.
int64_t saturatingSum(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        // An addition overflows only when both operands have the same sign, so the sign of b tells
        // which end was passed.
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return sum;
}

// a - b, saturating.
int64_t saturatingDifference(int64_t a, int64_t b) {
    int64_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) {
        // Here the sign works the other way: taking away a negative b can only overflow upwards.
        return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return difference;
}

int64_t latestDeadline(int64_t now, int64_t length) {
    return saturatingSum(now, length);
}

// Brings `deadline` to now + `length` when it lies further ahead; true when it moved.
bool limitDeadline(int64_t now, int64_t length, int64_t& deadline) {
    // Zero means nothing is recorded. Without this exit a zero length would pull a future deadline
    // to the present moment.
    if (length == 0 || deadline == 0) {
        return false;
    }
    const int64_t latest = latestDeadline(now, length);
    // With a 3 h length and the clock at 10:00, a deadline of 12:00 stays, while one of 15:00
    // becomes 13:00.
    if (deadline <= latest) {
        return false;
    }
    deadline = latest;
    return true;
}

} // namespace

int64_t longestRewardAdWait() {
    // Taken from a fresh Countdowns, so the limit follows the default of 3 h (10,800,000 ms) and
    // not a value changed during the run.
    return hoursToMs(Countdowns{}.nextRewardAdSeconds_value);
}

int64_t longestSpinWait() {
    // With the defaults this is 1 h * (1 + 7) = 8 h, or 28,800,000 ms.
    return hoursToMs(Countdowns{}.nextSpinSeconds_value) *
           (1 + Allowances{}.firstTimeAvalableNoOfChanceToViewVideoForSpin);
}

int64_t parseStoredMilliseconds(std::string_view text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars accepts a leading minus but no plus sign or leading space, and fails on empty or
    // out-of-range text. The `stop` test refuses trailing characters, so "12x" gives 0 rather than
    // 12.
    if (error != std::errc{} || stop != end) {
        return 0;
    }
    return value;
}

int64_t CommanBridge::getCurrentTime() const {
    return clock().nowMs();
}

std::string CommanBridge::getSecondsToHoures(int64_t ms) const {
    // Example: 93,784,000 ms is 26 whole hours; the 184 s left over make 3 minutes and 4 seconds,
    // shown as "26:03:04". Parts of a second are dropped.
    const int64_t hours = ms / kMsPerHour;
    const int64_t totalSeconds = ms / 1000;
    const int64_t secondsOfHour = totalSeconds - (totalSeconds / 3600) * 3600;
    const int64_t minutes = secondsOfHour / 60;
    const int64_t seconds = secondsOfHour - minutes * 60;
    char text[80];
    std::snprintf(text, sizeof text, "%.2" PRId64 ":%.2" PRId64 ":%.2" PRId64, hours, minutes,
                  seconds);
    return text;
}

void CommanBridge::startRewardAdTimer(int hours) {
    countdowns_.nextRewardAdSeconds = hoursToMs(hours);
    countdowns_.nextRewardAdTime = saturatingSum(getCurrentTime(), countdowns_.nextRewardAdSeconds);
    persist(*this, store_keys::kNextRewardAdSeconds, countdowns_.nextRewardAdSeconds);
    persist(*this, store_keys::kNextRewardAdTime, countdowns_.nextRewardAdTime);
}

void CommanBridge::resumeRewardAdTimer() {
    // Counts the whole recorded length again from now; the length itself is unchanged, so only the
    // deadline is stored.
    countdowns_.nextRewardAdTime = saturatingSum(getCurrentTime(), countdowns_.nextRewardAdSeconds);
    persist(*this, store_keys::kNextRewardAdTime, countdowns_.nextRewardAdTime);
}

void CommanBridge::reduceRewardAdTimerHours(int hours) {
    // Both values move by the same amount without reading the clock: a 3 h wait due at 13:00,
    // reduced by 1 h, becomes a 2 h wait due at 12:00.
    countdowns_.nextRewardAdSeconds =
        saturatingDifference(countdowns_.nextRewardAdSeconds, hoursToMs(hours));
    countdowns_.nextRewardAdTime =
        saturatingDifference(countdowns_.nextRewardAdTime, hoursToMs(hours));
    persist(*this, store_keys::kNextRewardAdSeconds, countdowns_.nextRewardAdSeconds);
    persist(*this, store_keys::kNextRewardAdTime, countdowns_.nextRewardAdTime);
}

void CommanBridge::stopRewardAdTimer() {
    countdowns_.nextRewardAdSeconds = 0;
    countdowns_.nextRewardAdTime = 0;
    persist(*this, store_keys::kNextRewardAdSeconds, countdowns_.nextRewardAdSeconds);
    persist(*this, store_keys::kNextRewardAdTime, countdowns_.nextRewardAdTime);
}

void CommanBridge::startSpinTimer(int hours) {
    countdowns_.isSpinTimerStart = true;
    countdowns_.nextSpinSeconds = hoursToMs(hours);
    countdowns_.nextSpinTime = saturatingSum(getCurrentTime(), countdowns_.nextSpinSeconds);
    persist(*this, store_keys::kNextSpinSeconds, countdowns_.nextSpinSeconds);
    persist(*this, store_keys::kNextSpinTime, countdowns_.nextSpinTime);
}

void CommanBridge::pauseSpinTimer() {
    // A repeated pause must change nothing. A 1 h wait started at 10:00 and paused at 10:20 has 40
    // minutes left; pausing again at 10:30 would cut that to 30.
    if (!countdowns_.isSpinTimerStart) {
        return;
    }
    countdowns_.isSpinTimerStart = false;
    countdowns_.nextSpinSeconds = saturatingDifference(countdowns_.nextSpinTime, getCurrentTime());
    // A second reading of the clock: the deadline stays where it was.
    countdowns_.nextSpinTime = saturatingSum(countdowns_.nextSpinSeconds, getCurrentTime());
    persist(*this, store_keys::kNextSpinSeconds, countdowns_.nextSpinSeconds);
    persist(*this, store_keys::kNextSpinTime, countdowns_.nextSpinTime);
}

void CommanBridge::resumeSpinTimer() {
    countdowns_.isSpinTimerStart = true;
    // The length is the time left after a pause, so 40 minutes resumed at 12:00 end at 12:40.
    // Resuming a wait that is still counting gives it its full length again.
    countdowns_.nextSpinTime = saturatingSum(getCurrentTime(), countdowns_.nextSpinSeconds);
    persist(*this, store_keys::kNextSpinTime, countdowns_.nextSpinTime);
}

void CommanBridge::addSpinTimerHours(int hours) {
    countdowns_.isSpinTimerStart = true;
    // The new deadline counts the whole lengthened wait from now: 1 h started at 10:00 and
    // lengthened by 1 h at 10:30 ends at 12:30. If pauseSpinTimer runs first, the length is the 30
    // minutes left and the end is 12:00.
    countdowns_.nextSpinSeconds = saturatingSum(countdowns_.nextSpinSeconds, hoursToMs(hours));
    countdowns_.nextSpinTime = saturatingSum(getCurrentTime(), countdowns_.nextSpinSeconds);
    persist(*this, store_keys::kNextSpinSeconds, countdowns_.nextSpinSeconds);
    persist(*this, store_keys::kNextSpinTime, countdowns_.nextSpinTime);
}

void CommanBridge::stopSpinTimer() {
    countdowns_.isSpinTimerStart = false;
    // Zero in both fields is the "none recorded" state that limitDeadline leaves alone.
    countdowns_.nextSpinSeconds = 0;
    countdowns_.nextSpinTime = 0;
    persist(*this, store_keys::kNextSpinSeconds, countdowns_.nextSpinSeconds);
    persist(*this, store_keys::kNextSpinTime, countdowns_.nextSpinTime);
}

void CommanBridge::keepRewardAdTimerWithinItsLength() {
    // Stored only when the deadline moved, so a repeated check does not flush the store each time.
    if (limitDeadline(getCurrentTime(), countdowns_.nextRewardAdSeconds,
                      countdowns_.nextRewardAdTime)) {
        persist(*this, store_keys::kNextRewardAdTime, countdowns_.nextRewardAdTime);
    }
}

void CommanBridge::keepSpinTimerWithinItsLength() {
    if (limitDeadline(getCurrentTime(), countdowns_.nextSpinSeconds, countdowns_.nextSpinTime)) {
        persist(*this, store_keys::kNextSpinTime, countdowns_.nextSpinTime);
    }
}
