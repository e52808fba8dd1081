/*
 * Checks how the bridge reads and writes the saved values, both the plain typed ones and the money
 * amounts. The tests write through the bridge and read back through it or straight from the bed's
 * store, which shows what was really kept. Some relaunch the application in between to prove that
 * a value lasts beyond one run. Amounts have rules of their own: they use 64 bits, never go below
 * zero and stop at the largest value when added to.
 */
#include <gtest/gtest.h>

#include <limits>

#include "app/game_app.h"
#include "state/comman_bridge.h"
#include "tests/support/case_names.h"
#include "tests/support/game_test_bed.h"

namespace {

using testbed::GameTestBed;

// The key "absent" is never written, so each getter must fall back to its type's zero value. The
// bridge is usable here without a launch().
TEST(CommanBridgeStoreTest, TypedAccessorsRoundTripAndDefaultToZero) {
    GameTestBed bed;
    auto& bridge = GameApp::current().session().bridge();
    EXPECT_EQ(bridge.GetIntUserDefault("absent"), 0);
    EXPECT_FALSE(bridge.GetBoolUserDefault("absent"));
    EXPECT_EQ(bridge.GetFloatUserDefault("absent"), 0.0f);
    EXPECT_EQ(bridge.GetStringUserDefault("absent"), "");
    EXPECT_FALSE(bridge.getBoolValue("absent"));

    bridge.SetIntUserDefault("i", -42);
    bridge.SetBoolUserDefault("b", true);
    // 0.25 has an exact binary form, so the value read back can be compared without a tolerance.
    bridge.SetFloatUserDefault("f", 0.25f);
    bridge.SetStringUserDefault("s", "text");
    bridge.setBoolValue("v", true);
    EXPECT_EQ(bridge.GetIntUserDefault("i"), -42);
    EXPECT_TRUE(bridge.GetBoolUserDefault("b"));
    EXPECT_EQ(bridge.GetFloatUserDefault("f"), 0.25f);
    EXPECT_EQ(bridge.GetStringUserDefault("s"), "text");
    EXPECT_TRUE(bridge.getBoolValue("v"));
}

TEST(CommanBridgeStoreTest, WritesSurviveARestart) {
    GameTestBed bed;
    bed.app().launch();
    GameApp::current().session().bridge().SetIntUserDefault("Balance", 1234);
    bed.relaunch();
    // Read from the bed's store after the relaunch, so the check does not depend on anything the
    // first run's bridge held in memory.
    EXPECT_EQ(bed.store().getInt("Balance"), 1234);
}

// An amount handed to the bridge and what must be in the store afterwards. The two differ only for
// negative amounts.
struct AmountCase {
    int64_t amount;
    int64_t stored;
};

class AmountTest : public ::testing::TestWithParam<AmountCase> {};

// Amounts are kept in 64 bits, so that no win past 2,147,483,647 is lost; a negative one is kept
// as 0. They survive a restart whole.
TEST_P(AmountTest, StoresTheWholeAmountAndNothingBelowZero) {
    GameTestBed bed;
    bed.app().launch();
    auto& bridge = GameApp::current().session().bridge();
    bridge.SetAmountUserDefault("Balance", GetParam().amount);
    EXPECT_EQ(bed.store().getInt64("Balance"), GetParam().stored);
    EXPECT_EQ(bridge.GetAmountUserDefault("Balance"), GetParam().stored);
    bed.relaunch();
    // The bridge is looked up again because the reference above was taken before the relaunch.
    EXPECT_EQ(GameApp::current().session().bridge().GetAmountUserDefault("Balance"),
              GetParam().stored);
}

// The values sit around the places where a narrower type would break. 2,147,483,648 is one more
// than a signed 32-bit number holds, and 4,294,967,296 + 5 would be left as 5 if only the lower 32
// bits were kept. The smallest int64_t has no positive counterpart and must still become 0.
INSTANTIATE_TEST_SUITE_P(Amounts, AmountTest,
                         ::testing::Values(AmountCase{0, 0}, AmountCase{2000, 2000},
                                           AmountCase{2'147'483'647, 2'147'483'647},
                                           AmountCase{2'147'483'648, 2'147'483'648},
                                           AmountCase{3'000'000'000, 3'000'000'000},
                                           AmountCase{4'294'967'296 + 5, 4'294'967'296 + 5},
                                           AmountCase{std::numeric_limits<int64_t>::max(),
                                                      std::numeric_limits<int64_t>::max()},
                                           AmountCase{-1, 0},
                                           AmountCase{std::numeric_limits<int64_t>::min(), 0}),
                         test_names::describedBy([](const AmountCase& c) {
                             return "amount " + std::to_string(c.amount);
                         }));

// Adding to an amount stops at the most the store keeps and at nothing.
TEST(CommanBridgeStoreTest, AddingToAnAmountSaturates) {
    GameTestBed bed;
    auto& bridge = GameApp::current().session().bridge();
    bridge.SetAmountUserDefault("Balance", 2'147'483'000);
    EXPECT_EQ(bridge.AddToAmountUserDefault("Balance", 1000), 2'147'484'000);
    // The sum would overflow a signed 64-bit number, which is undefined in C++, so the limit has
    // to be applied before adding and not checked afterwards.
    bridge.SetAmountUserDefault("Balance", std::numeric_limits<int64_t>::max() - 5);
    EXPECT_EQ(bridge.AddToAmountUserDefault("Balance", 200), std::numeric_limits<int64_t>::max());
    bridge.SetAmountUserDefault("Balance", 100);
    EXPECT_EQ(bridge.AddToAmountUserDefault("Balance", -300), 0);
}

// The value is put into the store directly, past the bridge's own rule for writing. Reading must
// therefore turn a negative amount into 0 as well, and a missing key gives the same 0.
TEST(CommanBridgeStoreTest, StoredNegativeAmountReadsAsZero) {
    GameTestBed bed;
    bed.store().setInt("Balance", -300);
    EXPECT_EQ(GameApp::current().session().bridge().GetAmountUserDefault("Balance"), 0);
    EXPECT_EQ(GameApp::current().session().bridge().GetAmountUserDefault("absent"), 0);
}

} // namespace
