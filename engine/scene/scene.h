#pragma once
#include "engine/scene/node.h"

namespace engine {

// The root of one screen's node tree, held by the Director. Like a Layer: content size = the
// view's visible size, anchor (0.5, 0.5) with positionsCorner on, so it covers the view and
// scales round its centre.
class Scene : public Node {
public:
    Scene();
    const char* typeName() const override { return "Scene"; }

    // Set by the Director: the running scene is active; covered scenes and a scene that is fading
    // out are not, and their actions, schedules and listeners wait.
    bool isRunning() const { return running_; }

private:
    friend class Director;
    bool running_ = false;
};

} // namespace engine
