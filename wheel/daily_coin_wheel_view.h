#pragma once
// The daily wheel itself over its dim: the frame and its lights, the wheel that turns, the
// pointer, the spin button on the wheel with its swinging hint, and the home button.
#include "engine/scene/menu_item.h"

namespace engine {
class ColorLayer;
class Layer;
class Node;
class Sprite;
} // namespace engine

class DailyWheelView {
public:
    // Adds the hidden wheel and its dim to `screen`; its buttons carry these tags and call
    // `onTap`.
    void build(engine::Node& screen, int spinTag, int closeTag,
               const engine::MenuItem::Callback& onTap);

    // Brings the wheel up with its hint and home button.
    void show();
    void hide();
    // A spin runs: the hint and the home button go until the wheel shows again.
    void hideButtons();

    bool isShown() const;
    bool isSpinHint(const engine::MenuItem& item) const { return &item == spinHint; }

    engine::Sprite& wheel() { return *wheelSprite; }
    const engine::Sprite& wheel() const { return *wheelSprite; }
    engine::Sprite& pointer() { return *wheelArrow; }
    const engine::MenuItem& spinButton() const { return *spinButton_; }
    const engine::MenuItem& homeButton() const { return *homeButton_; }

private:
    void addMenu(int spinTag, int closeTag, const engine::MenuItem::Callback& onTap);

    // Owned by the tree.
    engine::Layer* wheelLayer = nullptr;
    engine::ColorLayer* wheelDim = nullptr;
    engine::Sprite* wheelSprite = nullptr;
    engine::Sprite* wheelArrow = nullptr;
    engine::MenuItem* spinButton_ = nullptr;
    engine::MenuItem* spinHint = nullptr;
    engine::MenuItem* homeButton_ = nullptr;
};
