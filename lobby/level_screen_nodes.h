#pragma once
// Small node makers that the lobby's parts share: sprites placed at design points of the whole
// extended view at the plain sprite scale, and the frame cycles of its glowing art.
#include "engine/scene/actions.h"
#include "engine/scene/geometry.h"

namespace engine {
class Node;
class Sprite;
} // namespace engine

namespace lobby_nodes {

inline constexpr const char* kFont = "ARLRDBD.ttf";
inline constexpr uint8_t kEnabled = 255;
inline constexpr uint8_t kDimmed = 150;

// A new sprite on `screen` at the design point, scaled as a plain sprite.
engine::Sprite* addSprite(engine::Node& screen, const char* image, engine::Vec2 designPoint,
                          int z = 0);
// Plays the frames `pattern` 1 ... last, pauses a second, and again, forever.
engine::ActionPtr framesWithPause(const char* pattern, int last, float seconds);

} // namespace lobby_nodes
