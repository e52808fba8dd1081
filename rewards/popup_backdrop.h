#pragma once
// The dark full-screen picture behind the reward popups and the loading panel.
#include "engine/scene/geometry.h"
#include "layout/reward_popup_layout.h"

namespace engine {
class Node;
class Sprite;
} // namespace engine

using reward_popup_layout::kPopupCentre;
// The popups' font.
inline constexpr const char* kPopupFont = "ARLRDBD.ttf";

// Adds "BG_BLACK.png" at the design centre of `container`, scaled to cover the extended view.
engine::Sprite* addPopupBackdrop(engine::Node& container);
// Adds the sprite `image` to `parent` at `position`.
engine::Sprite* addPopupSprite(engine::Node& parent, const char* image, engine::Vec2 position);
