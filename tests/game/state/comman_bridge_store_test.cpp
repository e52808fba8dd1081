#include <gtest/gtest.h>

#include <limits>

#include "app/game_app.h"
#include "state/comman_bridge.h"
#include "tests/support/case_names.h"
#include "tests/support/game_test_bed.h"

namespace {

using testbed::GameTestBed;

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
    EXPECT_EQ(bed.store().getInt("Balance"), 1234);
}

struct AmountCase {
    int64_t amount;
    int32_t stored;
};

class AmountTest : public ::testing::TestWithParam<AmountCase> {};

// The store holds 32-bit integers: an amount beyond them is kept at the largest one rather than
// cut to its low bits (3,000,000,000 would read back as a negative balance).
TEST_P(AmountTest, StoresTheAmountClampedToTheStorableRange) {
    GameTestBed bed;
    auto& bridge = GameApp::current().session().bridge();
    bridge.SetAmountUserDefault("Balance", GetParam().amount);
    EXPECT_EQ(bed.store().getInt("Balance"), GetParam().stored);
    EXPECT_EQ(bridge.GetAmountUserDefault("Balance"), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, AmountTest,
    ::testing::Values(AmountCase{0, 0}, AmountCase{2000, 2000},
                      AmountCase{2'147'483'647, 2'147'483'647},
                      AmountCase{2'147'483'648, 2'147'483'647},
                      AmountCase{3'000'000'000, 2'147'483'647},
                      AmountCase{4'294'967'296 + 5, 2'147'483'647},
                      AmountCase{std::numeric_limits<int64_t>::max(), 2'147'483'647},
                      AmountCase{-1, 0}, AmountCase{std::numeric_limits<int64_t>::min(), 0}),
    test_names::describedBy([](const AmountCase& c) {
        return "amount " + std::to_string(c.amount);
    }));

TEST(CommanBridgeStoreTest, StoredNegativeAmountReadsAsZero) {
    GameTestBed bed;
    bed.store().setInt("Balance", -300);
    EXPECT_EQ(GameApp::current().session().bridge().GetAmountUserDefault("Balance"), 0);
    EXPECT_EQ(GameApp::current().session().bridge().GetAmountUserDefault("absent"), 0);
}

} // namespace
