#include "app/launch_steps.h"
#include "engine/system/log.h"
#include "state/comman_bridge.h"
#include "state/countdowns.h"
#include "state/game_globals.h"

namespace {

int64_t storedMilliseconds(const char* key) {
    return parseStoredMilliseconds(CommanBridge::getInstance().GetStringUserDefault(key));
}

} // namespace

void restoreRewardAdTimer() {
    auto& bridge = CommanBridge::getInstance();
    nextRewardAdSeconds = storedMilliseconds("nextRewardAdSeconds");
    nextRewardAdTime = storedMilliseconds("nextRewardAdTime");
    const bool allowanceUsedUp = avalableNoOfChanceToViewVideo <= 0;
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
    bridge.SetIntUserDefault("avalableNoOfChanceToViewVideo",
                             firstTimeAvalableNoOfChanceToViewVideo);
    avalableNoOfChanceToViewVideo = bridge.GetIntUserDefault("avalableNoOfChanceToViewVideo");
    engine::logDebug("Video Chance : %d", avalableNoOfChanceToViewVideo);
}

void restoreSpinTimer() {
    auto& bridge = CommanBridge::getInstance();
    nextSpinSeconds = storedMilliseconds("nextSpinSeconds");
    nextSpinTime = storedMilliseconds("nextSpinTime");
    if (nextSpinSeconds == 0 || nextSpinTime == 0) {
        // The wheel stores the spin as taken when it stops and starts the wait only when the
        // prize shows; a game ended in between would never get the wheel back.
        if (!isSpinEnable) {
            bridge.startSpinTimer(nextSpinSeconds_value);
        }
        return;
    }
    bridge.keepSpinTimerWithinItsLength();
    if (isSpinEnable) {
        return;
    }
    isSpinTimerStart = true;
    if (bridge.getCurrentTime() >= nextSpinTime) {
        bridge.stopSpinTimer();
        isSpinEnable = true;
        bridge.SetBoolUserDefault("isSpinEnable", true);
    }
}
