#pragma once
// The standard actions, made by plain functions. Tweens (move, rotate, scale, fade, Bezier,
// progress, delay, animate) can be wrapped by an ease.
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/action.h"
#include "engine/scene/animation.h"
#include "engine/scene/geometry.h"

namespace engine {

using ActionPtr = std::unique_ptr<Action>;
using TweenPtr = std::unique_ptr<Tween>;

TweenPtr moveTo(float seconds, Vec2 position);
TweenPtr moveBy(float seconds, Vec2 delta);
// Turns the shorter way round to an angle equal to `degrees`; ends at exactly `degrees`.
TweenPtr rotateTo(float seconds, float degrees);
TweenPtr rotateBy(float seconds, float degrees); // clockwise for positive degrees
TweenPtr scaleTo(float seconds, float scale);
TweenPtr scaleTo(float seconds, float scaleX, float scaleY);
TweenPtr fadeTo(float seconds, uint8_t opacity);
// Along a cubic Bezier curve from the start position: control points and end relative to it
// (bezierBy) or in the parent's space (bezierTo).
TweenPtr bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
TweenPtr bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
// Percentage of a ProgressBar (no effect on other nodes).
TweenPtr progressTo(float seconds, float percent);
TweenPtr progressFromTo(float seconds, float fromPercent, float toPercent);
TweenPtr delay(float seconds);
// Plays the frames on a Sprite (no effect on other nodes); the last frame stays shown.
TweenPtr animate(Animation animation);

// Overshooting ease at both ends (back ease, overshoot 1.70158 × 1.525).
TweenPtr easeBackInOut(TweenPtr inner);
float backEaseInOut(float t);

ActionPtr show();
ActionPtr hide();
ActionPtr callback(std::function<void()> function);
// Removes the node from its parent (it is destroyed after the frame).
ActionPtr removeSelf();

ActionPtr sequence(std::vector<ActionPtr> actions);
ActionPtr spawn(std::vector<ActionPtr> actions);
// `times` runs in all (kForever: endless).
ActionPtr repeat(ActionPtr action, int times);
ActionPtr repeatForever(ActionPtr action);

// sequence(a, b, c) without building the vector by hand.
template <class... A> ActionPtr sequence(A... actions) {
    std::vector<ActionPtr> list;
    (list.push_back(std::move(actions)), ...);
    return sequence(std::move(list));
}
template <class... A> ActionPtr spawn(A... actions) {
    std::vector<ActionPtr> list;
    (list.push_back(std::move(actions)), ...);
    return spawn(std::move(list));
}

} // namespace engine
