#include <cstdio>
#include <string>

#include "app/launch_steps.h"
#include "engine/scene/engine.h"
#include "engine/system/wall_clock.h"
#include "state/comman_bridge.h"
#include "state/game_globals.h"

namespace {

// The date's parts are written without separators, so two dates may share a key
// (11 February and 1 December of one year both give "111"); such dates count as one.
std::string dateKey(const engine::LocalDate& date, int n) {
    char key[64];
    std::snprintf(key, sizeof key, "Last_Date_%d%d%d_%d", date.yearsSince1900, date.month0,
                  date.dayOfMonth, n);
    return key;
}

} // namespace

void rollDailyCounters() {
    auto& bridge = CommanBridge::getInstance();
    const engine::LocalDate today = engine::Engine::current().clock().localDate();
    if (bridge.GetIntUserDefault(dateKey(today, 0)) != 0) {
        return;
    }
    bridge.SetIntUserDefault(dateKey(today, 0), 1);
    bridge.SetIntUserDefault(dateKey(today, 1), today.dayOfMonth);
    bridge.SetIntUserDefault(dateKey(today, 2), today.month0 + 1);
    bridge.SetIntUserDefault(dateKey(today, 3), today.yearsSince1900);
    bridge.SetIntUserDefault("Prv_Day", 0);
    bridge.SetIntUserDefault("Start_Day", 1);
    bridge.SetBoolUserDefault("check_Which_Max_Amount", false);
}

void loadAllowances() {
    auto& bridge = CommanBridge::getInstance();
    isSpinEnable = bridge.GetBoolUserDefault("isSpinEnable");
    avalableNoOfChanceToViewVideo = bridge.GetIntUserDefault("avalableNoOfChanceToViewVideo");
    avalableNoOfChanceToViewVideoForSpin =
        bridge.GetIntUserDefault("avalableNoOfChanceToViewVideoForSpin");
    // Nothing sets "Prv_Day" to 1, so after the first new date the markers differ on every launch.
    if (bridge.GetIntUserDefault("Start_Day") != bridge.GetIntUserDefault("Prv_Day")) {
        bridge.SetIntUserDefault("avalableNoOfChanceToViewVideoForSpin",
                                 firstTimeAvalableNoOfChanceToViewVideoForSpin);
        avalableNoOfChanceToViewVideoForSpin =
            bridge.GetIntUserDefault("avalableNoOfChanceToViewVideoForSpin");
    }
}
