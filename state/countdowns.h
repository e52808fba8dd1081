#pragma once
// The two waits measured in wall-clock time: the reward-video wait and the daily-spin wait.
// All values are milliseconds, whatever their names say. They are persisted as decimal strings
// under keys of the same names by the CommanBridge timer operations.
#include <cstdint>
#include <string_view>

// The waits as the game holds them, under the names the globals show them by; the bridge the
// game's session holds keeps the run's.
struct Countdowns {
    int64_t nextRewardAdSeconds = 0; // length of the reward-video wait; 0 = none recorded
    int64_t nextRewardAdTime = 0;    // its deadline, ms since the epoch; 0 = none running
    int64_t nextSpinSeconds = 0;     // length of the daily-spin wait, or the time left while paused
    int64_t nextSpinTime = 0;        // its deadline, ms since the epoch; 0 = none
    bool isSpinTimerStart = false;   // the daily-spin wait is counting; not persisted

    int nextRewardAdSeconds_value = 3; // hours of a new reward-video wait
    int nextSpinSeconds_value = 1;     // hours of a new daily-spin wait and of a lengthening
};

// The longest waits the game sets, ms: a reward-video wait's full length; a daily-spin wait
// lengthened by an hour for each extra-spin video a day allows. A length read from the store is
// held to these, so that no stored value keeps a player waiting for ever.
int64_t longestRewardAdWait();
int64_t longestSpinWait();

// Parses a stored timer text; anything but a whole decimal number gives 0.
int64_t parseStoredMilliseconds(std::string_view text);
