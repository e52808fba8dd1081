// One frame step of a busy scene: 500 nodes in a shallow tree, 200 of them running actions.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/scene/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/engine.h"
#include "engine/scene/layer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace {

using namespace engine;

constexpr int kNodes = 500;
// With 500 nodes at most 240 can move (ten layers of 24 even counts each), so a larger value here
// would leave the "actions" counter above the real number.
constexpr int kMoving = 200;

// Layers of 50 nodes each under the scene; every other node of the first 400 runs an endless
// action mix (moves, turns, scales, fades, eased, in sequences) so the count stays at 200.
void buildBusyScene(Scene& scene) {
    int made = 0;
    int moving = 0;
    while (made < kNodes) {
        Layer* layer = scene.addChild(std::make_unique<Layer>());
        // The layer itself counts as a node, so each pass adds 1 + 49 and ten passes make exactly
        // 500.
        ++made;
        for (int i = 0; i < 49 && made < kNodes; ++i, ++made) {
            Node* node = layer->addChild(std::make_unique<Node>(), i % 3);
            node->setContentSize({20, 20});
            node->setPosition(static_cast<float>(i * 10), static_cast<float>(made));
            // Each layer gives 24 movers, so eight layers give 192 and the 200th comes in the
            // ninth, at made = 416.
            if (moving < kMoving && made % 2 == 0) {
                ++moving;
                // The count is raised first, so the first mover takes case 1; 200 movers split
                // into 50 of each kind.
                switch (moving % 4) {
                case 0:
                    // The two moves cancel out, so the node doesn't drift however long the
                    // benchmark runs.
                    node->runAction(
                        repeatForever(sequence(moveBy(0.5f, {10, 0}), moveBy(0.5f, {-10, 0}))));
                    break;
                case 1:
                    node->runAction(repeatForever(rotateBy(10, -360)));
                    break;
                case 2:
                    node->runAction(repeatForever(sequence(easeBackInOut(scaleTo(0.2f, 0.93f)),
                                                           scaleTo(0.2f, 1.0f), delay(0.1f))));
                    break;
                default:
                    node->runAction(
                        repeatForever(spawn(sequence(fadeTo(0.3f, 100), fadeTo(0.3f, 255)),
                                            bezierBy(0.6f, {5, 5}, {10, -5}, {0, 0}))));
                    break;
                }
            }
        }
    }
}

void BM_SceneStep(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "scene-step-bench";
    EngineSetup setup;
    setup.assetDir = dir;
    setup.writableDir = dir;
    Engine engine(std::move(setup));
    auto scene = std::make_unique<Scene>();
    buildBusyScene(*scene);
    // The tree is built before this line because the move leaves the local pointer null.
    engine.director().runWithScene(std::move(scene));
    // One step is run untimed, keeping first-frame work out of the figure.
    engine.stepFrame();
    for (auto _ : state)
        engine.stepFrame();
    state.counters["nodes"] = kNodes;
    state.counters["actions"] = kMoving;
}
BENCHMARK(BM_SceneStep)->Unit(benchmark::kMicrosecond);

} // namespace
