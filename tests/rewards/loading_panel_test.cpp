/*
 * Opens the loading panel on the fixture's screen and checks its layout, its animation and its
 * removal. Time moves only through t.step(), at 60 frames a second, so each animation check
 * depends on the frames stepped before it. The panel is looked up through the screen, which shows
 * whether it is really attached there.
 */
#include "rewards/loading_panel.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/scene/sprite.h"
#include "layout/screen_adaptation.h"
#include "tests/rewards/rewards_fixture.h"

namespace {

using rewards_test::RewardsTest;

TEST_F(RewardsTest, LoadingPanelLayout) {
    LoadingPanel* panel = LoadingPanel::open(*screen, {0, 44});
    EXPECT_EQ(LoadingPanel::find(*screen), panel);
    EXPECT_EQ(screen->childByTag(1234), panel);
    EXPECT_EQ(panel->zOrder(), 5100);
    EXPECT_EQ(panel->position(), (engine::Vec2{0, 44}));

    const auto* backdrop = dynamic_cast<const engine::Sprite*>(panel->children().front().get());
    // The cast gives null for another kind of node, and the checks below dereference it.
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->image(), "BG_BLACK.png");
    EXPECT_FLOAT_EQ(backdrop->scale(), BackgroundScale);
    EXPECT_EQ(panel->plate()->image(), "MN_Loading_bg.png");
    EXPECT_EQ(panel->plate()->position(), (engine::Vec2{320, 568}));
    EXPECT_EQ(panel->spinner()->parent(), panel->plate());
    EXPECT_EQ(panel->spinner()->image(), "MN_Loading_0.png");
    // The spinner is a child of the plate, so their positions are in different spaces; only the
    // world centres can be compared.
    EXPECT_EQ(worldCentre(*panel->spinner()), worldCentre(*panel->plate()));
    // The frames sit below the plate.
    EXPECT_LT(panel->frames()->worldBoundingBox().maxY(),
              panel->plate()->worldBoundingBox().minY());
}

TEST_F(RewardsTest, LoadingPanelSpinsAndCyclesItsFrames) {
    LoadingPanel* panel = LoadingPanel::open(*screen, {0, 0});
    struct Moment {
        int frames; // since the panel opened
        const char* image;
    };
    int stepped = 0;
    // An image lasts 30 frames, and the samples from frame 15 on fall in the middle of that time,
    // where an error of one frame does not matter. Four images take 120 frames, so frame 135 shows
    // what frame 15 did.
    for (const Moment& moment : {Moment{0, "MN_Loading_1.png"},
                                 {15, "MN_Loading_1.png"},
                                 {45, "MN_Loading_2.png"},
                                 {75, "MN_Loading_3.png"},
                                 {105, "MN_Loading_4.png"},
                                 {135, "MN_Loading_1.png"}, // the row starts over
                                 {165, "MN_Loading_2.png"}}) {
        // The moments count from the opening, while step() counts from now.
        t.step(moment.frames - stepped);
        stepped = moment.frames;
        SCOPED_TRACE(moment.frames);
        EXPECT_EQ(panel->frames()->image(), moment.image);
    }
    t.step(15); // 3 s in all: three whole turns
    const float degrees = panel->spinner()->rotation();
    EXPECT_NEAR(std::fmod(degrees, 360.0f), 0.0f, 0.01f);
    // At one turn a second, 15 frames are a quarter turn.
    t.step(15);
    EXPECT_NEAR(std::fmod(panel->spinner()->rotation(), 360.0f), 90.0f, 0.01f);
}

TEST_F(RewardsTest, ClosedLoadingPanelIsGone) {
    LoadingPanel* panel = LoadingPanel::open(*screen, {0, 0});
    t.step(10);
    panel->close();
    // The panel must be out of reach at once, before the next frame.
    EXPECT_EQ(LoadingPanel::find(*screen), nullptr);
    // One more frame runs whatever the closed panel may have left behind in the scene.
    t.step(1);
}

} // namespace
