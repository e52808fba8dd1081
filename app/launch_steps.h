#pragma once
// The steps of the launch that touch the stored game state, in the order GameApp runs them. Each
// is handed the bridge over the game's store and clock, and the session's allowances it loads or
// changes.
class CommanBridge;
struct Allowances;

// Seeds every key on the very first run; marks the run done before anything else.
void seedFirstRun(CommanBridge& bridge, Allowances& allowances);
// Copies the level file from the assets to the writable directory unless a copy exists there.
void copyLevelFile();
// Marks today's date key when it was never seen, or was last written for another date with the
// same digits, and resets the daily markers.
void rollDailyCounters(CommanBridge& bridge);
// Loads the spin flag and both allowances; refills the extra-spin allowance once per date.
void loadAllowances(CommanBridge& bridge, Allowances& allowances);
// Ends the reward-video wait when it ran out while the allowance is used up; starts one when the
// allowance is used up and no wait was recorded.
void restoreRewardAdTimer(CommanBridge& bridge, Allowances& allowances);
// Marks the daily-spin wait as counting, and ends it when it ran out; starts one when the spin
// is taken and no wait was recorded.
void restoreSpinTimer(CommanBridge& bridge, Allowances& allowances);
// The day's part of the launch, after the first-run seed, the level file and the unsettled round:
// the daily rollover, the allowances and both waits, in that order.
void restoreDailyState(CommanBridge& bridge, Allowances& allowances);
