/*
 * Gives a new player's store its starting values inside one transaction, and does nothing once the
 * launch marker is set. The switches, day markers, balance and win records go in first, then the
 * statistics, then the two video allowances, whose amounts come from the session's Allowances.
 * Launch runs it ahead of the daily steps, which read the day markers and allowances written here.
 */
#include <cstdio>

#include "app/launch_steps.h"
#include "engine/system/settings_store.h"
#include "state/comman_bridge.h"
#include "state/game_globals.h"
#include "state/store_keys.h"

namespace {

constexpr int kStatisticNumbers = 41; // "Statastic_number_0" ... "Statastic_number_40"

void seedStatistics(CommanBridge& bridge) {
    bridge.SetIntUserDefault(store_keys::kTotalSpin, 0);
    bridge.SetAmountUserDefault(store_keys::kCareerBat, 0);
    bridge.SetAmountUserDefault(store_keys::kCareerMoneyWon, 0);
    for (const char* key :
         {store_keys::kRedWin, store_keys::kBlackWin, store_keys::kOddWin, store_keys::kEvenWin,
          store_keys::kCornerWin, store_keys::kStraightWin}) {
        bridge.SetIntUserDefault(key, 0);
    }
    for (int n = 0; n < kStatisticNumbers; ++n) {
        bridge.SetIntUserDefault(store_keys::statasticNumberKey(n), 0);
    }
}

} // namespace

void seedFirstRun(CommanBridge& bridge, Allowances& allowances) {
    // True means the seeding is already done, so this returns on later launches.
    if (bridge.GetBoolUserDefault(store_keys::kIsGameLaunchFirstTime)) {
        return;
    }
    // All of it or none: a first launch killed half-way would otherwise leave the marker set and
    // the balance never seeded.
    engine::SettingsStore::Transaction seeding(bridge.store());
    bridge.SetBoolUserDefault(store_keys::kIsGameLaunchFirstTime, true);
    bridge.SetBoolUserDefault(store_keys::kIsMusicOn, true);
    bridge.SetBoolUserDefault(store_keys::kIsSoundOn, true);
    // Equal markers alone mean no refill. On a first launch rollDailyCounters then sets them to 0
    // and 1, so loadAllowances refills the spin allowance and leaves both at 1.
    bridge.SetIntUserDefault(store_keys::kPrvDay, 0);
    bridge.SetIntUserDefault(store_keys::kStartDay, 0);
    bridge.SetAmountUserDefault(store_keys::kBalance, 2000);
    bridge.SetIntUserDefault(store_keys::kDisplayTag, 100);
    bridge.SetAmountUserDefault(store_keys::kLastWin, 0);
    bridge.SetAmountUserDefault(store_keys::kBiggetsWin, 0);
    bridge.SetBoolUserDefault(store_keys::kCheckWhichMaxAmount, false);
    seedStatistics(bridge);
    bridge.SetIntUserDefault(store_keys::kAvalableNoOfChanceToViewVideo,
                             allowances.firstTimeAvalableNoOfChanceToViewVideo);
    bridge.SetIntUserDefault(store_keys::kAvalableNoOfChanceToViewVideoForSpin,
                             allowances.firstTimeAvalableNoOfChanceToViewVideoForSpin);
    allowances.isSpinEnable = true;
    bridge.SetBoolUserDefault(store_keys::kIsSpinEnable, true);
}
