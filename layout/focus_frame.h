#pragma once
// The keyboard's focus as the player sees it: a bright frame round a box, drawn by the game (so
// that screenshots and the scene dump show it), hidden until a key first moves it.
#include <array>

#include "engine/scene/geometry.h"

namespace engine {
class ColorLayer;
class Node;
} // namespace engine

// A node's box in its parent's space as if it were not turned (a turning button keeps one frame).
engine::Rect uprightBox(const engine::Node& node);
// The centre of that box in view space: where a tap on the node lands.
engine::Vec2 worldCentreOf(const engine::Node& node);

class FocusFrame {
public:
    // Adds the hidden frame to `parent` at `z`.
    void build(engine::Node& parent, int z);

    // Frames `box` (in the parent's space), the frame's width inside the box.
    void show(engine::Rect box);
    void hide();
    bool isShown() const;
    // The box last framed.
    engine::Rect box() const { return box_; }

    static constexpr float kWidth = 4;

private:
    engine::Node* frame_ = nullptr;              // owned by the tree
    std::array<engine::ColorLayer*, 8> edges_{}; // a dark rim outside, the bright frame inside
    engine::Rect box_;
};
