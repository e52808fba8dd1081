#pragma once
#include "engine/scene/node.h"

namespace engine {

// A full-view grouping node: content size = the view's visible size, anchor (0, 0), position
// (0, 0). Screens and popups are layers.
class Layer : public Node {
  public:
    Layer();
    const char* typeName() const override { return "Layer"; }
};

} // namespace engine
