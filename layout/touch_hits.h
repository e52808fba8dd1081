#pragma once
// Whether a touch lands on a node: the one test every screen and popup uses.
#include "engine/scene/geometry.h"

namespace engine {
class Node;
} // namespace engine

// `point` is in the space of the node's parent: it lands when the node has an area and its
// bounding box holds the point.
bool hits(const engine::Node* node, engine::Vec2 point);
// `world` is in view space: it lands when there is a node and it holds the point.
bool hitsWorldPoint(const engine::Node* node, engine::Vec2 world);
