// What the scripted runner's dumps show of the daily wheel.
#include "tests/wheel/wheel_screen_fixture.h"

#include "app/globals_dump.h"
#include "platform/headless/scene_dump.h"
#include "wheel/daily_wheel_prizes_data.h"

namespace wheel_tests {
namespace {

using DailyWheelDump = WheelScreenTest;

// Spins the wheel from a fixed start speed and reads the outcome from the runner's description of
// the screen.
TEST_F(DailyWheelDump, TheScreenShowsItsSpinMembers) {
    openWheel();
    // Set before the tap, so that the spin ends on a known segment and prize.
    nextStartSpeedIs(50);
    tap(320, 525);
    // Long enough for the wheel to have stopped, as the speed of 0 below confirms.
    seconds(5.2);
    const auto screen = runner::describeRunningScreen(bed.engine());
    EXPECT_EQ(screen["name"], "Daily_Coin");
    EXPECT_EQ(screen["stack"].size(), 2u);
    EXPECT_EQ(screen["stack"][1], "Daily_Coin");
    EXPECT_EQ(screen["spinReady"], false);
    EXPECT_EQ(screen["spinSpeed"], 0);
    EXPECT_EQ(screen["spinPrize"], 200);
    EXPECT_EQ(screen["stopSegment"], 13);
    EXPECT_EQ(screen["wheelRotation"], 187.5);
}

TEST_F(DailyWheelDump, TheGlobalsShowThePrizeTable) {
    const auto globals = describeGlobals();
    // Stops the test before the table is read from a missing key.
    ASSERT_TRUE(globals.contains("free_Chip"));
    const auto table = globals["free_Chip"].get<std::vector<int>>();
    const auto& initial = game::daily_wheel::free_Chip;
    EXPECT_EQ(table, std::vector<int>(initial.begin(), initial.end()));
    std::string error;
    // The table is an array, so assigning a single number to it has to be refused.
    EXPECT_FALSE(assignGlobal("free_Chip", 5, error));
}

} // namespace
} // namespace wheel_tests
