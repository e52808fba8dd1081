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
    if (nextRewardAdSeconds == 0 || nextRewardAdTime == 0 || avalableNoOfChanceToViewVideo > 0) {
        return;
    }
    if (bridge.getCurrentTime() < nextRewardAdTime) {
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
    if (nextSpinSeconds == 0 || nextSpinTime == 0 || isSpinEnable) {
        return;
    }
    isSpinTimerStart = true;
    if (bridge.getCurrentTime() >= nextSpinTime) {
        bridge.stopSpinTimer();
        isSpinEnable = true;
        bridge.SetBoolUserDefault("isSpinEnable", true);
    }
}
