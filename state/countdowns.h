#pragma once
// The two waits measured in wall-clock time: the reward-video wait and the daily-spin wait.
// All values are milliseconds, whatever their names say. They are persisted as decimal strings
// under keys of the same names by the CommanBridge timer operations.
#include <cstdint>
#include <string_view>

extern int64_t& nextRewardAdSeconds; // length of the reward-video wait; 0 = none recorded
extern int64_t& nextRewardAdTime;    // its deadline, ms since the epoch; 0 = none running
extern int64_t& nextSpinSeconds;     // length of the daily-spin wait, or the time left while paused
extern int64_t& nextSpinTime;        // its deadline, ms since the epoch; 0 = none
extern bool& isSpinTimerStart;       // the daily-spin wait is counting; not persisted

extern int& nextRewardAdSeconds_value; // hours of a new reward-video wait (3)
extern int& nextSpinSeconds_value;     // hours of a new daily-spin wait and of a lengthening (1)

// The longest waits the game sets, ms: a reward-video wait's full length; a daily-spin wait
// lengthened by an hour for each extra-spin video a day allows. A length read from the store is
// held to these, so that no stored value keeps a player waiting for ever.
int64_t longestRewardAdWait();
int64_t longestSpinWait();

// Parses a stored timer text; anything but a whole decimal number gives 0.
int64_t parseStoredMilliseconds(std::string_view text);
