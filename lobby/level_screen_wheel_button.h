#pragma once
// The lobby's way to the daily wheel: the turning wheel button over its chips, and under it the
// panel that counts down to the next free spin while none is available.
#include <string>

#include "engine/scene/geometry.h"

namespace engine {
class Label;
class Node;
class Sprite;
} // namespace engine

class DailyWheelButton {
public:
    // Adds the button and the hidden countdown panel to `screen`. The button's turn takes three
    // draws from the game's random source.
    void build(engine::Node& screen);

    // Whether the button is under `point`, in the screen's space.
    bool hit(engine::Vec2 point) const;

    void setCountdownShown(bool shown);
    // Shows the panel with the time left.
    void showCountdown(const std::string& timeLeft);

    bool isCountdownShown() const;
    const engine::Sprite& button() const { return *spinWheelButton; }
    const engine::Label& countdown() const { return *spinCountdownLabel; }

private:
    // Owned by the tree.
    engine::Sprite* spinWheelButton = nullptr;
    engine::Sprite* spinPanel = nullptr;
    engine::Label* spinCountdownLabel = nullptr;
};
