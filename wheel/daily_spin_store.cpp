#include "wheel/daily_spin_store.h"

#include <algorithm>

#include "engine/system/settings_store.h"
#include "state/comman_bridge.h"
#include "state/countdowns.h"
#include "state/game_globals.h"
#include "state/store_keys.h"

namespace {

void startNextSpinWait(CommanBridge& bridge) {
    if (nextSpinSeconds != 0) {
        bridge.addSpinTimerHours(nextSpinSeconds_value);
    } else {
        bridge.startSpinTimer(nextSpinSeconds_value);
    }
}

} // namespace

void storeDailySpinPrize(int prize, CommanBridge& bridge) {
    // One commit: a kill between the prize and the spin used would pay the prize again.
    const engine::SettingsStore::Transaction spin(bridge.store());
    bridge.SetAmountUserDefault(store_keys::kBalance,
                                bridge.GetAmountUserDefault(store_keys::kBalance) + prize);
    isSpinEnable = false;
    bridge.SetBoolUserDefault(store_keys::kIsSpinEnable, false);
    startNextSpinWait(bridge);
}

void grantExtraDailySpin(CommanBridge& bridge) {
    const engine::SettingsStore::Transaction grant(bridge.store());
    avalableNoOfChanceToViewVideoForSpin = std::max(0, avalableNoOfChanceToViewVideoForSpin - 1);
    bridge.SetIntUserDefault(store_keys::kAvalableNoOfChanceToViewVideoForSpin,
                             avalableNoOfChanceToViewVideoForSpin);
    isSpinEnable = true;
    bridge.SetBoolUserDefault(store_keys::kIsSpinEnable, true);
}
