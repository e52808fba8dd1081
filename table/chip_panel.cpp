/*
 * Builds the chip picker in the game layer and keeps the choice made on it. The two hit tests only
 * answer questions; choose, toggle and dropSelection change the state, and both ways of shutting
 * the panel go through close. build has to run before any of them, because it fills the sprite
 * pointers they use.
 */
#include "table/chip_panel.h"

#include <algorithm>

#include "effects/helper_class.h"
#include "engine/scene/actions.h"
#include "engine/scene/animation.h"
#include "engine/scene/sprite.h"
#include "layout/table_layout.h"
#include "layout/touch_hits.h"
#include "state/table_facts.h"
#include "table/chip_values.h"
#include "table/table_nodes.h"

using engine::Vec2;
using namespace table_layout;
using table_nodes::addSprite;

namespace {

constexpr float kOpenCloseSeconds = 0.5f;

} // namespace

void ChipPanel::build(engine::Node& gameLayer, int whichTable) {
    whichTable_ = whichTable;
    chipPanel = addSprite(gameLayer, "Chips_Popup_Back.png",
                          at(kChipPanelPosition.x, kChipPanelPosition.y));
    chipPanel->setAnchorPoint({0.05f, 0});
    chipPanel->setScale(0);
    auto* glow = addSprite(*chipPanel, "Chips_Popup_Ani_1.png", kChipPanelGlowPosition);
    table_nodes::animateForever(*glow, "Chips_Popup_Ani_%d.png", 11, 0.2f);

    // The lower bound of 1 keeps the image numbers valid. With a first chip of 3, the five buttons
    // show Coin_main_3 to Coin_main_7.
    firstChip_ = std::max(1, firstChipIndex(whichTable_));
    chipPanelToggle =
        addSprite(gameLayer, "Coin_main_BG.png", at(kChipTogglePosition.x, kChipTogglePosition.y));
    currentChipSprite = addSprite(gameLayer, engine::numberedName("Coin_main_%d.png", firstChip_),
                                  at(kChipTogglePosition.x, kChipTogglePosition.y));
    currentChipSprite->setVisible(false); // no chip chosen yet
    for (std::size_t i = 0; i < chipButtons.size(); ++i) {
        auto* chip = addSprite(
            *chipPanel, engine::numberedName("Coin_main_%d.png", firstChip_ + static_cast<int>(i)),
            kChipButtonPositions[i]);
        chip->setScale(0.8f);
        chipButtons[i] = chip;
    }
}

bool ChipPanel::toggleHit(Vec2 world) const {
    return hitsWorldPoint(chipPanelToggle, world);
}

// The range is checked before the cast, so a negative index gives false instead of wrapping to a
// huge array index.
bool ChipPanel::buttonHit(int index, Vec2 world) const {
    return index >= 0 && index < kButtonCount &&
           hitsWorldPoint(chipButtons[static_cast<std::size_t>(index)], world);
}

// position must be 1-5, since position - 1 indexes the buttons unchecked.
void ChipPanel::choose(int position) {
    engine::Sprite* button = chipButtons[static_cast<std::size_t>(position - 1)];
    button->stopAllActions();
    currentChipSprite->setTexture(button->image());
    currentChipSprite->setVisible(true);
    helper_class::Tap_sound();
    // All buttons are reset first, so only the new one ends up with the kChosenChip opacity.
    setButtonsOpacity(kEnabled);
    chipButtonPosition_ = position;
    const int offset = chipOffset(whichTable_);
    // With an offset of 3, position 2 selects denomination 5, worth 500. A negative offset leaves
    // the earlier selection in place.
    if (offset >= 0) {
        selectedChip_ = position + offset;
    }
    button->setOpacity(kChosenChip);
    close();
}

// chipButtonPosition_ and the button's opacity stay as they were.
void ChipPanel::dropSelection() {
    selectedChip_ = 0;
    currentChipSprite->setVisible(false);
}

void ChipPanel::toggle() {
    helper_class::Tap_sound();
    if (!open_) {
        // Stops a scaling still under way, which would otherwise run alongside the new one after a
        // quick second tap.
        chipPanel->stopAllActions();
        chipPanel->runAction(engine::easeBackInOut(engine::scaleTo(kOpenCloseSeconds, 1)));
        open_ = true;
        chipPanelToggle->setOpacity(kPanelOpen);
    } else {
        close();
    }
}

void ChipPanel::close() {
    chipPanel->stopAllActions();
    chipPanel->runAction(engine::easeBackInOut(engine::scaleTo(kOpenCloseSeconds, 0)));
    open_ = false;
    chipPanelToggle->setOpacity(kEnabled);
}

void ChipPanel::setButtonsOpacity(uint8_t opacity) {
    for (engine::Sprite* chip : chipButtons) {
        chip->setOpacity(opacity);
    }
}
