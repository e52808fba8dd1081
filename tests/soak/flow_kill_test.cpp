// The game's flows that write more than one key, each killed after every one of its store writes
// in a forked child: the store it leaves holds the whole flow or none of it (a daily prize paid
// without its spin used would be paid again; a day rolled over without its allowances would
// never refill them).
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/launch_steps.h"
#include "engine/scene/engine.h"
#include "engine/system/settings_store.h"
#include "engine/system/wall_clock.h"
#include "state/comman_bridge.h"
#include "state/game_globals.h"
#include "tests/soak/killing_store.h"
#include "tests/support/temp_dir.h"
#include "wheel/daily_spin_store.h"

namespace {

using engine::SettingsStore;
using engine::StoredEntry;
using soak_test::KillingStore;
using soak_test::storedIn;

using FlowWrites = std::function<void(CommanBridge&, Allowances&)>;
constexpr int64_t kNowMs = 1'766'476'800'000;

// A player's store the day before: chips, the daily spin ready, some videos left.
void seed(const std::filesystem::path& file) {
    auto store = SettingsStore::open(file);
    store->setInt("Balance", 20000);
    store->setBool("isSpinEnable", true);
    store->setInt("avalableNoOfChanceToViewVideo", 3);
    store->setInt("avalableNoOfChanceToViewVideoForSpin", 2);
    store->setInt("Start_Day", 1);
    store->setInt("Prv_Day", 1);
}

// Runs the writes on `file` over the store, which kills the process after `setsBeforeKill` sets
// (never, for 0); returns how many sets they made.
int runWrites(const std::filesystem::path& file, const FlowWrites& writes, int setsBeforeKill) {
    engine::EngineSetup setup;
    setup.writableDir = file.parent_path();
    auto store = std::make_unique<KillingStore>(SettingsStore::open(file), setsBeforeKill);
    const KillingStore& counter = *store;
    setup.store = std::move(store);
    setup.clock = std::make_unique<engine::VirtualWallClock>(kNowMs);
    engine::Engine engine(std::move(setup));
    CommanBridge bridge(engine.store(), engine.clock());
    Allowances allowances;
    allowances.isSpinEnable = true;
    writes(bridge, allowances);
    return counter.sets();
}

void writeInAChild(const std::filesystem::path& file, const FlowWrites& writes,
                   int setsBeforeKill) {
    soak_test::runInAChildThatDies([&] { runWrites(file, writes, setsBeforeKill); });
}

void expectWholeOrUntouched(const FlowWrites& writes, int leastWrites) {
    TempDir counting;
    seed(counting / "settings.db");
    const auto before = storedIn(counting / "settings.db");
    const int count = runWrites(counting / "settings.db", writes, 0);
    ASSERT_NE(storedIn(counting / "settings.db"), before);
    EXPECT_GE(count, leastWrites);
    for (int kill = 1; kill <= count; ++kill) {
        SCOPED_TRACE("killed after write " + std::to_string(kill));
        TempDir folder;
        seed(folder / "settings.db");
        writeInAChild(folder / "settings.db", writes, kill);
        EXPECT_EQ(storedIn(folder / "settings.db"), before);
    }
}

} // namespace

TEST(FlowKill, TheDailyPrizeIsPaidWithItsSpinUsedOrNotAtAll) {
    // the balance, the spin used, the wait's length and deadline
    expectWholeOrUntouched(
        [](CommanBridge& bridge, Allowances& allowances) {
            storeDailySpinPrize(500, bridge, allowances);
        },
        4);
}

TEST(FlowKill, AnExtraSpinIsGrantedWithItsAllowanceUsedOrNotAtAll) {
    expectWholeOrUntouched([](CommanBridge& bridge,
                              Allowances& allowances) { grantExtraDailySpin(bridge, allowances); },
                           2);
}

TEST(FlowKill, ANewDayAtLaunchIsRolledOverWhole) {
    // today's four date keys, the two markers, the max-amount flag, the spin allowance
    expectWholeOrUntouched(
        [](CommanBridge& bridge, Allowances& allowances) { restoreDailyState(bridge, allowances); },
        8);
}
