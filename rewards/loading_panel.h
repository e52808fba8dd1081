#pragma once
// The panel shown while a rewarded video is asked for: a dark backdrop, a plate with a turning
// spinner and a row of "loading" frames below it. Only a picture: the reward-video flow takes
// every touch while it is shown.
#include "engine/scene/geometry.h"
#include "engine/scene/layer.h"

namespace engine {
class Sprite;
}

class LoadingPanel : public engine::Layer {
public:
    static constexpr int kTag = 1234;
    static constexpr int kZOrder = 5100;
    static constexpr float kSpinnerDegreesPerSecond = 360;
    static constexpr float kFrameSeconds = 0.5f;
    static constexpr int kFrameCount = 4;

    // Adds a new panel to `screen` at z 5100 with tag 1234; the design's container sits at
    // `containerPosition`. The screen keeps the pointer as a non-owning one.
    static LoadingPanel* open(engine::Node& screen, engine::Vec2 containerPosition);
    // The panel shown on `screen`; nullptr when none.
    static LoadingPanel* find(const engine::Node& screen);

    // Stops the animations and removes the panel (it is destroyed after the frame).
    void close();

    engine::Sprite* plate() const { return plate_; }
    engine::Sprite* spinner() const { return spinner_; }
    engine::Sprite* frames() const { return frames_; }

private:
    explicit LoadingPanel(engine::Vec2 containerPosition);

    engine::Sprite* plate_ = nullptr;
    engine::Sprite* spinner_ = nullptr;
    engine::Sprite* frames_ = nullptr;
};
