// The round buttons on their own: which are dimmed while nothing is bet, and that a button
// bouncing from a tap takes no second tap.
#include <gtest/gtest.h>

#include "engine/scene/actions.h"
#include "engine/scene/sprite.h"
#include "layout/table_layout.h"
#include "table/round_buttons.h"
#include "tests/support/widget_bed.h"

namespace {

using namespace table_layout;
using widget_tests::WidgetBed;

// These three act on chips already placed, so they are the ones that dim when the layout is empty.
bool isEditButton(int number) {
    return number == kClearButton || number == kDoubleButton || number == kUndoButton;
}

TEST(RoundButtonsTest, OnlyTheEditButtonsFollowWhetherChipsAreOnTheLayout) {
    WidgetBed bed;
    RoundButtons buttons;
    buttons.build(bed.gameLayer());
    // The second false matters: it shows that the buttons dim again after having been enabled, not
    // just from their state after build.
    for (bool enabled : {false, true, false}) {
        if (enabled) {
            buttons.setEditButtonsEnabled(true);
        } else {
            buttons.setEditButtonsEnabled(false);
        }
        for (const UpperButton& button : kUpperButtons) {
            SCOPED_TRACE(button.number);
            // A button outside the edit group must stay enabled in all three passes. The logical
            // state and the opacity are both checked, since a button could look dimmed and still
            // take taps.
            const bool expected = !isEditButton(button.number) || enabled;
            EXPECT_EQ(buttons.isEnabled(button.number), expected);
            EXPECT_EQ(buttons.button(button.number).opacity(), expected ? kEnabled : kDimmed);
        }
    }
}

// Whether a button can be pressed is the buttons' own fact: a look laid over it (a fade, an
// effect) changes what it shows, not what it does.
TEST(RoundButtonsTest, ALookChangedFromOutsideLeavesWhatAButtonDoes) {
    WidgetBed bed;
    RoundButtons buttons;
    buttons.build(bed.gameLayer());
    buttons.setEditButtonsEnabled(true);
    buttons.button(kUndoButton).setOpacity(kDimmed);
    buttons.button(kSpinButton).setOpacity(100);
    EXPECT_TRUE(buttons.isEnabled(kUndoButton));
    EXPECT_TRUE(buttons.isEnabled(kSpinButton));

    buttons.setEnabled(kClearButton, false);
    buttons.button(kClearButton).setOpacity(kEnabled);
    EXPECT_FALSE(buttons.isEnabled(kClearButton));
    buttons.setEnabled(kClearButton, true);
    EXPECT_EQ(buttons.button(kClearButton).opacity(), kEnabled);
}

TEST(RoundButtonsTest, AButtonIsHitAtItsPlaceAndNotWhileItBounces) {
    WidgetBed bed;
    RoundButtons buttons;
    buttons.build(bed.gameLayer());
    for (const UpperButton& button : kUpperButtons) {
        SCOPED_TRACE(button.number);
        const engine::Vec2 place = at(button.position.x, button.position.y);
        EXPECT_TRUE(buttons.readyAndHit(button.number, place));
        // A point 60 above the button's place must already miss, which bounds how far the touch
        // area may reach upwards.
        EXPECT_FALSE(buttons.readyAndHit(button.number, place + engine::Vec2{0, 60}));

        // A plain delay stands in for the bounce. It neither moves nor scales the button, so the
        // point is still over it and only the running action can refuse the tap.
        buttons.button(button.number).runAction(engine::delay(0.2f));
        EXPECT_FALSE(buttons.readyAndHit(button.number, place));
        // The wait outlasts the 0.2 s delay, so the action has ended and the same point is a hit
        // again.
        bed.seconds(0.3f);
        EXPECT_TRUE(buttons.readyAndHit(button.number, place));
    }
}

} // namespace
