#include "ads/scene_squeeze.h"

#include "engine/scene/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"

namespace {

constexpr float kSqueezeSeconds = 1.0f;

// Makes the scene scale about the middle of its top edge; at scale 1 it covers the view exactly
// as before.
void holdTopEdge(engine::Scene& scene) {
    scene.setAnchorPoint({0.5f, 1.0f});
    if (!scene.positionsCorner()) {
        const engine::Size size = scene.contentSize();
        scene.setPosition({size.width * 0.5f, size.height});
    }
}

} // namespace

void squeezeRunningScene(float verticalScale) {
    engine::Scene* scene = engine::Engine::current().director().runningScene();
    if (scene == nullptr) {
        return;
    }
    holdTopEdge(*scene);
    scene->runAction(engine::scaleTo(kSqueezeSeconds, 1.0f, verticalScale));
}
