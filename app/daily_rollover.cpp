#include <cstdio>
#include <string>

#include "app/launch_steps.h"
#include "engine/system/wall_clock.h"
#include "state/comman_bridge.h"
#include "state/game_globals.h"
#include "state/store_keys.h"

namespace {

// The date's parts are written without separators, so two dates may share a key
// (11 February and 1 December of one year both give "111"); the day, month and year stored under
// the key tell them apart.
std::string dateKey(const engine::LocalDate& date, int n) {
    char key[64];
    std::snprintf(key, sizeof key, store_keys::kLastDatePattern, date.yearsSince1900, date.month0,
                  date.dayOfMonth, n);
    return key;
}

bool wasSeen(const CommanBridge& bridge, const engine::LocalDate& date) {
    return bridge.GetIntUserDefault(dateKey(date, 0)) != 0 &&
           bridge.GetIntUserDefault(dateKey(date, 1)) == date.dayOfMonth &&
           bridge.GetIntUserDefault(dateKey(date, 2)) == date.month0 + 1 &&
           bridge.GetIntUserDefault(dateKey(date, 3)) == date.yearsSince1900;
}

} // namespace

void rollDailyCounters(CommanBridge& bridge) {
    const engine::LocalDate today = bridge.clock().localDate();
    if (wasSeen(bridge, today)) {
        return;
    }
    bridge.SetIntUserDefault(dateKey(today, 0), 1);
    bridge.SetIntUserDefault(dateKey(today, 1), today.dayOfMonth);
    bridge.SetIntUserDefault(dateKey(today, 2), today.month0 + 1);
    bridge.SetIntUserDefault(dateKey(today, 3), today.yearsSince1900);
    bridge.SetIntUserDefault(store_keys::kPrvDay, 0);
    bridge.SetIntUserDefault(store_keys::kStartDay, 1);
    bridge.SetBoolUserDefault(store_keys::kCheckWhichMaxAmount, false);
}

void loadAllowances(CommanBridge& bridge, Allowances& allowances) {
    allowances.isSpinEnable = bridge.GetBoolUserDefault(store_keys::kIsSpinEnable);
    allowances.avalableNoOfChanceToViewVideo =
        bridge.GetIntUserDefault(store_keys::kAvalableNoOfChanceToViewVideo);
    allowances.avalableNoOfChanceToViewVideoForSpin =
        bridge.GetIntUserDefault(store_keys::kAvalableNoOfChanceToViewVideoForSpin);
    // A new date sets the markers apart; once the allowance is refilled they are set equal, so
    // the next launch on the same date leaves it alone.
    const int startDay = bridge.GetIntUserDefault(store_keys::kStartDay);
    if (startDay != bridge.GetIntUserDefault(store_keys::kPrvDay)) {
        bridge.SetIntUserDefault(store_keys::kAvalableNoOfChanceToViewVideoForSpin,
                                 allowances.firstTimeAvalableNoOfChanceToViewVideoForSpin);
        allowances.avalableNoOfChanceToViewVideoForSpin =
            bridge.GetIntUserDefault(store_keys::kAvalableNoOfChanceToViewVideoForSpin);
        bridge.SetIntUserDefault(store_keys::kPrvDay, startDay);
    }
}
