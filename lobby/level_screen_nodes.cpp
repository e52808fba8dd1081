#include "lobby/level_screen_nodes.h"

#include <memory>

#include "engine/scene/animation.h"
#include "engine/scene/sprite.h"
#include "layout/design_space.h"

namespace lobby_nodes {
namespace {

constexpr float kCyclePauseSeconds = 1.0f;

} // namespace

engine::Sprite* addSprite(engine::Node& screen, const char* image, engine::Vec2 designPoint,
                          int z) {
    auto* sprite = screen.addChild(std::make_unique<engine::Sprite>(image), z);
    sprite->setPosition(design::onExtendedView(designPoint.x, designPoint.y));
    sprite->setScale(design::meanAxisFactor());
    return sprite;
}

engine::ActionPtr framesWithPause(const char* pattern, int last, float seconds) {
    return engine::repeatForever(
        engine::sequence(engine::animate(engine::Animation::numbered(pattern, last, seconds)),
                         engine::delay(kCyclePauseSeconds)));
}

} // namespace lobby_nodes
