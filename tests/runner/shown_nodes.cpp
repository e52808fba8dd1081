/*
 * Flattens a scene dump into the list of nodes that get drawn, by one depth-first walk that drops
 * a hidden or zero-scaled node with its whole subtree, and offers lookups by image and a box check
 * for tests to assert on.
 */
#include "shown_nodes.h"

namespace runner_test {
namespace {

using nlohmann::json;

bool isShownItself(const json& node) {
    // A node must carry a scale of two numbers, since a const lookup can't add a missing key; a
    // missing "visible" counts as true.
    const json& scale = node["scale"];
    return node.value("visible", true) && scale[0].get<double>() != 0 &&
           scale[1].get<double>() != 0;
}

void collectShown(const json& node, std::vector<json>& out) {
    if (!isShownItself(node))
        return;
    // The iterators below point into this copy, so it must stay in a local until both loops are
    // done.
    const json children = node.value("children", json::array());
    auto it = children.begin();
    // Stops at the first child of z 0 or more, so the dump must list children by rising z: with
    // -1, 0, -2 the last would land after its parent.
    for (; it != children.end() && (*it)["z"].get<int>() < 0; ++it)
        collectShown(*it, out);
    out.push_back(node);
    for (; it != children.end(); ++it)
        collectShown(*it, out);
}

double at(const json& box, int i) {
    return box[i].get<double>();
}

} // namespace

std::vector<json> shownInDrawOrder(const json& scene) {
    std::vector<json> out;
    collectShown(scene, out);
    return out;
}

std::vector<json> shownWithImage(const json& scene, const std::string& image) {
    std::vector<json> out;
    for (const json& node : shownInDrawOrder(scene))
        if (node.value("image", "") == image)
            out.push_back(node);
    return out;
}

int drawIndexOf(const std::vector<json>& drawn, const std::string& image) {
    for (std::size_t i = 0; i < drawn.size(); ++i)
        if (drawn[i].value("image", "") == image)
            return static_cast<int>(i);
    return -1;
}

bool boxWithin(const json& inner, const json& outer, double slack) {
    return at(inner, 0) >= at(outer, 0) - slack && at(inner, 1) >= at(outer, 1) - slack &&
           at(inner, 0) + at(inner, 2) <= at(outer, 0) + at(outer, 2) + slack &&
           at(inner, 1) + at(inner, 3) <= at(outer, 1) + at(outer, 3) + slack;
}

} // namespace runner_test
