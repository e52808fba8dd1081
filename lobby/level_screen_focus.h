#pragma once
// The keyboard's focus on the lobby: Tab moves it along the lobby's buttons in a fixed order
// (PLAY first, then the carousel's arrows, the daily wheel, the videos and the top row), skipping
// a button a tap would not press now; a frame round the focused button shows it.
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "layout/focus_frame.h"

namespace engine {
class Node;
} // namespace engine

class LobbyKeyFocus {
public:
    struct Button {
        std::string_view name; // as the dump shows it
        const engine::Node* node;
    };
    using Pressable = std::function<bool(const Button&)>;

    // Adds the hidden frame to `screen`, the buttons' parent, in the order Tab follows.
    void build(engine::Node& screen, int z, std::vector<Button> order);

    // Focuses the button after the focused one (the first when none is) that `pressable` lets
    // be pressed, wrapping round; false, and nothing focused, when none can be.
    bool next(const Pressable& pressable);
    void hide();
    // The focused button; null while the focus is hidden.
    const Button* focused() const;

    // "keyFocus": {"shown", "button"}.
    void describe(nlohmann::json& out) const;

private:
    FocusFrame frame_;
    std::vector<Button> buttons_;
    std::optional<std::size_t> index_;
};
