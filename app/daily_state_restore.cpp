#include "app/launch_steps.h"

void restoreDailyState(CommanBridge& bridge, Allowances& allowances) {
    rollDailyCounters(bridge);
    loadAllowances(bridge, allowances);
    restoreRewardAdTimer(bridge, allowances);
    restoreSpinTimer(bridge, allowances);
}
