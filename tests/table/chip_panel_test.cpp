// The chip panel on its own: each table's five chips, choosing one, and the panel's opening and
// closing.
#include <gtest/gtest.h>

#include "engine/scene/sprite.h"
#include "layout/table_layout.h"
#include "table/chip_panel.h"
#include "tests/support/widget_bed.h"

namespace {

using widget_tests::WidgetBed;

// firstChip is one more than chipOffset in every row, since the first button is position 1. On
// table 3 the offset is 4, so position 1 is denomination 5 and position 5 is denomination 9.
struct TableChips {
    int table;
    int firstChip;  // the denomination on the panel's first button
    int chipOffset; // button position + offset = denomination
};

constexpr TableChips kTables[] = {{1, 1, 0}, {2, 3, 2}, {3, 5, 4}, {4, 8, 7}, {5, 8, 7}};

// The bounding box is in the parent's space, so its centre has to go through the parent to reach
// the world point that a hit test takes. The sprite must already have a parent.
engine::Vec2 centreOf(const engine::Sprite& sprite) {
    const engine::Rect box = sprite.boundingBox();
    return sprite.parent()->convertToWorldSpace(
        {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2});
}

TEST(ChipPanelTest, EachTableOffersItsFiveChipsAndChoosingOneSelectsItsDenomination) {
    for (const TableChips& table : kTables) {
        SCOPED_TRACE(table.table);
        WidgetBed bed;
        ChipPanel chips;
        chips.build(bed.gameLayer(), table.table);
        EXPECT_EQ(chips.chipInUse()->image(),
                  "Coin_main_" + std::to_string(table.firstChip) + ".png");
        for (int i = 0; i < ChipPanel::kButtonCount; ++i) {
            EXPECT_EQ(chips.button(i)->image(),
                      "Coin_main_" + std::to_string(table.firstChip + i) + ".png");
        }
        // Building the panel shows the first chip's picture as the chip in use, yet nothing is
        // selected: 0 stands for no denomination.
        EXPECT_EQ(chips.selectedChip(), 0);

        // Positions count from 1 while button indexes count from 0, hence the position - 1 below.
        // On table 2, position 3 selects denomination 5 and highlights button index 2, and the
        // other buttons go back to the plain opacity.
        for (int position = 1; position <= ChipPanel::kButtonCount; ++position) {
            chips.choose(position);
            EXPECT_EQ(chips.selectedChip(), position + table.chipOffset);
            EXPECT_EQ(chips.chipButtonPosition(), position);
            EXPECT_EQ(chips.chipInUse()->image(), chips.button(position - 1)->image());
            for (int i = 0; i < ChipPanel::kButtonCount; ++i) {
                EXPECT_EQ(chips.button(i)->opacity(),
                          i == position - 1 ? table_layout::kChosenChip : table_layout::kEnabled);
            }
        }
        // Dropping the selection clears the denomination only. The button position stays at the
        // last one chosen, which is where the loop above ended, so the two values must not be read
        // as one.
        chips.dropSelection();
        EXPECT_EQ(chips.selectedChip(), 0);
        EXPECT_EQ(chips.chipButtonPosition(), ChipPanel::kButtonCount);
    }
}

TEST(ChipPanelTest, TheToggleOpensAndClosesThePanelAndOnlyAnOpenPanelsButtonsAreHit) {
    WidgetBed bed;
    ChipPanel chips;
    chips.build(bed.gameLayer(), 1);
    const engine::Vec2 toggle = table_layout::at(66, 227);
    EXPECT_TRUE(chips.toggleHit(toggle));
    EXPECT_FALSE(chips.toggleHit({320, 900}));
    // A closed panel is scaled to 0, not removed, so its scale is what tells open from closed
    // throughout these tests.
    EXPECT_FLOAT_EQ(chips.panel()->scale(), 0);

    chips.toggle();
    // The scale changes over time, so the clock must run past the animation before the final scale
    // is read.
    bed.seconds(0.6f);
    EXPECT_FLOAT_EQ(chips.panel()->scale(), 1);
    for (int i = 0; i < ChipPanel::kButtonCount; ++i) {
        const engine::Vec2 centre = centreOf(*chips.button(i));
        EXPECT_TRUE(chips.buttonHit(i, centre)) << i;
        EXPECT_FALSE(chips.buttonHit(i, {600, 1000})) << i;
    }
    // Taken while the panel is open, so that the very point that was a hit can be tried again once
    // the panel has closed.
    const engine::Vec2 second = centreOf(*chips.button(1));

    chips.toggle();
    bed.seconds(0.6f);
    EXPECT_FLOAT_EQ(chips.panel()->scale(), 0);
    EXPECT_FALSE(chips.buttonHit(1, second));
}

TEST(ChipPanelTest, ChoosingAChipClosesTheOpenPanel) {
    WidgetBed bed;
    ChipPanel chips;
    chips.build(bed.gameLayer(), 3);
    chips.toggle();
    bed.seconds(0.6f);
    // The choice has to close the panel by itself, as no toggle is called between here and the
    // scale check.
    chips.choose(2);
    bed.seconds(0.6f);
    EXPECT_FLOAT_EQ(chips.panel()->scale(), 0);
    // Closed by the choice, the toggle opens it again.
    chips.toggle();
    // This also checks the panel's own idea of being open: had the choice shrunk it but left it
    // marked as open, the toggle would have closed it again and the scale would stay 0.
    bed.seconds(0.6f);
    EXPECT_FLOAT_EQ(chips.panel()->scale(), 1);
}

} // namespace
