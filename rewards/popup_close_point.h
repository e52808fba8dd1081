#pragma once
// Where the close button of the offer popup open on a screen is: the keyboard's Enter closes it
// with a tap there, as the player's finger would.
#include <optional>

#include "engine/scene/geometry.h"

namespace engine {
class Node;
} // namespace engine

// The view point of the close button of the video offer or not-enough-chips popup open on
// `screen`; none when neither is open (or the one open is leaving).
std::optional<engine::Vec2> openPopupClosePoint(const engine::Node& screen);
