#pragma once
// The shadows that light up the numbers a bet spot covers while a chip is dragged over it (and
// the winning number after a win), and the probe under the chip in hand that finds the spot.
#include <array>
#include <vector>

#include "engine/scene/geometry.h"

namespace engine {
class Node;
class Sprite;
} // namespace engine

class SpotHighlights {
public:
    static constexpr int kHighlightCount = 50;

    // Adds the hidden shadows and the hidden probe to `gameLayer`.
    void build(engine::Node& gameLayer);

    // Shows the shadows with these indices (1-50); others are left as they are.
    void show(const std::vector<int>& indices);
    void show(int index);
    void hideAll();
    bool isShown(int index) const;

    void moveProbe(engine::Vec2 inGameLayer);
    void parkProbe();
    // The probe's box in the game layer: what a drop is measured by.
    engine::Rect probeBox() const;

private:
    // Owned by the tree; by highlight index 1-50.
    std::array<engine::Sprite*, kHighlightCount + 1> highlightSprites{};
    engine::Sprite* touchCursor = nullptr;
};
