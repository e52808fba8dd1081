/*
 * The rollover sets the day markers, and loadAllowances the spin flag and counts, that the later
 * steps test.
 */
#include "app/launch_steps.h"

void restoreDailyState(CommanBridge& bridge) {
    rollDailyCounters(bridge);
    loadAllowances(bridge);
    restoreRewardAdTimer(bridge);
    restoreSpinTimer(bridge);
}
