#include "ads/scene_squeeze.h"

#include "engine/scene/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"

namespace {

constexpr float kSqueezeSeconds = 1.0f;

// Pins the scene at its top-left corner; at scale 1 it covers the view exactly as before.
void holdTopEdge(engine::Scene& scene) {
    const float height = scene.contentSize().height;
    scene.setAnchorPoint({0.0f, 1.0f});
    scene.setPosition({0.0f, height});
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
