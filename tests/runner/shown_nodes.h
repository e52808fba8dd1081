#pragma once
// Scene dumps read as the player sees them: the nodes shown (each of their parents visible and
// none scaled to nothing), in the order the engine draws them.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace runner_test {

// Every shown node of `scene` in draw order: a node's children of negative z before it, the
// rest after it, each list in the dump's order.
std::vector<nlohmann::json> shownInDrawOrder(const nlohmann::json& scene);
// The shown nodes with `image`, in draw order.
std::vector<nlohmann::json> shownWithImage(const nlohmann::json& scene, const std::string& image);
// Where the first shown node with `image` is drawn in `drawn`; -1 when none is.
int drawIndexOf(const std::vector<nlohmann::json>& drawn, const std::string& image);
// True when the dump box `inner` [x, y, w, h] lies within `outer`, `slack` units allowed.
bool boxWithin(const nlohmann::json& inner, const nlohmann::json& outer, double slack = 0);

} // namespace runner_test
