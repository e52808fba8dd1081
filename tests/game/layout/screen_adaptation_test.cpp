/*
 * Checks how a window size is turned into the layout numbers the game draws with, first as plain
 * calculations and then through a launched application. The adaptScreen cases compare each
 * returned field with values worked out by hand for portrait, tablet, landscape and square
 * windows. The adaptScreenToFit tests show that it shows the whole design once the window is at
 * least as wide as tall, and otherwise agrees with adaptScreen. The launch tests read the global
 * variables and the engine's view after launch(), so they cover the step from the calculated
 * values to the state that screens share.
 */
#include "layout/screen_adaptation.h"

#include <gtest/gtest.h>

#include "engine/scene/view.h"
#include "tests/support/game_test_bed.h"

namespace {

using engine::ResolutionPolicy;

// One window and the values expected for it. The sizes screen and view are in design units, window
// is in pixels, and layerX and layerY are half of what the view has beyond the 640 x 1136 design.
struct AdaptationCase {
    const char* device;
    engine::Size window;
    engine::Size screen;
    engine::Size view;
    ResolutionPolicy policy;
    float layerX;
    float layerY;
    float backgroundScale;
    float longDeviceShift;
    float checkPosY;
};

class ScreenAdaptationTest : public ::testing::TestWithParam<AdaptationCase> {};

// Sizes that come from the window or from constants are compared exactly. Those that come from a
// division get a tolerance, because the table holds rounded decimals such as 1386.667.
TEST_P(ScreenAdaptationTest, FitsTheDesignToTheWindow) {
    const AdaptationCase& c = GetParam();
    const ScreenAdaptation a = adaptScreen(c.window);
    EXPECT_EQ(a.curscreenSize, c.window);
    EXPECT_EQ(a.screenSize, c.screen);
    EXPECT_NEAR(a.viewResolutionSize.width, c.view.width, 0.01);
    EXPECT_NEAR(a.viewResolutionSize.height, c.view.height, 0.01);
    EXPECT_EQ(a.policy, c.policy);
    EXPECT_NEAR(a.gameLayerPositionX, c.layerX, 0.01);
    EXPECT_NEAR(a.gameLayerPositionY, c.layerY, 0.01);
    EXPECT_NEAR(a.backgroundScale, c.backgroundScale, 0.0001);
    // Exact comparison works here because the expected shift is either 0 or 35 in the table, with
    // nothing in between.
    EXPECT_EQ(a.longdeviceScaleYDiff, c.longDeviceShift);
    EXPECT_NEAR(a.checkPosY, c.checkPosY, 0.0001);
}

// The window's proportion picks the policy. 1080 x 2340 is taller than the design, so the width is
// fixed: the scale is 1080 / 640 = 1.6875, the view is 2340 / 1.6875 = 1386.667 high, the layer
// moves up by (1386.667 - 1136) / 2 = 125.333 and the background grows by 1386.667 / 1136 =
// 1.2207. 1536 x 2048 is wider than the design, so the height is fixed: the view is 852 wide, the
// layer moves by (852 - 640) / 2 = 106 and the background grows by 852 / 640 = 1.33125.
INSTANTIATE_TEST_SUITE_P(
    Devices, ScreenAdaptationTest,
    ::testing::Values(
        AdaptationCase{"tall phone",
                       {1080, 2340},
                       {640, 1136},
                       {640, 1386.667f},
                       ResolutionPolicy::FixedWidth,
                       0,
                       125.333f,
                       1.2207f,
                       35,
                       1},
        AdaptationCase{"tablet",
                       {1536, 2048},
                       {640, 1136},
                       {852, 1136},
                       ResolutionPolicy::FixedHeight,
                       106,
                       0,
                       1.33125f,
                       0,
                       1},
        AdaptationCase{"design size",
                       {640, 1136},
                       {640, 1136},
                       {640, 1136},
                       ResolutionPolicy::FixedWidth,
                       0,
                       0,
                       1,
                       0,
                       1},
        AdaptationCase{"design aspect",
                       {1280, 2272},
                       {640, 1136},
                       {640, 1136},
                       ResolutionPolicy::FixedWidth,
                       0,
                       0,
                       1,
                       0,
                       1},
        // Only a little taller than the design: no shift of the top items.
        AdaptationCase{"slightly tall",
                       {640, 1160},
                       {640, 1136},
                       {640, 1160},
                       ResolutionPolicy::FixedWidth,
                       0,
                       12,
                       1160.0f / 1136,
                       0,
                       1},
        // Landscape: the same formulas on the swapped screen size, and no 35-unit rule.
        AdaptationCase{"landscape phone",
                       {2340, 1080},
                       {1136, 640},
                       {2461.333f, 1136},
                       ResolutionPolicy::FixedHeight,
                       910.667f,
                       0,
                       3.845833f,
                       0,
                       640.0f / 1136},
        AdaptationCase{"square",
                       {1000, 1000},
                       {1136, 640},
                       {1136, 1136},
                       ResolutionPolicy::FixedHeight,
                       248,
                       0,
                       1.775f,
                       0,
                       640.0f / 1136}),
    [](const auto& info) {
        // GoogleTest does not accept spaces in the name of a parameterized test, so "tall phone"
        // is registered as "tall_phone". The names must also differ from each other, so a new case
        // needs its own device text.
        std::string name = info.param.device;
        for (char& c : name) {
            if (c == ' ') {
                c = '_';
            }
        }
        return name;
    });

// A zero width or height would otherwise end up as a divisor. The result reports the design size
// even as the current window size, and the background keeps scale 1.
TEST(ScreenAdaptationTest, WindowWithoutAreaIsLaidOutAsDesigned) {
    const ScreenAdaptation a = adaptScreen({0, 0});
    EXPECT_EQ(a.curscreenSize, (engine::Size{640, 1136}));
    EXPECT_EQ(a.viewResolutionSize, (engine::Size{640, 1136}));
    EXPECT_EQ(a.backgroundScale, 1);
}

// The same 1080 x 2340 window as the "tall phone" case, this time read from the globals that
// launch() fills in.
TEST(ScreenAdaptationLaunchTest, PublishesTheGlobalsAndSetsTheViewPolicy) {
    testbed::GameTestBed bed({1080, 2340});
    bed.app().launch();
    EXPECT_EQ(CurscreenSize, (engine::Size{1080, 2340}));
    EXPECT_EQ(screenSize, (engine::Size{640, 1136}));
    EXPECT_NEAR(ViewResolutionSize.height, 1386.667f, 0.01);
    EXPECT_NEAR(GameLayerPositionY, 125.333f, 0.01);
    EXPECT_EQ(GameLayerPositionX, 0);
    EXPECT_EQ(LongdeviceScaleYDiff, 35);
    EXPECT_EQ(Check_Pos_Y, 1);
    auto& view = bed.engine().view();
    // The design resolution stays 640 x 1136 on a tall window; the extra height comes from the
    // policy and appears only in the visible size.
    EXPECT_EQ(view.designResolution(), (engine::Size{640, 1136}));
    EXPECT_EQ(view.policy(), ResolutionPolicy::FixedWidth);
    // The view works out its visible size itself, so this catches a published global that no
    // longer matches what the engine shows.
    EXPECT_NEAR(view.visibleSize().height, ViewResolutionSize.height, 0.01);
}

// The other branch of the policy choice: the horizontal offset is now the one in use, and the
// vertical one has to be 0.
TEST(ScreenAdaptationLaunchTest, TabletLaunchUsesTheFixedHeightPolicy) {
    testbed::GameTestBed bed({1536, 2048});
    bed.app().launch();
    EXPECT_EQ(GameLayerPositionX, 106);
    EXPECT_EQ(GameLayerPositionY, 0);
    EXPECT_EQ(LongdeviceScaleYDiff, 0);
    EXPECT_EQ(bed.engine().view().policy(), ResolutionPolicy::FixedHeight);
    EXPECT_NEAR(bed.engine().view().visibleSize().width, 852, 0.01);
}

} // namespace

namespace {

// Where the landscape adaptation would crop the portrait screens, the game lays out the whole
// design as on a 640 x 1136 screen and shows it between bands.
TEST(ScreenAdaptationToFitTest, AWindowAsWideAsItIsTallShowsTheWholeDesign) {
    // 1000 x 1000 is the border case: equal sides already count as wide. The expected values do
    // not depend on the window, apart from curscreenSize, which still reports the real one.
    for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{640, 568},
                                      engine::Size{2340, 1080}, engine::Size{1000, 1000}}) {
        SCOPED_TRACE(testing::Message() << window.width << "x" << window.height);
        const ScreenAdaptation a = adaptScreenToFit(window);
        EXPECT_EQ(a.curscreenSize, window);
        EXPECT_EQ(a.screenSize, designResolutionSize);
        EXPECT_EQ(a.viewResolutionSize, designResolutionSize);
        EXPECT_EQ(a.policy, ResolutionPolicy::ShowAll);
        EXPECT_EQ(a.gameLayerPositionX, 0);
        EXPECT_EQ(a.gameLayerPositionY, 0);
        EXPECT_EQ(a.backgroundScale, 1);
        EXPECT_EQ(a.longdeviceScaleYDiff, 0);
        EXPECT_EQ(a.checkPosY, 1);
    }
}

// 1000 x 1001 is the other side of that border, a single unit taller than wide, and must still get
// the cropping-free portrait result of adaptScreen. Exact equality is fair because both results
// should come from the same arithmetic.
TEST(ScreenAdaptationToFitTest, APortraitWindowKeepsItsAdaptation) {
    for (const engine::Size window : {engine::Size{1080, 2340}, engine::Size{1536, 2048},
                                      engine::Size{640, 1136}, engine::Size{1000, 1001}}) {
        SCOPED_TRACE(testing::Message() << window.width << "x" << window.height);
        const ScreenAdaptation fit = adaptScreenToFit(window), plain = adaptScreen(window);
        EXPECT_EQ(fit.viewResolutionSize, plain.viewResolutionSize);
        EXPECT_EQ(fit.policy, plain.policy);
        EXPECT_EQ(fit.gameLayerPositionX, plain.gameLayerPositionX);
        EXPECT_EQ(fit.gameLayerPositionY, plain.gameLayerPositionY);
        EXPECT_EQ(fit.backgroundScale, plain.backgroundScale);
    }
}

// Launch has to use the fitting variant: for this window adaptScreen alone gives FixedHeight and a
// view 2461.333 wide.
TEST(ScreenAdaptationLaunchTest, ALandscapeLaunchFitsTheDesignInTheView) {
    testbed::GameTestBed bed({2340, 1080});
    bed.app().launch();
    EXPECT_EQ(CurscreenSize, (engine::Size{2340, 1080}));
    EXPECT_EQ(screenSize, designResolutionSize);
    EXPECT_EQ(Check_Pos_Y, 1);
    const auto& view = bed.engine().view();
    EXPECT_EQ(view.policy(), ResolutionPolicy::ShowAll);
    EXPECT_EQ(view.visibleSize(), designResolutionSize);
    // ShowAll takes the smaller of the two scales, here 1080 / 1136 = 0.951 against 2340 / 640 =
    // 3.656. The design therefore fills the height, is about 608 pixels wide and leaves the bands
    // at the left and right.
    EXPECT_FLOAT_EQ(view.shownArea().height, 1080);
}

} // namespace
