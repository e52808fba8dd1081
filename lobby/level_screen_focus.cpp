/*
 * Keeps an index into a fixed list of buttons and moves it to the next one that the caller's test
 * accepts, with the frame following. The nodes are borrowed, so they must outlive the focus.
 */
#include "lobby/level_screen_focus.h"

#include <nlohmann/json.hpp>

#include "engine/scene/node.h"

namespace {

constexpr float kMargin = 6; // the frame stands clear of the button's art

engine::Rect around(engine::Rect box) {
    // A box 100 wide at x 50 becomes one 112 wide at x 44.
    return {box.minX() - kMargin, box.minY() - kMargin, box.size.width + 2 * kMargin,
            box.size.height + 2 * kMargin};
}

} // namespace

void LobbyKeyFocus::build(engine::Node& screen, int z, std::vector<Button> order) {
    frame_.build(screen, z);
    buttons_ = std::move(order);
}

bool LobbyKeyFocus::next(const Pressable& pressable) {
    const std::size_t count = buttons_.size();
    const std::size_t start = index_ ? *index_ + 1 : 0;
    // With 9 buttons and the last focused, start is 9 and the first candidate 9 % 9 = 0. The
    // focused button is tried last, so it keeps the focus when no other is pressable. An empty
    // list skips the loop, and with it the division by zero.
    for (std::size_t step = 0; step < count; ++step) {
        const std::size_t candidate = (start + step) % count;
        if (pressable(buttons_[candidate])) {
            index_ = candidate;
            frame_.show(around(uprightBox(*buttons_[candidate].node)));
            return true;
        }
    }
    hide();
    return false;
}

void LobbyKeyFocus::hide() {
    index_.reset();
    frame_.hide();
}

const LobbyKeyFocus::Button* LobbyKeyFocus::focused() const {
    return index_ ? &buttons_[*index_] : nullptr;
}

void LobbyKeyFocus::describe(nlohmann::json& out) const {
    const Button* button = focused();
    out["keyFocus"] = {{"shown", button != nullptr},
                       {"button", button != nullptr ? std::string(button->name) : ""}};
}
