#pragma once
#include "engine/scene/node.h"

namespace engine {

// The root of one screen's node tree, held by the Director. Its content size is the view's
// visible size and its anchor is (0, 0), so it covers the view from the bottom-left corner.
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
