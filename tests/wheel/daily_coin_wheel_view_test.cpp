// The daily wheel's view on its own: hidden until shown, the buttons a spin hides, and its
// buttons' tags.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"
#include "tests/support/widget_bed.h"
#include "wheel/daily_coin_wheel_view.h"
#include "wheel/daily_wheel_prizes_data.h"

namespace {

using widget_tests::WidgetBed;

// Unlike each other, so the tags collected in `tapped` tell which button was pressed.
constexpr int kSpinTag = 101;
constexpr int kCloseTag = 102;

class DailyWheelViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The callback captures `this` and writes to `tapped`, so a button must not be activated
        // once the fixture is gone.
        view.build(bed.gameLayer(), kSpinTag, kCloseTag,
                   [this](engine::MenuItem& item) { tapped.push_back(item.tag()); });
    }

    // Declared ahead of the view, so it is destroyed after it: the view is built into this bed's
    // game layer.
    WidgetBed bed;
    DailyWheelView view;
    std::vector<int> tapped;
};

TEST_F(DailyWheelViewTest, TheWheelStartsHiddenAtItsFirstRestingAngle) {
    EXPECT_FALSE(view.isShown());
    EXPECT_FLOAT_EQ(view.wheel().rotation(),
                    static_cast<float>(game::daily_wheel::kInitialRotationDegrees));
    view.show();
    EXPECT_TRUE(view.isShown());
    view.hide();
    EXPECT_FALSE(view.isShown());
}

TEST_F(DailyWheelViewTest, ASpinHidesTheHomeButtonUntilTheWheelShowsAgain) {
    view.show();
    EXPECT_FLOAT_EQ(view.homeButton().scale(), 1);
    // Hiding works by scale: the home button goes from 1 to 0, and the next `show()` has to bring
    // it back to 1.
    view.hideButtons();
    EXPECT_FLOAT_EQ(view.homeButton().scale(), 0);
    EXPECT_FLOAT_EQ(view.spinButton().scale(), 1) << "the wheel's own button stays";
    view.show();
    EXPECT_FLOAT_EQ(view.homeButton().scale(), 1);
}

TEST_F(DailyWheelViewTest, TheSpinButtonAndTheHomeButtonCarryTheScreensTags) {
    // The accessor gives a const reference, while activating a button changes state, hence the
    // cast.
    const_cast<engine::MenuItem&>(view.spinButton()).activate();
    const_cast<engine::MenuItem&>(view.homeButton()).activate();
    // The order matters as well: the spin button is activated first, so 101 precedes 102.
    EXPECT_EQ(tapped, (std::vector<int>{kSpinTag, kCloseTag}));
    EXPECT_FALSE(view.isSpinHint(view.spinButton()));
}

} // namespace
