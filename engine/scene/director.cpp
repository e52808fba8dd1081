/*
 * Owns a stack of scenes whose top one runs, plus the outgoing scene while a fade lasts. A scene
 * change first ends any fade, then rearranges the stack and calls startRunningScene, which resets
 * the running flags before it calls the hooks. Scenes that leave pass through release to the
 * callback given at construction, except in clear, which destroys them directly.
 */
#include "engine/scene/director.h"

#include "engine/scene/action.h"
#include "engine/scene/scene.h"
#include "engine/system/log.h"

namespace engine {

Director::Director(std::function<void(std::unique_ptr<Node>)> releaseAfterFrame)
    : releaseAfterFrame_(std::move(releaseAfterFrame)) {}

Director::~Director() {
    clear();
}

void Director::runWithScene(std::unique_ptr<Scene> scene) {
    replaceScene(std::move(scene));
}

void Director::replaceScene(std::unique_ptr<Scene> scene) {
    if (!scene)
        return;
    finishFade();
    if (stack_.empty()) {
        stack_.push_back(std::move(scene));
    } else {
        release(std::move(stack_.back()));
        stack_.back() = std::move(scene);
    }
    startRunningScene();
}

void Director::replaceSceneWithFade(std::unique_ptr<Scene> scene, float seconds, Color3 fadeColor) {
    if (!scene)
        return;
    finishFade();
    const int64_t frames = framesForFloat(seconds);
    // With no scene to fade from, or a fade of zero frames, the swap happens at once.
    if (stack_.empty() || frames == 0) {
        replaceScene(std::move(scene));
        return;
    }
    // The old scene leaves the stack but stays owned here, so it can be drawn until finishFade
    // releases it.
    outgoing_ = std::move(stack_.back());
    stack_.back() = std::move(scene);
    fadeFrames_ = frames;
    fadeDone_ = 0;
    fadeColor_ = fadeColor;
    startRunningScene();
}

void Director::pushScene(std::unique_ptr<Scene> scene) {
    if (!scene)
        return;
    finishFade();
    stack_.push_back(std::move(scene));
    startRunningScene();
}

void Director::popScene() {
    // A running fade ends even when the pop is then refused.
    finishFade();
    if (stack_.size() <= 1) {
        logWarning("popScene: the last scene stays");
        return;
    }
    release(std::move(stack_.back()));
    stack_.pop_back();
    startRunningScene();
}

Scene* Director::runningScene() const {
    return stack_.empty() ? nullptr : stack_.back().get();
}

std::vector<Scene*> Director::stack() const {
    std::vector<Scene*> scenes;
    for (const auto& scene : stack_)
        scenes.push_back(scene.get());
    return scenes;
}

float Director::fadeProgress() const {
    if (!outgoing_)
        return 1.0f;
    // fadeFrames_ is above zero whenever outgoing_ is set, so this does not divide by zero.
    return static_cast<float>(static_cast<double>(fadeDone_) / static_cast<double>(fadeFrames_));
}

Scene* Director::sceneToDraw() const {
    if (outgoing_ && fadeProgress() < 0.5f)
        return outgoing_.get();
    return runningScene();
}

uint8_t Director::fadeOverlayOpacity() const {
    if (!outgoing_)
        return 0;
    const float p = fadeProgress();
    // Cover peaks at the midpoint, where sceneToDraw switches scenes: progress 0.25 gives opacity
    // 128, 0.5 gives 255 and 0.75 gives 128 again.
    const float cover = p < 0.5f ? 2.0f * p : 2.0f * (1.0f - p);
    return static_cast<uint8_t>(cover * 255.0f + 0.5f);
}

void Director::advanceFade() {
    // In a fade of 30 frames, the 30th call releases the outgoing scene.
    if (outgoing_ && ++fadeDone_ >= fadeFrames_)
        finishFade();
}

void Director::finishFade() {
    if (outgoing_)
        release(std::move(outgoing_));
    fadeDone_ = fadeFrames_ = 0;
}

void Director::release(std::unique_ptr<Scene> scene) {
    if (!scene)
        return;
    scene->running_ = false;
    if (releaseAfterFrame_)
        releaseAfterFrame_(std::move(scene));
}

void Director::refreshRunningFlags() {
    for (const auto& scene : stack_)
        scene->running_ = false;
    if (outgoing_)
        outgoing_->running_ = false;
    if (!stack_.empty())
        stack_.back()->running_ = true;
}

void Director::setSceneStartedHook(std::string key, SceneStartedHook hook) {
    // Replacing a hook keeps its place, so hooks run in the order their keys were first set.
    for (auto& [existing, installed] : sceneStartedHooks_) {
        if (existing == key) {
            installed = std::move(hook);
            return;
        }
    }
    sceneStartedHooks_.emplace_back(std::move(key), std::move(hook));
}

// A hook may add hooks or change scenes itself: the list is read by index and each hook runs
// from a copy, and once another scene runs the hooks left are that scene's start's business.
void Director::startRunningScene() {
    refreshRunningFlags();
    Scene* started = runningScene();
    for (std::size_t i = 0;
         started != nullptr && i < sceneStartedHooks_.size() && started == runningScene(); ++i) {
        // The copy keeps the function alive if the hook replaces itself or makes the vector
        // reallocate.
        const SceneStartedHook hook = sceneStartedHooks_[i].second;
        if (hook)
            hook(*started);
    }
}

void Director::clear() {
    outgoing_.reset();
    // Scenes are destroyed from the top down.
    while (!stack_.empty())
        stack_.pop_back();
}

} // namespace engine
