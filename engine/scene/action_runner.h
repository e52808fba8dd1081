#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Action;
class Node;

// Steps the actions of every active node once per frame, nodes in the order they first ran an
// action. Used by Node and the engine.
class ActionRunner {
public:
    void add(Node& node);
    void remove(const Node& node);
    void runFrame();
    // The current action phase: actions run during or before phase p step from phase p + 1.
    uint64_t phase() const { return phase_; }
    std::size_t nodeCount() const;
    // Destroys a stopped action, after the action phase when one is running (the action may be
    // the one whose callback stopped it).
    void discard(std::unique_ptr<Action> action);

private:
    void stepActionsOf(Node& node);
    void compact();

    std::vector<Node*> nodes_; // null slots: removed
    std::vector<std::unique_ptr<Action>> discarded_;
    uint64_t phase_ = 0;
    bool running_ = false;
    bool needsCompaction_ = false;
};

} // namespace engine
