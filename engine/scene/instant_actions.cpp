// Actions that take no time: they act once, in the frame they are reached.
#include "engine/scene/actions.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

// Base for actions that do their work on the first advance after start. Subclasses supply only
// perform and clone; start clears done_, so the same action can be run again.
class Instant : public Action {
public:
    int64_t frameCount() const override { return 0; }
    void start(Node& target) override {
        Action::start(target);
        done_ = false;
    }
    bool advance(bool&) override {
        if (!done_) {
            // Set before perform, so an advance made from inside it cannot act twice. No member is
            // used after perform, which may take the target out of the tree.
            done_ = true;
            perform(*target());
        }
        return true;
    }

private:
    virtual void perform(Node& node) = 0;
    bool done_ = false;
};

class SetVisible final : public Instant {
public:
    explicit SetVisible(bool visible) : visible_(visible) {}
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<SetVisible>(visible_);
    }

private:
    void perform(Node& node) override { node.setVisible(visible_); }
    bool visible_;
};

class Call final : public Instant {
public:
    explicit Call(std::function<void()> function) : function_(std::move(function)) {}
    // Copies the function, so state captured by value is separate in each clone, while captured
    // pointers and references still lead to the same objects.
    std::unique_ptr<Action> clone() const override { return std::make_unique<Call>(function_); }

private:
    void perform(Node&) override {
        // Calling an empty std::function would throw, so a callback without a function does
        // nothing.
        if (function_)
            function_();
    }
    std::function<void()> function_;
};

class RemoveSelf final : public Instant {
public:
    std::unique_ptr<Action> clone() const override { return std::make_unique<RemoveSelf>(); }

private:
    void perform(Node& node) override { node.removeFromParent(); }
};

} // namespace

ActionPtr show() {
    return std::make_unique<SetVisible>(true);
}
ActionPtr hide() {
    return std::make_unique<SetVisible>(false);
}
ActionPtr callback(std::function<void()> function) {
    return std::make_unique<Call>(std::move(function));
}
ActionPtr removeSelf() {
    return std::make_unique<RemoveSelf>();
}

} // namespace engine
