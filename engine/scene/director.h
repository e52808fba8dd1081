#pragma once
// The stack of scenes. The top one is the running scene: it alone gets input, updates, schedules
// and actions; the scenes under it are paused where they stood and carry on when they are on top
// again. Scenes that leave the stack are destroyed after the current frame, never inside one of
// their own callbacks.
//
// A fade replacement takes kFadeSeconds (30 frames): the outgoing scene is drawn, frozen, while
// the view fades to the fade colour, then the incoming scene fades in. From the start of the fade
// the incoming scene is the running scene (it updates, and dumps show it), but no touch or key
// reaches any scene until the fade has ended. Changing scenes during a fade ends the fade first.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/geometry.h"

namespace engine {

class Node;
class Scene;

class Director {
public:
    static constexpr float kFadeSeconds = 0.5f;

    explicit Director(std::function<void(std::unique_ptr<Node>)> releaseAfterFrame);
    ~Director();

    // The first scene; replaces the running one when there is one already.
    void runWithScene(std::unique_ptr<Scene> scene);
    // Replaces the running scene at once.
    void replaceScene(std::unique_ptr<Scene> scene);
    void replaceSceneWithFade(std::unique_ptr<Scene> scene, float seconds = kFadeSeconds,
                              Color3 fadeColor = {0, 0, 0});
    // Covers the running scene, which pauses.
    void pushScene(std::unique_ptr<Scene> scene);
    // Removes the running scene; the one below carries on. The last scene is never popped.
    void popScene();

    Scene* runningScene() const;

    // Called with the scene that has just become the running one: a scene run, replaced (with or
    // without a fade) or pushed, and one uncovered by a pop. A hook set again under the same key
    // replaces the earlier one.
    using SceneStartedHook = std::function<void(Scene&)>;
    void setSceneStartedHook(std::string key, SceneStartedHook hook);

    // Every scene on the stack, bottom first.
    std::vector<Scene*> stack() const;
    std::size_t stackSize() const { return stack_.size(); }

    // --- The fade, for the renderer ---
    bool isFading() const { return outgoing_ != nullptr; }
    // 0..1 over the fade; 1 when no fade runs.
    float fadeProgress() const;
    // The scene to draw now: the outgoing one during the first half of a fade.
    Scene* sceneToDraw() const;
    // Opacity (0-255) of the fade colour drawn over sceneToDraw().
    uint8_t fadeOverlayOpacity() const;
    Color3 fadeColor() const { return fadeColor_; }

    // One frame of the fade. Called by the engine.
    void advanceFade();
    // Destroys every scene (engine teardown).
    void clear();

private:
    void release(std::unique_ptr<Scene> scene);
    void finishFade();
    void refreshRunningFlags();
    void startRunningScene();

    std::function<void(std::unique_ptr<Node>)> releaseAfterFrame_;
    std::vector<std::unique_ptr<Scene>> stack_;
    std::unique_ptr<Scene> outgoing_; // the scene fading out
    std::vector<std::pair<std::string, SceneStartedHook>> sceneStartedHooks_;
    int64_t fadeFrames_ = 0;
    int64_t fadeDone_ = 0;
    Color3 fadeColor_{0, 0, 0};
};

} // namespace engine
