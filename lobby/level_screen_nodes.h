#pragma once
// Small node makers that the lobby's parts share: sprites placed at design points of the whole
// extended view at the plain sprite scale, and the frame cycles of its glowing art.
#include <memory>
#include <string>

#include "engine/scene/actions.h"
#include "engine/scene/geometry.h"

namespace engine {
class Label;
class Node;
class Sprite;
} // namespace engine

namespace lobby_nodes {

inline constexpr const char* kFont = "ARLRDBD.ttf";

// A new sprite on `screen` at the design point, scaled as a plain sprite.
engine::Sprite* addSprite(engine::Node& screen, const char* image, engine::Vec2 designPoint,
                          int z = 0);
// Plays the frames `pattern` 1 ... last, pauses a second, and again, forever.
engine::ActionPtr framesWithPause(const char* pattern, int last, float seconds);
// One counter-clockwise turn every `seconds`, forever.
engine::ActionPtr turnForever(float seconds);
// A white label in the game's font.
std::unique_ptr<engine::Label> whiteLabel(const std::string& text, float size, bool bold);
// The middle of the node's own content.
engine::Vec2 centreOf(const engine::Node& node);
// `value` in decimal digits.
std::string decimal(int value);

} // namespace lobby_nodes
