#pragma once
#include "engine/scene/node.h"

namespace engine {

// A full-view grouping node: content size = the view's visible size (when made), anchor
// (0.5, 0.5) and positionsCorner on: position (0, 0) puts it over the whole view, and scaling or
// turning it happens round the view's centre. Screens and popups are layers.
class Layer : public Node {
public:
    Layer();
    const char* typeName() const override { return "Layer"; }
};

} // namespace engine
