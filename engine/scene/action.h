#pragma once
// Actions change a node over whole frames. Each frame an action is given one frame of time
// (1/60 s); an action of d seconds lasts framesFor(d) = ceil(d·60 − 1e-9) frames and ends on the
// last of them, at exactly its end value. Zero-length (instant) actions use no frame: in a
// sequence they run in the same frame as the end of the action before them (or in the first
// frame when they lead). A composite hands its children the frame it was given:
//   sequence - children back to back; the next one starts in the frame after the previous
//              one ended, unless it is instant (then it runs at once);
//   spawn    - all children from the same first frame; ends with the longest;
//   repeat   - the child over and over, each run starting as the previous one ends.
// An action starts (captures the node's current state) when it is run, and each later child of
// a composite when the one before it ends. Actions run on a node step from the next frame (or
// from the current one when started from a schedule callback before the action phase).
#include <cstdint>
#include <memory>

namespace engine {

class Node;

// "Forever" for repeat counts of actions and schedules.
inline constexpr int kForever = -1;

// Frames an action of `seconds` takes: ceil(seconds·60 − 1e-9), at least 0.
int64_t framesFor(double seconds);
// The same for float seconds, allowing for the float's rounding: a count within two float steps
// of a whole number is that number (0.1f takes 6 frames, 2.0f / 60 takes 2).
int64_t framesForFloat(float seconds);

class Action {
public:
    static constexpr int64_t kEndless = -1;

    virtual ~Action() = default;
    Action() = default;
    Action(const Action&) = default;
    Action& operator=(const Action&) = delete;

    // Frames from start to end: 0 for instant actions, kEndless for endless ones.
    virtual int64_t frameCount() const = 0;
    // Takes hold of the target and captures its starting state; resets a finished action.
    virtual void start(Node& target);
    // Advances the action as far as one frame allows. `frame` is true when one frame of time is
    // still available; an action that uses it sets it to false. Returns true once finished.
    virtual bool advance(bool& frame) = 0;
    virtual std::unique_ptr<Action> clone() const = 0;

    Node* target() const { return target_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    // True once the action this one belongs to (itself, or the composite it is part of) was
    // stopped; composites then do not go on with their other children.
    bool isStopped() const { return (root_ ? root_ : this)->stopped_; }

protected:
    // Starts a child of a composite on the composite's target.
    void startChild(Action& child) const;

private:
    friend class ActionRunner;
    friend class Node;
    Node* target_ = nullptr;
    const Action* root_ = nullptr; // the top-level action, for children of composites
    int tag_ = -1;
    bool stopped_ = false;
    uint64_t startedInPhase_ = 0; // the action phase during or after which it was run
};

// An action that runs from 0 to 1 over a fixed number of frames, calling update(t) each frame
// with t = frames done / total (exactly 1 on the last). Eases wrap tweens.
class Tween : public Action {
public:
    explicit Tween(float seconds);
    int64_t frameCount() const override { return frames_; }
    float seconds() const { return seconds_; }
    void start(Node& target) override;
    bool advance(bool& frame) override;
    int64_t framesDone() const { return done_; }
    // Sets the target to its state at progress t (0..1; eases may overshoot).
    virtual void update(float t) = 0;

protected:
    // Captures the starting state.
    virtual void begin(Node& target) = 0;

private:
    float seconds_;
    int64_t frames_;
    int64_t done_ = 0;
    bool finished_ = false;
};

} // namespace engine
