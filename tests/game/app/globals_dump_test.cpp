/*
 * Checks how the game's globals are shown and set by name as JSON. describeGlobals() gives a
 * snapshot object, and assignGlobal() writes one value into the running session, or returns false
 * with a reason in its last argument. Both act on the state that a GameTestBed sets up, so a bed
 * must exist first. The ad values can be read and set once session().ads() has been called.
 */
#include "app/game_app.h"
#include "app/globals_dump.h"

#include <gtest/gtest.h>

#include "ads/ad_network.h"
#include "state/game_globals.h"
#include "tests/support/case_names.h"
#include "tests/support/game_test_bed.h"

namespace {

using testbed::GameTestBed;

TEST(GlobalsDumpTest, ShowsTheLaunchValuesInTheirShapes) {
    GameTestBed bed({1080, 2340});
    bed.app().launch();
    const auto globals = describeGlobals();
    EXPECT_EQ(globals["screenSize"], nlohmann::json::parse("[640,1136]"));
    EXPECT_EQ(globals["CurscreenSize"], nlohmann::json::parse("[1080,2340]"));
    // Compared as text because JSON equality treats 640 and 640.0 as the same number, while the
    // dump shows that both are floats. The height is the view scaled to a width of 640: 2340 * 640
    // / 1080 = 1386.6666.
    EXPECT_EQ(globals["ViewResolutionSize"].dump(), "[640.0,1386.6666]");
    EXPECT_EQ(globals["LongdeviceScaleYDiff"], 35.0);
    EXPECT_EQ(globals["isMusicOn"], true);
    EXPECT_EQ(globals["which_phase"], 1);
    EXPECT_EQ(globals["avalableNoOfChanceToViewVideo"], 7);
    EXPECT_EQ(globals["nextSpinTime"], 0);
    EXPECT_EQ(globals["isSpinEnable"], true);
    // Tested with contains() because operator[] on a const JSON object must not be given a missing
    // key.
    EXPECT_FALSE(globals.contains("rewardAdStatus"));
}

TEST(GlobalsDumpTest, ShowsTheAdServiceOnceItExists) {
    GameTestBed bed;
    GameApp::current().session().ads();
    const auto globals = describeGlobals();
    EXPECT_EQ(globals["bannerAdSequence"], nlohmann::json::parse(R"(["ADMOB"])"));
    EXPECT_EQ(globals["AD_SHOW_COUNTER"], 35);
    EXPECT_EQ(globals["rewardAdStatus"], 0);
    EXPECT_EQ(globals["rewardAdSequenceIndex"], 0);
}

TEST(GlobalsDumpTest, AssignsScalarsByName) {
    GameTestBed bed;
    std::string error;
    EXPECT_TRUE(assignGlobal("which_phase", 3, error)) << error;
    EXPECT_EQ(GameApp::current().session().which_phase, 3);
    EXPECT_TRUE(assignGlobal("isSpinEnable", true, error)) << error;
    EXPECT_TRUE(GameApp::current().session().allowances.isSpinEnable);
    EXPECT_TRUE(assignGlobal("BackgroundScale", 2.5, error)) << error;
    EXPECT_EQ(describeGlobals()["BackgroundScale"], 2.5);
    EXPECT_TRUE(assignGlobal("nextSpinTime", 1'700'000'000'000, error)) << error;
    EXPECT_EQ(describeGlobals()["nextSpinTime"], 1'700'000'000'000);
    // Has to come before the next assignment: without the ad service rewardAdStatus is refused, as
    // the last BadAssignment row shows.
    GameApp::current().session().ads();
    EXPECT_TRUE(assignGlobal("rewardAdStatus", -1, error)) << error;
    EXPECT_EQ(GameApp::current().session().ads().rewardAdStatus, -1);
}

struct BadAssignment {
    const char* name;
    // JSON text, parsed in the test, so a string value needs its own quotes inside the literal.
    const char* value;
};

class BadAssignmentTest : public ::testing::TestWithParam<BadAssignment> {};

TEST_P(BadAssignmentTest, IsRefusedWithAReason) {
    GameTestBed bed;
    std::string error;
    EXPECT_FALSE(assignGlobal(GetParam().name, nlohmann::json::parse(GetParam().value), error));
    EXPECT_FALSE(error.empty());
}

// Types must match without conversion: true is no int and 1 is no bool. 3000000000 is above the
// int limit of 2147483647, and 1e300 is a valid double but beyond the range of a float.
INSTANTIATE_TEST_SUITE_P(Values, BadAssignmentTest,
                         ::testing::Values(BadAssignment{"noSuchGlobal", "1"},
                                           BadAssignment{"which_phase", "true"},
                                           BadAssignment{"which_phase", "1.5"},
                                           BadAssignment{"which_phase", "3000000000"},
                                           BadAssignment{"isSpinEnable", "1"},
                                           BadAssignment{"screenSize", "[1,2]"},
                                           BadAssignment{"bannerAdSequence", "\"ADMOB\""},
                                           BadAssignment{"designResolutionSize", "1"},
                                           BadAssignment{"BackgroundScale", "1e300"},
                                           BadAssignment{"rewardAdStatus", "1"}),
                         test_names::describedBy([](const BadAssignment& c) {
                             return std::string(c.name) + " " + c.value;
                         }));

} // namespace
