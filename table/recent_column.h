#pragma once
// The column of recent results beside the layout, as the player sees it: a red or black chip per
// result, newest on top, read back from the store when the table opens.
#include "engine/scene/geometry.h"
#include "table/recent_numbers.h"

namespace engine {
class Layer;
class Node;
} // namespace engine

class CommanBridge;

class RecentColumn {
public:
    // The column reads the stored results through `bridge`.
    explicit RecentColumn(const CommanBridge& bridge) : bridge_(bridge) {}

    // Adds the column's panel to `gameLayer` with the stored results on it.
    void build(engine::Node& gameLayer);

    // Puts the result `pocket`, stored under `tag` with its round, on top; the older entries move
    // down and the one pushed off the column goes.
    void addNumber(int tag, int pocket);

    // The tag of the newest result (kNoRecentTag before the first).
    int recentTag() const { return recentTag_; }
    const engine::Layer& panel() const { return *recentPanel; }

private:
    void rebuild();
    void addEntry(int tag, int pocket, engine::Vec2 position);

    const CommanBridge& bridge_;
    engine::Layer* recentPanel = nullptr; // owned by the tree
    int recentTag_ = kNoRecentTag;
};
