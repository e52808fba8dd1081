/*
 * Creates the nodes of the daily wheel's screen and hands each one to the caller as a unique_ptr,
 * not yet attached to a parent. Sprites and buttons take design points, which are converted here
 * through designPoint(). Labels take a position that is used as given, so the caller either
 * converts it first or passes coordinates local to the label's parent.
 */
#include "wheel/daily_coin_nodes.h"

#include "engine/scene/actions.h"
#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "layout/daily_wheel_space.h"

namespace game::daily_wheel::nodes {
namespace {

constexpr uint8_t kButtonOpacity = 240;
constexpr uint8_t kPressedButtonOpacity = 150;
const char* const kFont = "ARLRDBD.ttf";

} // namespace

std::unique_ptr<engine::Layer> designLayer() {
    auto layer = std::make_unique<engine::Layer>();
    layer->setPosition(designOrigin());
    return layer;
}

std::unique_ptr<engine::Sprite> spriteAt(const std::string& image, engine::Vec2 design) {
    auto sprite = std::make_unique<engine::Sprite>(image);
    sprite->setPosition(designPoint(design.x, design.y));
    return sprite;
}

std::unique_ptr<engine::Sprite> blinkingSpriteAt(const std::string& first,
                                                 const std::string& second, engine::Vec2 design,
                                                 float seconds) {
    auto sprite = spriteAt(first, design);
    // Both frames make up one pass, so with 0.5 seconds per frame the pair starts over every
    // second.
    sprite->runAction(engine::repeatForever(engine::animate({{first, second}, seconds})));
    return sprite;
}

std::unique_ptr<engine::MenuItem> buttonAt(const std::string& image, engine::Vec2 design, int tag,
                                           engine::MenuItem::Callback onTap) {
    // The same image serves the normal and the pressed state, so the opacity set below is what
    // tells them apart.
    auto button = std::make_unique<engine::MenuItem>(image, image, std::move(onTap));
    button->setImageOpacities(kButtonOpacity, kPressedButtonOpacity);
    button->setPosition(designPoint(design.x, design.y));
    button->setTag(tag);
    return button;
}

std::unique_ptr<engine::Label> labelAt(const std::string& text, float fontSize,
                                       engine::Vec2 position) {
    auto label = std::make_unique<engine::Label>(text, kFont, fontSize);
    label->setAlignment(engine::TextAlignment::Center);
    label->setPosition(position);
    return label;
}

} // namespace game::daily_wheel::nodes
