#pragma once
// The chip panel: the toggle showing the chip in use, and the panel that opens from it with the
// table's five chip buttons. It keeps which chip is chosen; the toggle shows that chip, or none
// while none is chosen, so that it always shows what a tap on the layout places.
#include <array>
#include <cstdint>

#include "engine/scene/geometry.h"

namespace engine {
class Node;
class Sprite;
} // namespace engine

class ChipPanel {
public:
    static constexpr int kButtonCount = 5;

    // Adds the panel, the toggle and the chip in use to `gameLayer`, for table `whichTable`.
    void build(engine::Node& gameLayer, int whichTable);

    bool toggleHit(engine::Vec2 world) const;
    // Whether chip button `index` (0-4) is under the world point.
    bool buttonHit(int index, engine::Vec2 world) const;

    // The button at `position` (1-5) is chosen: the toggle shows it, the panel closes.
    void choose(int position);
    // Opens the panel when it is closed, closes it when it is open.
    void toggle();
    void setButtonsOpacity(uint8_t opacity);

    bool isOpen() const { return open_; }

    // The denomination index (1-12) of the chosen chip, 0 when none is in hand.
    int selectedChip() const { return selectedChip_; }
    // No chip is chosen any more: the toggle shows none, since a tap would place none.
    void dropSelection();
    // The position (1-5) of the button last chosen, 0 before the first.
    int chipButtonPosition() const { return chipButtonPosition_; }

    const engine::Sprite* panel() const { return chipPanel; }
    const engine::Sprite* button(int index) const {
        return chipButtons[static_cast<std::size_t>(index)];
    }
    const engine::Sprite* chipInUse() const { return currentChipSprite; }

private:
    void close();

    // Owned by the tree.
    engine::Sprite* chipPanel = nullptr;
    engine::Sprite* chipPanelToggle = nullptr;
    engine::Sprite* currentChipSprite = nullptr;
    std::array<engine::Sprite*, kButtonCount> chipButtons{};

    bool open_ = false; // shown on the toggle
    int whichTable_ = 1;
    int firstChip_ = 1;
    int selectedChip_ = 0;
    int chipButtonPosition_ = 0;
};
