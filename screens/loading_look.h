#pragma once
// The look the splash and the loading screen share: background, a looping loading animation and
// a bar that fills from its left edge.
namespace engine {
class Node;
class ProgressBar;
} // namespace engine

// Builds the look on `screen` with the bar at 0 %; returns the bar.
engine::ProgressBar* buildLoadingLook(engine::Node& screen);
