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

// A stored length no longer than `longest`; one that was is stored again as `longest`.
int64_t storedLength(CommanBridge& bridge, const char* key, int64_t longest) {
    const int64_t length = storedMilliseconds(bridge, key);
    if (length <= longest) {
        return length;
    }
    engine::logWarning("%s held to the longest wait, %lld ms", key,
                       static_cast<long long>(longest));
    bridge.SetStringUserDefault(key, std::to_string(longest));
    return longest;
}

} // namespace

void restoreRewardAdTimer(CommanBridge& bridge, Allowances& allowances) {
    bridge.countdowns().nextRewardAdSeconds =
        storedLength(bridge, store_keys::kNextRewardAdSeconds, longestRewardAdWait());
    bridge.countdowns().nextRewardAdTime =
        storedMilliseconds(bridge, store_keys::kNextRewardAdTime);
    const bool allowanceUsedUp = allowances.avalableNoOfChanceToViewVideo <= 0;
    if (bridge.countdowns().nextRewardAdSeconds == 0 || bridge.countdowns().nextRewardAdTime == 0) {
        // The game ended after the last video was granted but before its wait was recorded:
        // without a wait nothing would ever refill the allowance.
        if (allowanceUsedUp) {
            bridge.startRewardAdTimer(bridge.countdowns().nextRewardAdSeconds_value);
        }
        return;
    }
    bridge.keepRewardAdTimerWithinItsLength();
    if (!allowanceUsedUp || bridge.getCurrentTime() < bridge.countdowns().nextRewardAdTime) {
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
    bridge.countdowns().nextSpinSeconds =
        storedLength(bridge, store_keys::kNextSpinSeconds, longestSpinWait());
    bridge.countdowns().nextSpinTime = storedMilliseconds(bridge, store_keys::kNextSpinTime);
    if (bridge.countdowns().nextSpinSeconds == 0 || bridge.countdowns().nextSpinTime == 0) {
        // A store from a version that kept the spin as taken without its wait would never get
        // the wheel back.
        if (!allowances.isSpinEnable) {
            bridge.startSpinTimer(bridge.countdowns().nextSpinSeconds_value);
        }
        return;
    }
    bridge.keepSpinTimerWithinItsLength();
    if (allowances.isSpinEnable) {
        return;
    }
    bridge.countdowns().isSpinTimerStart = true;
    if (bridge.getCurrentTime() >= bridge.countdowns().nextSpinTime) {
        bridge.stopSpinTimer();
        allowances.isSpinEnable = true;
        bridge.SetBoolUserDefault(store_keys::kIsSpinEnable, true);
    }
}
