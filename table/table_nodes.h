#pragma once
// Small node makers and moves that the table screen's parts share.
#include <string>

#include "engine/scene/geometry.h"

namespace engine {
class Node;
class Sprite;
} // namespace engine

namespace table_nodes {

// A new sprite showing `image`, added to `parent` at `at` (in the parent's space).
engine::Sprite* addSprite(engine::Node& parent, const std::string& image, engine::Vec2 at,
                          int z = 0);
// Runs the numbered frames `pattern` (1 ... count), each shown `delay` seconds, forever.
void animateForever(engine::Sprite& sprite, const char* pattern, int count, float delay);
// Moves `node` off the screen, to a fresh parking point.
void park(engine::Node& node);

} // namespace table_nodes
