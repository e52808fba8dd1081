/*
 * Turns a node tree into nested JSON, depth first. Each node writes its common fields, lets its
 * type add extras, then collects its children's objects by recursion, invisible nodes included.
 */
#include "engine/scene/describe.h"

#include <cmath>

#include "engine/scene/node.h"

namespace engine {

double dumpNumber(float value) {
    // 1.23456 becomes 1.235. -0.0004 rounds to -0, which compares equal to 0.0 and is returned as
    // plain 0.
    const double rounded = std::round(static_cast<double>(value) * 1000.0) / 1000.0;
    return rounded == 0.0 ? 0.0 : rounded;
}

nlohmann::json describeNode(const Node& node) {
    const Rect box = node.worldBoundingBox();
    nlohmann::json out = {
        {"type", node.typeName()},
        {"tag", node.tag()},
        {"z", node.zOrder()},
        {"pos", {dumpNumber(node.position().x), dumpNumber(node.position().y)}},
        {"box",
         {dumpNumber(box.origin.x), dumpNumber(box.origin.y), dumpNumber(box.size.width),
          dumpNumber(box.size.height)}},
        {"anchor", {dumpNumber(node.anchorPoint().x), dumpNumber(node.anchorPoint().y)}},
        {"scale", {dumpNumber(node.scaleX()), dumpNumber(node.scaleY())}},
        {"rotation", dumpNumber(node.rotation())},
        {"opacity", node.opacity()},
        {"visible", node.isVisible()},
        {"actions", node.runningActionCount()},
    };
    // The extras go in before "children" is set, so the child list wins if both use that key.
    node.describeExtras(out);
    nlohmann::json children = nlohmann::json::array();
    for (const auto& child : node.children())
        children.push_back(describeNode(*child));
    out["children"] = std::move(children);
    return out;
}

} // namespace engine
