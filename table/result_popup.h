#pragma once
// The round's result popup over the layout: "You Win" with sparkles or "You Lost", the round's
// bet and win. It springs up, stays two seconds and goes; a new round's popup replaces it.
#include <cstdint>

namespace engine {
class Node;
class Sprite;
} // namespace engine

class ResultPopup {
public:
    enum class Outcome { Untitled = 0, Won = 1, Lost = 2 };

    // Replaces the popup on `gameLayer` with one for this round.
    void show(engine::Node& gameLayer, Outcome outcome, uint64_t bet, uint64_t win);

    // The popup last shown, or null before the first.
    const engine::Sprite* popup() const { return resultPopup; }

private:
    engine::Sprite* resultPopup = nullptr; // owned by the tree
};
