#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <limits>

#include "engine/system/wall_clock.h"
#include "state/comman_bridge.h"
#include "state/countdowns.h"
#include "state/game_globals.h"
#include "state/process_values.h"
#include "state/store_keys.h"

int64_t& nextRewardAdSeconds = processValues.nextRewardAdSeconds;
int64_t& nextRewardAdTime = processValues.nextRewardAdTime;
int64_t& nextSpinSeconds = processValues.nextSpinSeconds;
int64_t& nextSpinTime = processValues.nextSpinTime;
bool& isSpinTimerStart = processValues.isSpinTimerStart;

int& nextRewardAdSeconds_value = processValues.nextRewardAdSeconds_value;
int& nextSpinSeconds_value = processValues.nextSpinSeconds_value;

namespace {

constexpr int64_t kMsPerHour = 3'600'000;

// Callers pass 1 or 3; the product is taken in 64 bits so that no count of hours can overflow.
int64_t hoursToMs(int hours) {
    return int64_t{hours} * kMsPerHour;
}

void persist(CommanBridge& bridge, const char* key, int64_t ms) {
    bridge.SetStringUserDefault(key, std::to_string(ms));
}

// a + b, saturating: stored lengths and deadlines are read from the store and may be anything.
int64_t saturatingSum(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return sum;
}

// a - b, saturating.
int64_t saturatingDifference(int64_t a, int64_t b) {
    int64_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) {
        return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return difference;
}

int64_t latestDeadline(int64_t now, int64_t length) {
    return saturatingSum(now, length);
}

// Brings `deadline` to now + `length` when it lies further ahead; true when it moved.
bool limitDeadline(int64_t now, int64_t length, int64_t& deadline) {
    if (length == 0 || deadline == 0) {
        return false;
    }
    const int64_t latest = latestDeadline(now, length);
    if (deadline <= latest) {
        return false;
    }
    deadline = latest;
    return true;
}

} // namespace

int64_t longestRewardAdWait() {
    return hoursToMs(nextRewardAdSeconds_value);
}

int64_t longestSpinWait() {
    return hoursToMs(nextSpinSeconds_value) *
           (1 + Allowances{}.firstTimeAvalableNoOfChanceToViewVideoForSpin);
}

int64_t parseStoredMilliseconds(std::string_view text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) {
        return 0;
    }
    return value;
}

int64_t CommanBridge::getCurrentTime() const {
    return clock().nowMs();
}

std::string CommanBridge::getSecondsToHoures(int64_t ms) const {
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
    nextRewardAdSeconds = hoursToMs(hours);
    nextRewardAdTime = saturatingSum(getCurrentTime(), nextRewardAdSeconds);
    persist(*this, store_keys::kNextRewardAdSeconds, nextRewardAdSeconds);
    persist(*this, store_keys::kNextRewardAdTime, nextRewardAdTime);
}

void CommanBridge::resumeRewardAdTimer() {
    nextRewardAdTime = saturatingSum(getCurrentTime(), nextRewardAdSeconds);
    persist(*this, store_keys::kNextRewardAdTime, nextRewardAdTime);
}

void CommanBridge::reduceRewardAdTimerHours(int hours) {
    nextRewardAdSeconds = saturatingDifference(nextRewardAdSeconds, hoursToMs(hours));
    nextRewardAdTime = saturatingDifference(nextRewardAdTime, hoursToMs(hours));
    persist(*this, store_keys::kNextRewardAdSeconds, nextRewardAdSeconds);
    persist(*this, store_keys::kNextRewardAdTime, nextRewardAdTime);
}

void CommanBridge::stopRewardAdTimer() {
    nextRewardAdSeconds = 0;
    nextRewardAdTime = 0;
    persist(*this, store_keys::kNextRewardAdSeconds, nextRewardAdSeconds);
    persist(*this, store_keys::kNextRewardAdTime, nextRewardAdTime);
}

void CommanBridge::startSpinTimer(int hours) {
    isSpinTimerStart = true;
    nextSpinSeconds = hoursToMs(hours);
    nextSpinTime = saturatingSum(getCurrentTime(), nextSpinSeconds);
    persist(*this, store_keys::kNextSpinSeconds, nextSpinSeconds);
    persist(*this, store_keys::kNextSpinTime, nextSpinTime);
}

void CommanBridge::pauseSpinTimer() {
    if (!isSpinTimerStart) {
        return;
    }
    isSpinTimerStart = false;
    nextSpinSeconds = saturatingDifference(nextSpinTime, getCurrentTime());
    // A second reading of the clock: the deadline stays where it was.
    nextSpinTime = saturatingSum(nextSpinSeconds, getCurrentTime());
    persist(*this, store_keys::kNextSpinSeconds, nextSpinSeconds);
    persist(*this, store_keys::kNextSpinTime, nextSpinTime);
}

void CommanBridge::resumeSpinTimer() {
    isSpinTimerStart = true;
    nextSpinTime = saturatingSum(getCurrentTime(), nextSpinSeconds);
    persist(*this, store_keys::kNextSpinTime, nextSpinTime);
}

void CommanBridge::addSpinTimerHours(int hours) {
    isSpinTimerStart = true;
    nextSpinSeconds = saturatingSum(nextSpinSeconds, hoursToMs(hours));
    nextSpinTime = saturatingSum(getCurrentTime(), nextSpinSeconds);
    persist(*this, store_keys::kNextSpinSeconds, nextSpinSeconds);
    persist(*this, store_keys::kNextSpinTime, nextSpinTime);
}

void CommanBridge::stopSpinTimer() {
    isSpinTimerStart = false;
    nextSpinSeconds = 0;
    nextSpinTime = 0;
    persist(*this, store_keys::kNextSpinSeconds, nextSpinSeconds);
    persist(*this, store_keys::kNextSpinTime, nextSpinTime);
}

void CommanBridge::keepRewardAdTimerWithinItsLength() {
    if (limitDeadline(getCurrentTime(), nextRewardAdSeconds, nextRewardAdTime)) {
        persist(*this, store_keys::kNextRewardAdTime, nextRewardAdTime);
    }
}

void CommanBridge::keepSpinTimerWithinItsLength() {
    if (limitDeadline(getCurrentTime(), nextSpinSeconds, nextSpinTime)) {
        persist(*this, store_keys::kNextSpinTime, nextSpinTime);
    }
}
