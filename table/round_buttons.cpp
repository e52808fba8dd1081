/*
 * Creates the round buttons and answers whether one can be pressed. Sprites and enabled flags sit
 * in arrays indexed by button number, so build() has to run before a button is dimmed or fetched.
 * Being ready and being enabled are separate: readyAndHit() does not look at the enabled flag, so
 * a caller has to check isEnabled() itself.
 */
#include "table/round_buttons.h"

#include "engine/scene/animation.h"
#include "engine/scene/sprite.h"
#include "layout/table_layout.h"
#include "table/table_nodes.h"

using namespace table_layout;

void RoundButtons::build(engine::Node& gameLayer) {
    for (const UpperButton& button : kUpperButtons) {
        auto* sprite = table_nodes::addSprite(
            gameLayer, engine::numberedName("Upper_button_%d.png", button.number),
            at(button.position.x, button.position.y));
        // Numbers absent from kUpperButtons keep a null sprite, which isReady() and readyAndHit()
        // answer with false.
        upperButtons[static_cast<std::size_t>(button.number)] = sprite;
    }
    setEditButtonsEnabled(false);
}

bool RoundButtons::isReady(int number) const {
    const engine::Sprite* sprite = upperButtons[static_cast<std::size_t>(number)];
    // Any action still running on the sprite counts as a bounce.
    return sprite != nullptr && sprite->runningActionCount() == 0;
}

bool RoundButtons::readyAndHit(int number, engine::Vec2 world) const {
    const engine::Sprite* sprite = upperButtons[static_cast<std::size_t>(number)];
    return sprite != nullptr && sprite->containsWorldPoint(world) && isReady(number);
}

void RoundButtons::setEnabled(int number, bool enabled) {
    enabled_[static_cast<std::size_t>(number)] = enabled;
    // The flag and the look change together here. The sprite is used without a null check, so
    // `number` must be a button that was built.
    button(number).setOpacity(button_looks::opacityFor(enabled));
}

void RoundButtons::setEditButtonsEnabled(bool enabled) {
    for (int number : {kClearButton, kDoubleButton, kUndoButton}) {
        setEnabled(number, enabled);
    }
}
