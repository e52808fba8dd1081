#pragma once
// `dump scene` and `dump screen`: read from the running scenes themselves.
#include <nlohmann/json.hpp>

namespace engine {
class Engine;
class Scene;
} // namespace engine

class ScreenDescription;

namespace runner {

// The running scene's node tree; an empty object when no scene runs.
nlohmann::json describeRunningScene(engine::Engine& engine);
// {"name": running screen's class, "stack": [class of each scene's screen, bottom first], members}.
nlohmann::json describeRunningScreen(engine::Engine& engine);
// The screen layer of a scene: the first node of its tree (breadth first) that describes itself.
const ScreenDescription* screenOf(const engine::Scene& scene);

} // namespace runner
