/*
 * Flattens a tree into back-to-front order by recursion. Each node's children must be sorted by
 * z-order, since the first loop stops at the first child that is not negative.
 */
#include "engine/scene/draw_order.h"

#include "engine/scene/node.h"

namespace engine {

namespace {

void collect(const Node& node, std::vector<const Node*>& out) {
    if (!node.isVisible())
        return;
    const auto& children = node.children();
    auto it = children.begin();
    for (; it != children.end() && (*it)->zOrder() < 0; ++it)
        collect(**it, out);
    out.push_back(&node);
    for (; it != children.end(); ++it)
        collect(**it, out);
}

} // namespace

std::vector<const Node*> drawOrder(const Node& root) {
    std::vector<const Node*> nodes;
    collect(root, nodes);
    return nodes;
}

} // namespace engine
