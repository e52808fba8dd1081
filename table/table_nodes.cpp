/*
 * Wraps the scene calls for making a placed sprite, looping a frame animation and moving a node
 * off screen.
 */
#include "table/table_nodes.h"

#include <memory>

#include "engine/scene/actions.h"
#include "engine/scene/engine.h"
#include "engine/scene/sprite.h"
#include "engine/system/audio_device.h"
#include "table/parking_position.h"

namespace table_nodes {

engine::Sprite* addSprite(engine::Node& parent, const std::string& image, engine::Vec2 at, int z) {
    // The parent owns the sprite; the returned pointer is only borrowed.
    auto* sprite = parent.addChild(std::make_unique<engine::Sprite>(image), z);
    sprite->setPosition(at);
    return sprite;
}

void animateForever(engine::Sprite& sprite, const char* pattern, int count, float delay) {
    sprite.runAction(
        engine::repeatForever(engine::animate(engine::Animation::numbered(pattern, count, delay))));
}

void park(engine::Node& node) {
    // Uses the same random source as the wheel's turns and the ball's landing delay.
    node.setPosition(parkingPosition(engine::Engine::current().random()));
}

} // namespace table_nodes
