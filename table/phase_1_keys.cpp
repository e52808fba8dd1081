// Keyboard play at the table: the arrows move a focus over the layout's spots (the numbers the
// focused spot covers light up as under a dragged chip), 1-5 choose a chip, Enter places it on
// the focused spot by the rules of a tap, U, C and D are UNDO, CLEAR (or REBET) and DOUBLE, and
// Space is SPIN. The keys reach the table when a touch would: not during the round, a popup or a
// touch lock.
#include <nlohmann/json.hpp>

#include "engine/scene/input_dispatcher.h"
#include "engine/scene/sprite.h"
#include "layout/table_layout.h"
#include "rewards/popup_close_point.h"
#include "table/bet_spots_data.h"
#include "table/phase_1.h"

using namespace table_layout;

namespace {

std::optional<SpotFocus::Direction> directionOf(engine::Key key) {
    switch (key) {
    case engine::Key::Up:
        return SpotFocus::Direction::Up;
    case engine::Key::Down:
        return SpotFocus::Direction::Down;
    case engine::Key::Left:
        return SpotFocus::Direction::Left;
    case engine::Key::Right:
        return SpotFocus::Direction::Right;
    default:
        return std::nullopt;
    }
}

// A box in design units on the game layer, in the layer's own units.
engine::Rect onTheGameLayer(engine::Rect design) {
    const engine::Vec2 from = at(design.minX(), design.minY());
    const engine::Vec2 to = at(design.maxX(), design.maxY());
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

} // namespace

void Phase_1::onPlayKey(engine::Key key) {
    if (key == engine::Key::Enter) {
        // An offer popup over the table takes Enter as a tap on its close button.
        if (const auto close = openPopupClosePoint(*this); close && touchListener->isEnabled()) {
            onTouchesBegan({engine::Touch{0, *close, *close, *close}});
            return;
        }
    }
    if (!keysReachTheTable()) {
        return;
    }
    if (const auto direction = directionOf(key)) {
        moveKeyFocus(*direction);
    } else if (const int position = engine::digitOf(key); position != 0) {
        chooseChip(position);
    } else if (key == engine::Key::Enter) {
        placeChipOnKeyFocus();
    } else if (key == engine::Key::U) {
        pressButtonByKey(kUndoButton);
    } else if (key == engine::Key::C) {
        pressButtonByKey(kClearButton);
    } else if (key == engine::Key::D) {
        pressButtonByKey(kDoubleButton);
    } else if (key == engine::Key::Space) {
        pressButtonByKey(kSpinButton);
    }
}

bool Phase_1::keysReachTheTable() const {
    return canAct() && !rewardFlow.isRewardPopupOpen() && rewardFlow.loadingPanel() == nullptr &&
           !openPopupClosePoint(*this);
}

// The first arrow shows the focus where it is; the next ones move it.
void Phase_1::moveKeyFocus(SpotFocus::Direction direction) {
    if (focusFrame_.isShown()) {
        spotFocus_.move(direction);
    }
    showKeyFocus();
}

void Phase_1::showKeyFocus() {
    const int spot = spotFocus_.spot();
    focusFrame_.show(onTheGameLayer(SpotFocus::frameBox(spot)));
    hide_shadow_images();
    highlights_.show(layout_.highlightSet(spot));
}

void Phase_1::hideKeyFocus() {
    if (focusFrame_.isShown()) {
        focusFrame_.hide();
        hide_shadow_images();
    }
}

// Enter does what a tap on the focused spot does: with a chip chosen it is placed there (or
// refused) by the same rules, without one the chip panel opens. A chip never goes where the
// player cannot see the focus: while it is hidden, Enter shows it.
void Phase_1::placeChipOnKeyFocus() {
    const int spot = spotFocus_.spot();
    if (chips_.selectedChip() < 1) {
        if (!chips_.isOpen()) {
            toggleChipPanel();
        }
        return;
    }
    if (!focusFrame_.isShown()) {
        showKeyFocus();
        return;
    }
    const auto point = game::bet_spots::spotPoint(spot);
    startDrag(at(static_cast<float>(point.x), static_cast<float>(point.y)));
    dropOn(spot);
    showKeyFocus();
}

// A round button pressed by its key, when a tap on it would press it.
void Phase_1::pressButtonByKey(int number) {
    if (buttons_.isReady(number)) {
        pressUpperButton(number);
    }
}

void Phase_1::describeKeyFocus(nlohmann::json& out) const {
    const int spot = spotFocus_.spot();
    out["keyFocus"] = {{"shown", focusFrame_.isShown()},
                       {"spot", spot},
                       {"covers", layout_.coverage(spot)},
                       {"cell", {spotFocus_.column(), spotFocus_.row()}}};
}
