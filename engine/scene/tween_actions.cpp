// The tweens of actions.h: each captures its start in begin() and sets the node from progress t.
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/scene/actions.h"
#include "engine/scene/node.h"
#include "engine/scene/progress_bar.h"
#include "engine/scene/sprite.h"

namespace engine {

namespace {

// Moves stack: each frame a move adds its own step to wherever the node is now, so two moves
// (or a move and a setPosition) combine instead of overwriting each other.
class StackedMove : public Tween {
public:
    using Tween::Tween;

protected:
    // `exactEnd`: where the last frame lands when nothing else moved the node meanwhile.
    void moveTo(Vec2 offsetFromStart, std::optional<Vec2> exactEnd = std::nullopt) {
        // Whatever moved the node since the last step shifts the start by the same amount. A
        // MoveBy of 10 from 0 leaves the node at 5 at half time; if it is then set to 8, the start
        // becomes 3 and the move ends at 13.
        const Vec2 now = target()->position();
        const bool undisturbed = now == previous_;
        start_ = start_ + (now - previous_);
        // start_ + offset may miss the target by a rounding error, so an undisturbed move takes
        // the exact end. A disturbed one keeps the foreign shift.
        previous_ = exactEnd && undisturbed ? *exactEnd : start_ + offsetFromStart;
        target()->setPosition(previous_);
    }
    // previous_ must equal the start, or the first step would take the difference for a foreign
    // move.
    void beginAt(Vec2 position) { start_ = previous_ = position; }

private:
    Vec2 start_, previous_;
};

class MoveBy final : public StackedMove {
public:
    MoveBy(float seconds, Vec2 delta) : StackedMove(seconds), delta_(delta) {}
    void update(float t) override { moveTo(delta_ * t); }
    // Here and in the other tweens a clone gets only the constructor's arguments; the start is
    // captured anew by its own begin().
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<MoveBy>(seconds(), delta_);
    }

private:
    void begin(Node& node) override { beginAt(node.position()); }
    Vec2 delta_;
};

// The offset is fixed in begin(), so a move disturbed on its way ends at the target plus the
// disturbance.
class MoveTo final : public StackedMove {
public:
    MoveTo(float seconds, Vec2 to) : StackedMove(seconds), to_(to) {}
    void update(float t) override {
        moveTo(delta_ * t, t == 1.0f ? std::optional<Vec2>(to_) : std::nullopt);
    }
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<MoveTo>(seconds(), to_);
    }

private:
    void begin(Node& node) override {
        beginAt(node.position());
        delta_ = to_ - node.position();
    }
    Vec2 to_, delta_;
};

// Difference from `from` to `to` taken the shorter way round, in (-180, 180].
float shorterTurn(float from, float to) {
    // fmod keeps the sign, so the difference lies between -360 and 360 and one correction is
    // enough: 350 to 10 gives -340, then 20. Both 180 and -180 end as 180.
    float diff = std::fmod(to - from, 360.0f);
    if (diff > 180.0f)
        diff -= 360.0f;
    else if (diff <= -180.0f)
        diff += 360.0f;
    return diff;
}

// From 350 to 10 the rotation runs up towards 370, and the last step sets 10, the angle asked for
// and not its equivalent.
class RotateTo final : public Tween {
public:
    RotateTo(float seconds, float to) : Tween(seconds), to_(to) {}
    void update(float t) override { target()->setRotation(t == 1.0f ? to_ : from_ + diff_ * t); }
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<RotateTo>(seconds(), to_);
    }

private:
    void begin(Node& node) override {
        from_ = node.rotation();
        diff_ = shorterTurn(from_, to_);
    }
    float to_, from_ = 0, diff_ = 0;
};

// The turn is not shortened: 720 makes two full turns. Each step sets the angle from the captured
// start, so a rotation set by others meanwhile is overwritten, unlike with the moves.
class RotateBy final : public Tween {
public:
    RotateBy(float seconds, float delta) : Tween(seconds), delta_(delta) {}
    void update(float t) override { target()->setRotation(from_ + delta_ * t); }
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<RotateBy>(seconds(), delta_);
    }

private:
    void begin(Node& node) override { from_ = node.rotation(); }
    float delta_, from_ = 0;
};

class ScaleTo final : public Tween {
public:
    ScaleTo(float seconds, float x, float y) : Tween(seconds), toX_(x), toY_(y) {}
    void update(float t) override {
        // Both axes run from their own start, and the result replaces the node's scale instead of
        // adding to it.
        target()->setScale(fromX_ + (toX_ - fromX_) * t, fromY_ + (toY_ - fromY_) * t);
    }
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<ScaleTo>(seconds(), toX_, toY_);
    }

private:
    void begin(Node& node) override {
        fromX_ = node.scaleX();
        fromY_ = node.scaleY();
    }
    float toX_, toY_, fromX_ = 1, fromY_ = 1;
};

class FadeTo final : public Tween {
public:
    FadeTo(float seconds, uint8_t to) : Tween(seconds), to_(to) {}
    void update(float t) override {
        const float value = from_ + (static_cast<float>(to_) - from_) * t;
        // Clamped before narrowing, because a t above 1 would wrap round: 0 to 255 at t = 1.2
        // gives 306, which as a byte would be 50.
        target()->setOpacity(static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L)));
    }
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<FadeTo>(seconds(), to_);
    }

private:
    void begin(Node& node) override { from_ = node.opacity(); }
    uint8_t to_;
    // Kept as a float so that fading down gives a plain negative difference.
    float from_ = 0;
};

// Cubic Bezier from the start position; control points and end relative to it, or absolute.
class Bezier final : public StackedMove {
public:
    Bezier(float seconds, Vec2 c1, Vec2 c2, Vec2 end, bool relative)
        : StackedMove(seconds), c1_(c1), c2_(c2), end_(end), relative_(relative) {}
    void update(float t) override {
        const float u = 1.0f - t;
        // The start is the origin here, so the curve's first term, start times u cubed, is 0 and
        // left out. At t = 0.5 the weights are 0.375, 0.375 and 0.125.
        const Vec2 point = rc1_ * (3 * u * u * t) + rc2_ * (3 * u * t * t) + rEnd_ * (t * t * t);
        moveTo(t == 1.0f ? rEnd_ : point);
    }
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<Bezier>(seconds(), c1_, c2_, end_, relative_);
    }

private:
    // Turns the points into offsets from the start, as moveTo() expects. The given points stay
    // untouched, so that clone() can pass them on and another begin() can use a new start.
    void begin(Node& node) override {
        beginAt(node.position());
        const Vec2 origin = relative_ ? Vec2{} : node.position();
        rc1_ = c1_ - origin;
        rc2_ = c2_ - origin;
        rEnd_ = end_ - origin;
    }
    Vec2 c1_, c2_, end_;
    bool relative_;
    Vec2 rc1_, rc2_, rEnd_;
};

// Moves a bar's percentage. On a node that is no ProgressBar bar_ is null and the updates do
// nothing.
class ProgressTo final : public Tween {
public:
    ProgressTo(float seconds, std::optional<float> from, float to)
        : Tween(seconds), givenFrom_(from), to_(to) {}
    void update(float t) override {
        if (bar_)
            bar_->setPercentage(from_ + (to_ - from_) * t);
    }
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<ProgressTo>(seconds(), givenFrom_, to_);
    }

private:
    void begin(Node& node) override {
        bar_ = dynamic_cast<ProgressBar*>(&node);
        // Without a given start the bar's percentage is read here, when the tween begins, not when
        // it is made.
        from_ = givenFrom_ ? *givenFrom_ : (bar_ ? bar_->percentage() : 0.0f);
    }
    std::optional<float> givenFrom_;
    float to_;
    float from_ = 0;
    ProgressBar* bar_ = nullptr;
};

// Changes nothing on the node; it only takes up its seconds.
class Delay final : public Tween {
public:
    explicit Delay(float seconds) : Tween(seconds) {}
    void update(float) override {}
    std::unique_ptr<Action> clone() const override { return std::make_unique<Delay>(seconds()); }

private:
    void begin(Node&) override {}
};

// Frame i shows from framesFor(i × delay) frames after the start; the last frame stays.
// Rounds half away from zero, as std::llround does, without the library call for the usual
// non-negative progress (t times a frame count is exact in a double, so adding a half is too).
int64_t nearestWhole(double frames) {
    // -2.5 must become -3, but adding a half and cutting off would give -2, so negative values go
    // to llround.
    return frames >= 0 ? static_cast<int64_t>(frames + 0.5) : std::llround(frames);
}

// Shows an animation's images on a Sprite by turning progress into a count of frames done and
// finding the image whose start was reached last. On other nodes, or without images, it does
// nothing.
class Animate final : public Tween {
public:
    explicit Animate(Animation animation)
        : Tween(animation.duration()), animation_(std::move(animation)) {}
    void update(float t) override {
        if (!sprite_ || animation_.frames.empty())
            return;
        const int64_t done = nearestWhole(t * static_cast<double>(frameCount()));
        // Frames mostly move on from the one shown: the search starts there when it can.
        std::size_t index = shown_ < starts_.size() && starts_[shown_] <= done ? shown_ : 0;
        // Stops at the last image that has started: with starts 0, 6 and 12, frame 7 shows image
        // 1. Should t go back before the shown image's start, the search runs from 0 again.
        while (index + 1 < starts_.size() && starts_[index + 1] <= done)
            ++index;
        show(index);
    }
    std::unique_ptr<Action> clone() const override { return std::make_unique<Animate>(animation_); }

private:
    void begin(Node& node) override {
        sprite_ = dynamic_cast<Sprite*>(&node);
        starts_.clear();
        // Each start comes from i times the delay, not from a sum of rounded delays, so rounding
        // errors do not build up.
        for (std::size_t i = 0; i < animation_.frames.size(); ++i)
            starts_.push_back(framesForFloat(animation_.frameDelay * static_cast<float>(i)));
        // One past the last index, so that show(0) does not take the first image for one already
        // shown.
        shown_ = animation_.frames.size();
        if (sprite_ && !animation_.frames.empty())
            show(0);
    }
    void show(std::size_t index) {
        // Skips setTexture(), which also looks up the image's size, while the image stays the
        // same.
        if (index == shown_)
            return;
        shown_ = index;
        sprite_->setTexture(animation_.frames[index]);
    }
    Animation animation_;
    std::vector<int64_t> starts_;
    std::size_t shown_ = 0;
    Sprite* sprite_ = nullptr;
};

} // namespace

TweenPtr moveTo(float seconds, Vec2 position) {
    return std::make_unique<MoveTo>(seconds, position);
}
TweenPtr moveBy(float seconds, Vec2 delta) {
    return std::make_unique<MoveBy>(seconds, delta);
}
TweenPtr rotateTo(float seconds, float degrees) {
    return std::make_unique<RotateTo>(seconds, degrees);
}
TweenPtr rotateBy(float seconds, float degrees) {
    return std::make_unique<RotateBy>(seconds, degrees);
}
// One factor for both axes.
TweenPtr scaleTo(float seconds, float scale) {
    return std::make_unique<ScaleTo>(seconds, scale, scale);
}
TweenPtr scaleTo(float seconds, float scaleX, float scaleY) {
    return std::make_unique<ScaleTo>(seconds, scaleX, scaleY);
}
TweenPtr fadeTo(float seconds, uint8_t opacity) {
    return std::make_unique<FadeTo>(seconds, opacity);
}
TweenPtr bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return std::make_unique<Bezier>(seconds, control1, control2, end, true);
}
// The points are positions in the node's coordinates: from (100, 50) an end of (300, 50) is an
// offset of (200, 0), while bezierBy() would end at (400, 100).
TweenPtr bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return std::make_unique<Bezier>(seconds, control1, control2, end, false);
}
TweenPtr progressTo(float seconds, float percent) {
    return std::make_unique<ProgressTo>(seconds, std::nullopt, percent);
}
// The bar jumps to `fromPercent` with the first update, whatever it showed before.
TweenPtr progressFromTo(float seconds, float fromPercent, float toPercent) {
    return std::make_unique<ProgressTo>(seconds, fromPercent, toPercent);
}
TweenPtr delay(float seconds) {
    return std::make_unique<Delay>(seconds);
}
TweenPtr animate(Animation animation) {
    return std::make_unique<Animate>(std::move(animation));
}

} // namespace engine
