/*
 * Makes a new scene the root of its own tree and, if an engine exists, sizes it to the view.
 */
#include "engine/scene/scene.h"

#include "engine/scene/engine.h"
#include "engine/scene/view.h"

namespace engine {

Scene::Scene() {
    isScene_ = true;
    scene_ = this;
    setAnchorPoint({0.5f, 0.5f});
    setPositionsCorner(true);
    if (Engine::exists())
        setContentSize(Engine::current().view().visibleSize());
}

} // namespace engine
