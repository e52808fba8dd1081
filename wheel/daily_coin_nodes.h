#pragma once
// Small node makers for the daily wheel's screen: everything is placed at design points and its
// buttons show their image at opacity 240, pressed at 150.
#include <memory>
#include <string>

#include "engine/scene/geometry.h"
#include "engine/scene/menu_item.h"

namespace engine {
class Label;
class Layer;
class Sprite;
} // namespace engine

namespace game::daily_wheel::nodes {

// A layer that puts the design centred in the extended view.
std::unique_ptr<engine::Layer> designLayer();
std::unique_ptr<engine::Sprite> spriteAt(const std::string& image, engine::Vec2 design);
// A sprite showing `first` and `second` in turn, each for `seconds`, forever.
std::unique_ptr<engine::Sprite> blinkingSpriteAt(const std::string& first,
                                                 const std::string& second, engine::Vec2 design,
                                                 float seconds);
std::unique_ptr<engine::MenuItem> buttonAt(const std::string& image, engine::Vec2 design, int tag,
                                           engine::MenuItem::Callback onTap);
// A label in the game's font, white, centred.
std::unique_ptr<engine::Label> labelAt(const std::string& text, float fontSize,
                                       engine::Vec2 position);

} // namespace game::daily_wheel::nodes
