#pragma once
// The plate under the banner: it hangs below the bottom edge of the screen and comes into view
// when a banner squeezes the scene upwards.
#include "engine/scene/geometry.h"

namespace engine {
class Node;
}

inline constexpr int kBannerBackdropZ = 10000;
// Its anchor, the middle of its top edge, on the middle of the design's bottom edge.
inline constexpr engine::Vec2 kBannerBackdropPosition{320, 0};
inline constexpr engine::Vec2 kBannerBackdropAnchor{0.5f, 1.0f};

// Adds "Ad_Size.png" centred on the bottom edge of `screen`, hanging below it.
void addBannerBackdrop(engine::Node& screen);
