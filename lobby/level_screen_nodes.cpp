/*
 * Makes the sprites, labels and endless actions from which the lobby's parts are put together.
 * Sprites go straight into the tree, while labels and actions are handed to the caller to attach.
 */
#include "lobby/level_screen_nodes.h"

#include <memory>

#include "engine/scene/animation.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "layout/design_space.h"

namespace lobby_nodes {
namespace {

constexpr float kCyclePauseSeconds = 1.0f;

} // namespace

engine::Sprite* addSprite(engine::Node& screen, const char* image, engine::Vec2 designPoint,
                          int z) {
    // The tree takes ownership here, so the returned pointer is good only as long as the node
    // stays in it.
    auto* sprite = screen.addChild(std::make_unique<engine::Sprite>(image), z);
    sprite->setPosition(design::onExtendedView(designPoint.x, designPoint.y));
    sprite->setScale(design::meanAxisFactor());
    return sprite;
}

engine::ActionPtr framesWithPause(const char* pattern, int last, float seconds) {
    // Ten frames of 0.25 seconds give a cycle of 2.5 + 1 = 3.5 seconds.
    return engine::repeatForever(
        engine::sequence(engine::animate(engine::Animation::numbered(pattern, last, seconds)),
                         engine::delay(kCyclePauseSeconds)));
}

engine::ActionPtr turnForever(float seconds) {
    return engine::repeatForever(engine::rotateBy(seconds, -360));
}

std::unique_ptr<engine::Label> whiteLabel(const std::string& text, float size, bool bold) {
    auto label = std::make_unique<engine::Label>(text, kFont, size);
    label->setColor({255, 255, 255});
    label->setBold(bold);
    return label;
}

engine::Vec2 centreOf(const engine::Node& node) {
    // Measured in the node's own space, without its scale, so the result suits the position of a
    // child of that node.
    return {node.contentSize().width * 0.5f, node.contentSize().height * 0.5f};
}

std::string decimal(int value) {
    return engine::numberedName("%d", value);
}

} // namespace lobby_nodes
