// A settlement killed after each of its store writes, in a forked child: the store it leaves
// holds the whole round or none of it, never the balance without the statistics or the reverse.
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/scene/engine.h"
#include "engine/system/settings_store.h"
#include "state/comman_bridge.h"
#include "table/settlement.h"
#include "table/table_bets.h"
#include "tests/soak/killing_store.h"
#include "tests/support/temp_dir.h"
#include "tests/table/table_test_support.h"

namespace {

using engine::SettingsStore;
using engine::StoredEntry;
using soak_test::KillingStore;

constexpr int kRed = 39;

// 100 on red and 10 on 5 (table 3, so that the win also sets the max-amount flag), won by 5.
Settlement twoWinningSpots() {
    TableBets bets(table_tests::shippedLayout(), 3, 20000);
    EXPECT_EQ(bets.place(kRed, 4), BetRefusal::None);
    EXPECT_EQ(bets.place(5, 1), BetRefusal::None);
    return settleRound(bets, 5, 20, 3);
}

using Stored = std::vector<std::pair<std::string, engine::StoredValue>>;

Stored storedIn(const std::filesystem::path& file) {
    Stored out;
    for (StoredEntry& entry : SettingsStore::open(file)->entries()) {
        out.emplace_back(std::move(entry.key), std::move(entry.value));
    }
    return out;
}

// How many sets the settlement makes, counted in this process.
int setsOf(const Settlement& settlement) {
    TempDir folder;
    engine::EngineSetup setup;
    setup.writableDir = folder.path();
    auto store = std::make_unique<KillingStore>(SettingsStore::open(folder / "settings.db"), 0);
    const KillingStore& counter = *store;
    setup.store = std::move(store);
    engine::Engine engine(std::move(setup));
    writeSettlement(settlement, CommanBridge::getInstance());
    return counter.sets();
}

// Seeds `file`, then settles in a child that dies after `setsBeforeKill` sets (never, when 0).
void settleInAChild(const std::filesystem::path& file, const Settlement& settlement,
                    int setsBeforeKill) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        engine::EngineSetup setup;
        setup.writableDir = file.parent_path();
        setup.store = std::make_unique<KillingStore>(SettingsStore::open(file), setsBeforeKill);
        engine::Engine engine(std::move(setup));
        writeSettlement(settlement, CommanBridge::getInstance());
        raise(SIGKILL);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
}

void seed(const std::filesystem::path& file) {
    auto store = SettingsStore::open(file);
    store->setInt("Balance", 20000);
    store->setInt("Biggets_win", 100);
    store->setInt("Red_win", 7);
}

} // namespace

TEST(SettlementKill, AKillAfterAnyOfItsWritesLeavesTheRoundWholeOrUntouched) {
    const Settlement settlement = twoWinningSpots();
    TempDir whole;
    seed(whole / "settings.db");
    const auto before = storedIn(whole / "settings.db");
    settleInAChild(whole / "settings.db", settlement, 0);
    const auto after = storedIn(whole / "settings.db");
    ASSERT_NE(before, after);
    const int writes = setsOf(settlement);
    EXPECT_GE(writes, 9); // balance, money won, 4 counters, the flag, last and biggest win
    for (int kill = 1; kill <= writes; ++kill) {
        SCOPED_TRACE("killed after write " + std::to_string(kill));
        TempDir folder;
        seed(folder / "settings.db");
        settleInAChild(folder / "settings.db", settlement, kill);
        EXPECT_EQ(storedIn(folder / "settings.db"), before);
    }
}
