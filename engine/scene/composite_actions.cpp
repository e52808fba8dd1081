// Sequence, spawn and repeat: they pass the frame they are given on to their children (see
// action.h for the timing rules).
#include <algorithm>

#include "engine/scene/actions.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

std::vector<ActionPtr> cloneAll(const std::vector<ActionPtr>& actions) {
    std::vector<ActionPtr> copies;
    copies.reserve(actions.size());
    for (const auto& action : actions)
        copies.push_back(action->clone());
    return copies;
}

// One endless child makes the whole sum endless; an empty list gives 0, like an instant action.
int64_t sumFrames(const std::vector<ActionPtr>& actions) {
    int64_t total = 0;
    for (const auto& action : actions) {
        if (action->frameCount() == Action::kEndless)
            return Action::kEndless;
        total += action->frameCount();
    }
    return total;
}

// Runs one child at a time and shares a single frame flag among them. With children of 6, 0 and 3
// frames, the sixth frame ends the first, runs the instant second and starts the third, whose
// advance returns false because the frame is already spent; the total is 9 frames.
class Sequence final : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> actions) : actions_(std::move(actions)) {
        // Null entries are dropped here, so the other methods can dereference every child.
        std::erase(actions_, nullptr);
    }
    int64_t frameCount() const override { return sumFrames(actions_); }
    void start(Node& target) override {
        Action::start(target);
        current_ = 0;
        if (!actions_.empty())
            startChild(*actions_[0]);
    }
    bool advance(bool& frame) override {
        while (current_ < actions_.size()) {
            const bool done = actions_[current_]->advance(frame);
            // A callback in the child may have stopped the whole action, so this is tested before
            // another child is started.
            if (isStopped())
                return true;
            if (!done)
                return false;
            // The next child starts only now, so it captures the node's state as the previous one
            // left it.
            if (++current_ < actions_.size())
                startChild(*actions_[current_]);
        }
        return true;
    }
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<Sequence>(cloneAll(actions_));
    }

private:
    std::vector<ActionPtr> actions_;
    std::size_t current_ = 0;
};

class Spawn final : public Action {
public:
    explicit Spawn(std::vector<ActionPtr> actions) : actions_(std::move(actions)) {
        std::erase(actions_, nullptr);
    }
    int64_t frameCount() const override {
        int64_t longest = 0;
        for (const auto& action : actions_) {
            if (action->frameCount() == kEndless)
                return kEndless;
            longest = std::max(longest, action->frameCount());
        }
        return longest;
    }
    void start(Node& target) override {
        Action::start(target);
        // One flag per child, all cleared, so a spawn inside a repeat can run again.
        done_.assign(actions_.size(), false);
        for (auto& action : actions_)
            startChild(*action);
    }
    bool advance(bool& frame) override {
        bool used = false;
        bool all = true;
        for (std::size_t i = 0; i < actions_.size(); ++i) {
            if (!done_[i]) {
                // Each child gets its own copy of the flag; otherwise the first child to use the
                // frame would leave none for its siblings.
                bool childFrame = frame;
                done_[i] = actions_[i]->advance(childFrame);
                used = used || (frame && !childFrame);
                if (isStopped())
                    return true;
            }
            all = all && done_[i];
        }
        // The caller's frame is spent once however many children used it. If all of them were
        // instant it stays available, so a following action in a sequence can still use it.
        if (used)
            frame = false;
        return all;
    }
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<Spawn>(cloneAll(actions_));
    }

private:
    std::vector<ActionPtr> actions_;
    std::vector<bool> done_;
};

// An endless repeat of a child that takes no time runs it once per frame.
class Repeat final : public Action {
public:
    Repeat(ActionPtr action, int times) : action_(std::move(action)), times_(times) {}
    int64_t frameCount() const override {
        const int64_t child = action_->frameCount();
        if (times_ == kForever || child == kEndless)
            return kEndless;
        // A child of 12 frames run 3 times gives 36.
        return child * times_;
    }
    void start(Node& target) override {
        Action::start(target);
        count_ = 0;
        startChild(*action_);
    }
    bool advance(bool& frame) override {
        // With times_ at 0 the child is started but never advanced.
        if (times_ != kForever && count_ >= times_)
            return true;
        // A child that finishes without spending the frame runs again in the same call, so a
        // finite repeat of an instant child does all its runs in one frame.
        for (;;) {
            const bool done = action_->advance(frame);
            if (isStopped())
                return true;
            if (!done)
                return false;
            ++count_;
            if (times_ != kForever && count_ >= times_)
                return true;
            startChild(*action_);
            // Nothing spends the frame when the child has zero length, so without this return the
            // endless case would never leave the loop.
            if (times_ == kForever && action_->frameCount() == 0)
                return false;
        }
    }
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<Repeat>(action_->clone(), times_);
    }

private:
    ActionPtr action_;
    int times_;
    int count_ = 0;
};

} // namespace

ActionPtr sequence(std::vector<ActionPtr> actions) {
    return std::make_unique<Sequence>(std::move(actions));
}
ActionPtr spawn(std::vector<ActionPtr> actions) {
    return std::make_unique<Spawn>(std::move(actions));
}
ActionPtr repeat(ActionPtr action, int times) {
    // A null action gives an empty sequence, which finishes on its first advance and uses no
    // frame.
    if (!action)
        return sequence(std::vector<ActionPtr>{});
    // Negative counts other than kForever become 0: -3 means no runs, while -1 stays endless.
    if (times != kForever && times < 0)
        times = 0;
    return std::make_unique<Repeat>(std::move(action), times);
}
ActionPtr repeatForever(ActionPtr action) {
    return repeat(std::move(action), kForever);
}

} // namespace engine
