#include "app/launch_steps.h"
#include "engine/system/log.h"
#include "state/comman_bridge.h"
#include "state/countdowns.h"
#include "state/game_globals.h"
#include "state/store_keys.h"

namespace {

int64_t storedMilliseconds(const CommanBridge& bridge, const char* key) {
    return parseStoredMilliseconds(bridge.GetStringUserDefault(key));
}

} // namespace

void restoreRewardAdTimer(CommanBridge& bridge, Allowances& allowances) {
    nextRewardAdSeconds = storedMilliseconds(bridge, store_keys::kNextRewardAdSeconds);
    nextRewardAdTime = storedMilliseconds(bridge, store_keys::kNextRewardAdTime);
    const bool allowanceUsedUp = allowances.avalableNoOfChanceToViewVideo <= 0;
    if (nextRewardAdSeconds == 0 || nextRewardAdTime == 0) {
        // The game ended after the last video was granted but before its wait was recorded:
        // without a wait nothing would ever refill the allowance.
        if (allowanceUsedUp) {
            bridge.startRewardAdTimer(nextRewardAdSeconds_value);
        }
        return;
    }
    bridge.keepRewardAdTimerWithinItsLength();
    if (!allowanceUsedUp || bridge.getCurrentTime() < nextRewardAdTime) {
        return;
    }
    bridge.stopRewardAdTimer();
    bridge.SetIntUserDefault(store_keys::kAvalableNoOfChanceToViewVideo,
                             allowances.firstTimeAvalableNoOfChanceToViewVideo);
    allowances.avalableNoOfChanceToViewVideo =
        bridge.GetIntUserDefault(store_keys::kAvalableNoOfChanceToViewVideo);
    engine::logInfo("Video Chance : %d", allowances.avalableNoOfChanceToViewVideo);
}

void restoreSpinTimer(CommanBridge& bridge, Allowances& allowances) {
    nextSpinSeconds = storedMilliseconds(bridge, store_keys::kNextSpinSeconds);
    nextSpinTime = storedMilliseconds(bridge, store_keys::kNextSpinTime);
    if (nextSpinSeconds == 0 || nextSpinTime == 0) {
        // A store from a version that kept the spin as taken without its wait would never get
        // the wheel back.
        if (!allowances.isSpinEnable) {
            bridge.startSpinTimer(nextSpinSeconds_value);
        }
        return;
    }
    bridge.keepSpinTimerWithinItsLength();
    if (allowances.isSpinEnable) {
        return;
    }
    isSpinTimerStart = true;
    if (bridge.getCurrentTime() >= nextSpinTime) {
        bridge.stopSpinTimer();
        allowances.isSpinEnable = true;
        bridge.SetBoolUserDefault(store_keys::kIsSpinEnable, true);
    }
}
