#pragma once
// The plate under the banner: it hangs below the bottom edge of the screen and comes into view
// when a banner squeezes the scene upwards.
namespace engine {
class Node;
}

inline constexpr int kBannerBackdropZ = 10000;

// Adds "Ad_Size.png" centred on the bottom edge of `screen`, hanging below it.
void addBannerBackdrop(engine::Node& screen);
