#include "app/launch_steps.h"

#include "engine/system/settings_store.h"
#include "state/comman_bridge.h"

// One commit: a kill in the middle would leave today's date seen without its allowances.
void restoreDailyState(CommanBridge& bridge, Allowances& allowances) {
    const engine::SettingsStore::Transaction launch(bridge.store());
    rollDailyCounters(bridge);
    loadAllowances(bridge, allowances);
    restoreRewardAdTimer(bridge, allowances);
    restoreSpinTimer(bridge, allowances);
}
