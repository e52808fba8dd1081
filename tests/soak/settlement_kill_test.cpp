// A settlement killed after each of its store writes, in a forked child: the store it leaves
// holds the whole round or none of it, never the balance without the statistics or the reverse.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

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
using soak_test::storedIn;

constexpr int kRed = 39;

// 100 on red and 10 on 5 (table 3, so that the win also sets the max-amount flag).
TableBets twoSpots() {
    TableBets bets(table_tests::shippedLayout(), 3, 20000);
    EXPECT_EQ(bets.place(kRed, 4), BetRefusal::None);
    EXPECT_EQ(bets.place(5, 1), BetRefusal::None);
    return bets;
}

// The round's two stores: at SPIN, and its payment when 5 has won.
using RoundWrites = std::function<void(CommanBridge&)>;

RoundWrites spinOfTwoSpots() {
    const TableBets bets = twoSpots();
    const StakedRound round{3, bets.totalBet(), 5, stakedSpotsOf(bets)};
    const uint64_t balance = bets.balance();
    return [round, balance](CommanBridge& bridge) { writeRoundStart(round, balance, bridge); };
}

RoundWrites paymentOfTwoSpots() {
    const Settlement settlement = settleRound(twoSpots(), 5, 20, 3);
    return [settlement](CommanBridge& bridge) { writeSettlement(settlement, bridge); };
}

// How many sets the writes make, counted in this process.
int setsOf(const RoundWrites& writes) {
    TempDir folder;
    engine::EngineSetup setup;
    setup.writableDir = folder.path();
    auto store = std::make_unique<KillingStore>(SettingsStore::open(folder / "settings.db"), 0);
    const KillingStore& counter = *store;
    setup.store = std::move(store);
    engine::Engine engine(std::move(setup));
    CommanBridge bridge(engine.store(), engine.clock());
    writes(bridge);
    return counter.sets();
}

// Makes the writes on `file` in a child that dies after `setsBeforeKill` sets (never, when 0).
void writeInAChild(const std::filesystem::path& file, const RoundWrites& writes,
                   int setsBeforeKill) {
    soak_test::runInAChildThatDies([&] {
        engine::EngineSetup setup;
        setup.writableDir = file.parent_path();
        setup.store = std::make_unique<KillingStore>(SettingsStore::open(file), setsBeforeKill);
        engine::Engine engine(std::move(setup));
        CommanBridge bridge(engine.store(), engine.clock());
        writes(bridge);
    });
}

void seed(const std::filesystem::path& file) {
    auto store = SettingsStore::open(file);
    store->setInt("Balance", 20000);
    store->setInt("Biggets_win", 100);
    store->setInt("Red_win", 7);
}

// Killed after each of its writes, a store of the round keeps all of it or none.
void expectWholeOrUntouched(const RoundWrites& writes, int leastWrites) {
    TempDir whole;
    seed(whole / "settings.db");
    const auto before = storedIn(whole / "settings.db");
    writeInAChild(whole / "settings.db", writes, 0);
    const auto after = storedIn(whole / "settings.db");
    ASSERT_NE(before, after);
    const int count = setsOf(writes);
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

TEST(SettlementKill, AKillAfterAnyOfItsWritesLeavesTheRoundWholeOrUntouched) {
    // balance, the kept round, money won, red, odd and straight, the flag, last and biggest win
    expectWholeOrUntouched(paymentOfTwoSpots(), 9);
}

TEST(SettlementKill, AKillAfterAnyWriteOfTheSpinLeavesItWholeOrUntouched) {
    // balance, spins, bets, the number's counter, the recent number and its tag, the kept round
    expectWholeOrUntouched(spinOfTwoSpots(), 7);
}
