#include <cstdio>

#include "app/launch_steps.h"
#include "engine/scene/engine.h"
#include "engine/system/settings_store.h"
#include "state/comman_bridge.h"
#include "state/game_globals.h"

namespace {

constexpr int kStatisticNumbers = 41; // "Statastic_number_0" ... "Statastic_number_40"

void seedStatistics(CommanBridge& bridge) {
    bridge.SetIntUserDefault("Total_spin", 0);
    bridge.SetAmountUserDefault("Career_bat", 0);
    bridge.SetAmountUserDefault("Career_money_won", 0);
    for (const char* key :
         {"Red_win", "Black_win", "Odd_win", "Even_win", "Corner_win", "Straight_win"}) {
        bridge.SetIntUserDefault(key, 0);
    }
    for (int n = 0; n < kStatisticNumbers; ++n) {
        char key[32];
        std::snprintf(key, sizeof key, "Statastic_number_%d", n);
        bridge.SetIntUserDefault(key, 0);
    }
}

} // namespace

void seedFirstRun() {
    auto& bridge = CommanBridge::getInstance();
    if (bridge.GetBoolUserDefault("isGameLaunchFirstTime")) {
        return;
    }
    // All of it or none: a first launch killed half-way would otherwise leave the marker set and
    // the balance never seeded.
    engine::SettingsStore::Transaction seeding(engine::Engine::current().store());
    bridge.SetBoolUserDefault("isGameLaunchFirstTime", true);
    bridge.SetBoolUserDefault("isMusicOn", true);
    bridge.SetBoolUserDefault("isSoundOn", true);
    bridge.SetIntUserDefault("Prv_Day", 0);
    bridge.SetIntUserDefault("Start_Day", 0);
    bridge.SetAmountUserDefault("Balance", 2000);
    bridge.SetIntUserDefault("Display_tag", 100);
    bridge.SetAmountUserDefault("Last_win", 0);
    bridge.SetAmountUserDefault("Biggets_win", 0);
    bridge.SetBoolUserDefault("check_Which_Max_Amount", false);
    seedStatistics(bridge);
    bridge.SetIntUserDefault("avalableNoOfChanceToViewVideo",
                             firstTimeAvalableNoOfChanceToViewVideo);
    bridge.SetIntUserDefault("avalableNoOfChanceToViewVideoForSpin",
                             firstTimeAvalableNoOfChanceToViewVideoForSpin);
    isSpinEnable = true;
    bridge.SetBoolUserDefault("isSpinEnable", true);
}
