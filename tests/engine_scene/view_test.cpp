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
