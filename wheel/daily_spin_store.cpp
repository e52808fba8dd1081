/*
 * Records a used spin and the grant of an extra one, changing the in-memory allowances along with
 * their stored copies and holding each operation's store writes in one transaction.
 */
#include "wheel/daily_spin_store.h"

#include <algorithm>

#include "engine/system/settings_store.h"
#include "state/comman_bridge.h"
#include "state/countdowns.h"
#include "state/game_globals.h"
#include "state/store_keys.h"

namespace {

void startNextSpinWait(CommanBridge& bridge) {
    // Granting an extra spin leaves the countdown untouched, so that spin can find a wait still
    // recorded here; its hours are then added on top.
    if (bridge.countdowns().nextSpinSeconds != 0) {
        bridge.addSpinTimerHours(bridge.countdowns().nextSpinSeconds_value);
    } else {
        bridge.startSpinTimer(bridge.countdowns().nextSpinSeconds_value);
    }
}

} // namespace

void storeDailySpinPrize(int prize, CommanBridge& bridge, Allowances& allowances) {
    // One commit: a kill between the prize and the spin used would pay the prize again.
    const engine::SettingsStore::Transaction spin(bridge.store());
    bridge.AddToAmountUserDefault(store_keys::kBalance, prize);
    allowances.isSpinEnable = false;
    bridge.SetBoolUserDefault(store_keys::kIsSpinEnable, false);
    startNextSpinWait(bridge);
}

void grantExtraDailySpin(CommanBridge& bridge, Allowances& allowances) {
    const engine::SettingsStore::Transaction grant(bridge.store());
    // The floor limits only the count: 3 becomes 2, while 0 stays 0 and the spin is still granted.
    allowances.avalableNoOfChanceToViewVideoForSpin =
        std::max(0, allowances.avalableNoOfChanceToViewVideoForSpin - 1);
    bridge.SetIntUserDefault(store_keys::kAvalableNoOfChanceToViewVideoForSpin,
                             allowances.avalableNoOfChanceToViewVideoForSpin);
    allowances.isSpinEnable = true;
    bridge.SetBoolUserDefault(store_keys::kIsSpinEnable, true);
}
