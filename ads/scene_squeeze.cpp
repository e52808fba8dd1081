/*
 * Scales scenes vertically about their top edge to free a strip at the bottom. A change of ratio
 * animates the running scene, while a hook on the director sets a starting scene to the stored
 * ratio in one step. Both look for the same action tag, so the hook leaves a squeeze under way
 * alone.
 */
#include "ads/scene_squeeze.h"

#include <cmath>

#include "engine/scene/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "state/comman_bridge.h"
#include "state/store_keys.h"

namespace {

constexpr float kSqueezeSeconds = 1.0f;
constexpr int kSqueezeActionTag = 0x5CA1E;
constexpr const char* kFollowRatioKey = "adScaleRatioFollowsScenes";

// Makes the scene scale about the middle of its top edge; at scale 1 it covers the view exactly
// as before.
void holdTopEdge(engine::Scene& scene) {
    // The anchor is given as fractions of the size; a 400 by 800 scene that needs moving is put at
    // (200, 800).
    scene.setAnchorPoint({0.5f, 1.0f});
    if (!scene.positionsCorner()) {
        const engine::Size size = scene.contentSize();
        scene.setPosition({size.width * 0.5f, size.height});
    }
}

// A squeeze a scene can show: a banner never takes the whole view.
bool isShowableRatio(float ratio) {
    return std::isfinite(ratio) && ratio > 0.0f && ratio <= 1.0f;
}

void bringToTheStoredRatio(const CommanBridge& bridge, engine::Scene& scene) {
    if (scene.actionByTag(kSqueezeActionTag) != nullptr) {
        return;
    }
    const float ratio = bridge.GetFloatUserDefault(store_keys::kAdScaleRatio);
    if (!isShowableRatio(ratio) || (scene.scaleX() == 1.0f && scene.scaleY() == ratio)) {
        return;
    }
    holdTopEdge(scene);
    scene.setScale(1.0f, ratio);
}

} // namespace

void squeezeRunningScene(float verticalScale) {
    engine::Scene* scene = engine::Engine::current().director().runningScene();
    if (scene == nullptr) {
        return;
    }
    holdTopEdge(*scene);
    // Stopped first, or two actions would set the scale at once. The new one starts from the scale
    // reached so far.
    scene->stopActionByTag(kSqueezeActionTag);
    auto squeeze = engine::scaleTo(kSqueezeSeconds, 1.0f, verticalScale);
    squeeze->setTag(kSqueezeActionTag);
    scene->runAction(std::move(squeeze));
}

void keepRunningScenesAtTheAdScaleRatio(const CommanBridge& bridge) {
    engine::Engine::current().director().setSceneStartedHook(
        kFollowRatioKey, [bridge](engine::Scene& scene) { bringToTheStoredRatio(bridge, scene); });
}
