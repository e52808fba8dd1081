/*
 * Steps the actions of registered nodes once per frame. While a step runs, removals only null a
 * slot or park an action in discarded_, so indices and the action being executed stay valid;
 * cleanup follows when the loop ends. A node left without actions drops out in the same pass.
 */
#include "engine/scene/action_runner.h"

#include <algorithm>

#include "engine/scene/action.h"
#include "engine/scene/node.h"

namespace engine {

void ActionRunner::add(Node& node) {
    node.inActionRunner_ = true;
    nodes_.push_back(&node);
}

void ActionRunner::remove(const Node& node) {
    auto found = std::find(nodes_.begin(), nodes_.end(), &node);
    if (found == nodes_.end())
        return;
    *found = nullptr;
    needsCompaction_ = true;
    if (!running_)
        compact();
}

std::size_t ActionRunner::nodeCount() const {
    return static_cast<std::size_t>(
        std::count_if(nodes_.begin(), nodes_.end(), [](const Node* n) { return n != nullptr; }));
}

void ActionRunner::discard(std::unique_ptr<Action> action) {
    // Outside a phase the action is destroyed as the parameter goes out of scope.
    if (running_)
        discarded_.push_back(std::move(action));
}

// Nodes and actions added during the phase are appended and skipped by the phase check; slots
// are read by index because callbacks may grow the vectors.
void ActionRunner::runFrame() {
    ++phase_;
    running_ = true;
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        Node* node = nodes_[i];
        if (!node)
            continue;
        if (node->isActive())
            stepActionsOf(*node);
        node->compactActions();
        if (node->actions_.empty()) {
            node->inActionRunner_ = false;
            nodes_[i] = nullptr;
            needsCompaction_ = true;
        }
    }
    running_ = false;
    discarded_.clear();
    compact();
}

void ActionRunner::stepActionsOf(Node& node) {
    for (std::size_t k = 0; k < node.actions_.size(); ++k) {
        Action* action = node.actions_[k].get();
        // An action stamped with phase 5 is skipped while phase_ is 5 and first advances in phase
        // 6.
        if (!action || action->startedInPhase_ >= phase_)
            continue;
        bool frame = true;
        const bool done = action->advance(frame);
        // A callback inside advance may have stopped this action or changed the list, so the slot
        // is checked again before its ownership moves.
        if (done && k < node.actions_.size() && node.actions_[k].get() == action)
            discarded_.push_back(std::move(node.actions_[k]));
    }
}

void ActionRunner::compact() {
    if (!needsCompaction_)
        return;
    std::erase(nodes_, nullptr);
    needsCompaction_ = false;
}

} // namespace engine
