// The first launch killed in the middle of seeding the store, in a forked child: the store it
// leaves holds all of the first run's values or none, so the next launch seeds it again and the
// player never starts with an empty balance.
#include <gtest/gtest.h>

#include "app/launch_steps.h"
#include "engine/system/settings_store.h"
#include "state/comman_bridge.h"
#include "state/game_globals.h"
#include "tests/soak/killing_store.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::SettingsStore;
using soak_test::KillingStore;

// How many sets seeding makes, counted in this process.
int seedingSets() {
    TempDir folder;
    KillingStore store(SettingsStore::open(folder / "settings.db"), 0);
    CommanBridge bridge(store);
    Allowances allowances;
    seedFirstRun(bridge, allowances);
    return store.sets();
}

void seedInAChildKilledAfter(const std::filesystem::path& file, int setsBeforeKill) {
    soak_test::runInAChildThatDies([&] {
        KillingStore store(SettingsStore::open(file), setsBeforeKill);
        CommanBridge bridge(store);
        Allowances allowances;
        seedFirstRun(bridge, allowances);
    });
}

} // namespace

TEST(FirstRunKill, AKillWhileSeedingLeavesNothingAndTheNextLaunchSeedsAgain) {
    const int sets = seedingSets();
    ASSERT_GT(sets, 10);
    for (int kill : {1, 2, sets / 2, sets - 1}) {
        SCOPED_TRACE("killed after set " + std::to_string(kill));
        TempDir folder;
        seedInAChildKilledAfter(folder / "settings.db", kill);
        EXPECT_TRUE(SettingsStore::open(folder / "settings.db")->entries().empty());

        const auto store = SettingsStore::open(folder / "settings.db");
        CommanBridge bridge(*store);
        Allowances allowances;
        seedFirstRun(bridge, allowances);
        EXPECT_EQ(bridge.GetAmountUserDefault("Balance"), 2000);
        EXPECT_EQ(bridge.GetIntUserDefault("Display_tag"), 100);
    }
}
