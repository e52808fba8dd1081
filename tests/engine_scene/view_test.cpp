// Design resolution and window-to-view conversion.
#include <gtest/gtest.h>

#include "engine/scene/view.h"

using namespace engine;

namespace {

// The width sets the scale, 1080 / 640 = 1.6875 pixels per point, and the height follows: 2340 /
// 1.6875 = 1386.667.
TEST(View, FixedWidthExtendsTheHeight) {
    View view({1080, 2340});
    view.setDesignResolution({640, 1136}, ResolutionPolicy::FixedWidth);
    EXPECT_FLOAT_EQ(view.visibleSize().width, 640);
    EXPECT_NEAR(view.visibleSize().height, 1386.667f, 1e-3);
    EXPECT_FLOAT_EQ(view.pixelsPerPoint(), 1080.0f / 640);
}

// Here the height sets the scale: 2048 / 1136 is about 1.803, and 1536 divided by that gives 852.
TEST(View, FixedHeightExtendsTheWidth) {
    View view({1536, 2048});
    view.setDesignResolution({640, 1136}, ResolutionPolicy::FixedHeight);
    EXPECT_NEAR(view.visibleSize().width, 852.0f, 1e-3);
    EXPECT_FLOAT_EQ(view.visibleSize().height, 1136);
}

// Window y runs down and view y runs up. At 2 pixels per point, (640, 2272) becomes x = 320 and y
// = 1136 - 1136 = 0.
TEST(View, WindowPixelsAreFlippedAndScaled) {
    View view({1280, 2272});
    view.setDesignResolution({640, 1136}, ResolutionPolicy::FixedWidth);
    EXPECT_EQ(view.windowToView({0, 0}), (Vec2{0, 1136}));
    EXPECT_EQ(view.windowToView({640, 2272}), (Vec2{320, 0}));
    EXPECT_EQ(view.viewToWindow({320, 0}), (Vec2{640, 2272}));
    EXPECT_EQ(view.viewToWindow(view.windowToView({17, 99})), (Vec2{17, 99}));
}

} // namespace

namespace {

// A view's mapping, as a renderer and the touches see it.
struct Mapping {
    Size visible;
    float scale;
    Vec2 origin; // where view point (0, 0) lies in the window
    bool banded;
    bool operator==(const Mapping&) const = default;
};

Mapping mappingOf(const View& view) {
    return {view.visibleSize(), view.pixelsPerPoint(), view.viewToWindow({0, 0}), view.hasBands()};
}

TEST(View, ShowAllFitsTheWholeDesignCentredBetweenBands) {
    struct Case {
        Size window;
        PixelArea shown;
    };
    const float wide = 1080.0f / 1136; // scale of a 1080-pixel-high window
    for (const Case& c :
         {Case{{2340, 1080}, {866, 0, 640 * wide, 1080}},
          Case{{1136, 640}, {388, 0, 640 * 640.0f / 1136, 640}},
          Case{{640, 568}, {160, 0, 320, 568}}, Case{{640, 2000}, {0, 432, 640, 1136}}}) {
        SCOPED_TRACE(testing::Message() << c.window.width << "x" << c.window.height);
        View view(c.window);
        view.setDesignResolution({640, 1136}, ResolutionPolicy::ShowAll);
        EXPECT_EQ(view.visibleSize(), (Size{640, 1136}));
        EXPECT_TRUE(view.hasBands());
        const PixelArea shown = view.shownArea();
        EXPECT_FLOAT_EQ(shown.x, c.shown.x);
        EXPECT_FLOAT_EQ(shown.y, c.shown.y);
        EXPECT_NEAR(shown.width, c.shown.width, 1e-3);
        EXPECT_NEAR(shown.height, c.shown.height, 1e-3);
        // The design's corners are the shown area's; touches come back to the points drawn.
        const Vec2 topLeft = view.viewToWindow({0, 1136});
        EXPECT_NEAR(topLeft.x, shown.x, 1e-3);
        EXPECT_NEAR(topLeft.y, shown.y, 1e-3);
        for (const Vec2 point : {Vec2{322, 178}, Vec2{0, 0}, Vec2{640, 1136}}) {
            const Vec2 back = view.windowToView(view.viewToWindow(point));
            EXPECT_NEAR(back.x, point.x, 1e-3);
            EXPECT_NEAR(back.y, point.y, 1e-3);
        }
        // A band lies outside the design.
        const Vec2 inBand = view.windowToView({shown.x / 2, shown.y / 2});
        EXPECT_TRUE(inBand.x < 0 || inBand.y > 1136);
    }
}

// The scenes were laid out for the visible area of 1080 x 2340: a surface of another shape
// shows that whole area between bands, and the shape it was laid out for gets exactly the
// mapping it had, with no band.
TEST(View, ASurfaceOfAnotherShapeShowsTheLaidOutAreaWhole) {
    View view({1080, 2340});
    view.setDesignResolution({640, 1136}, ResolutionPolicy::FixedWidth);
    const Mapping launched = mappingOf(view);

    view.setFrameSize({1080, 1200});
    EXPECT_EQ(view.visibleSize(), launched.visible);
    EXPECT_FLOAT_EQ(view.pixelsPerPoint(), 1200 / launched.visible.height);
    EXPECT_TRUE(view.hasBands());
    const PixelArea shown = view.shownArea();
    EXPECT_FLOAT_EQ(shown.y, 0);
    EXPECT_NEAR(shown.x * 2 + shown.width, 1080, 1);
    const Vec2 top = view.windowToView({540, 0});
    EXPECT_NEAR(top.y, launched.visible.height, 1e-3);

    view.setFrameSize({2340, 1080}); // turned on its side
    EXPECT_EQ(view.visibleSize(), launched.visible);
    EXPECT_FLOAT_EQ(view.shownArea().height, 1080);

    view.setFrameSize({1080, 2340});
    EXPECT_EQ(mappingOf(view), launched);
}

TEST(View, TheSameShapeAtAnotherSizeKeepsThePolicysFit) {
    View view({1080, 2340});
    view.setDesignResolution({640, 1136}, ResolutionPolicy::FixedWidth);
    view.setFrameSize({540, 1170});
    EXPECT_FALSE(view.hasBands());
    EXPECT_FLOAT_EQ(view.pixelsPerPoint(), 540.0f / 640);
    EXPECT_NEAR(view.visibleSize().height, 1386.667f, 1e-3);
}

} // namespace
