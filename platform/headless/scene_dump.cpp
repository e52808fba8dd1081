/*
 * Describes what the director is running as JSON, once as a node tree and once as screens.
 * describeRunningScreen uses screenOf to find the screen inside each scene of the stack, then lets
 * the running one add its own members.
 */
#include "platform/headless/scene_dump.h"

#include <deque>

#include "engine/scene/describe.h"
#include "engine/scene/director.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "layout/screen_description.h"

namespace runner {

// The queue holds borrowed pointers, and the scene itself is tested first. Going level by level
// means that a screen near the root wins over one nested deeper.
const ScreenDescription* screenOf(const engine::Scene& scene) {
    std::deque<const engine::Node*> queue{&scene};
    while (!queue.empty()) {
        const engine::Node* node = queue.front();
        queue.pop_front();
        if (const auto* screen = dynamic_cast<const ScreenDescription*>(node))
            return screen;
        for (const auto& child : node->children())
            queue.push_back(child.get());
    }
    return nullptr;
}

nlohmann::json describeRunningScene(engine::Engine& engine) {
    const engine::Scene* scene = engine.director().runningScene();
    return scene ? engine::describeNode(*scene) : nlohmann::json::object();
}

nlohmann::json describeRunningScreen(engine::Engine& engine) {
    auto& director = engine.director();
    nlohmann::json stack = nlohmann::json::array();
    for (const engine::Scene* scene : director.stack()) {
        const ScreenDescription* screen = screenOf(*scene);
        // A scene without a screen leaves a null, so positions still match the director's stack.
        stack.push_back(screen ? nlohmann::json(screen->screenClassName()) : nlohmann::json());
    }
    nlohmann::json out = nlohmann::json::object();
    const engine::Scene* running = director.runningScene();
    const ScreenDescription* screen = running ? screenOf(*running) : nullptr;
    out["name"] = screen ? nlohmann::json(screen->screenClassName()) : nlohmann::json();
    out["stack"] = std::move(stack);
    // Comes last, so the screen adds to an object that already has its name and stack.
    if (screen)
        screen->describeMembers(out);
    return out;
}

} // namespace runner
