#pragma once
// The round buttons beside the layout: the video offer, CLEAR, DOUBLE, UNDO, SPIN and BACK, by
// their button numbers. CLEAR, DOUBLE and UNDO are dimmed while no chip is on the layout.
#include <array>
#include <cstddef>

#include "engine/scene/geometry.h"

namespace engine {
class Node;
class Sprite;
} // namespace engine

class RoundButtons {
public:
    // Adds the buttons to `gameLayer`, the edit buttons dimmed.
    void build(engine::Node& gameLayer);

    // The button with `number` (see table_layout's kUpperButtons).
    engine::Sprite& button(int number) const {
        return *upperButtons[static_cast<std::size_t>(number)];
    }
    // Button `number` is not bouncing from a tap, so a tap or its key presses it.
    bool isReady(int number) const;
    // Whether button `number` is under the world point and ready.
    bool readyAndHit(int number, engine::Vec2 world) const;
    bool isEnabled(int number) const { return enabled_[static_cast<std::size_t>(number)]; }
    // Button `number` can be pressed or not; dimmed while it cannot.
    void setEnabled(int number, bool enabled);
    void setEditButtonsEnabled(bool enabled);

private:
    std::array<engine::Sprite*, 8> upperButtons{}; // by button number 1-7 (6 unused)
    std::array<bool, 8> enabled_{true, true, true, true, true, true, true, true};
};
