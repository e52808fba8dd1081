#pragma once
// The wheel above the layout: the turning wheel with its pocket markers, the ball that runs its
// path into a pocket, and the result display that pops up with the number called.
#include <array>
#include <string>

#include "engine/scene/geometry.h"
#include "table/spin_plan.h"

namespace engine {
class Label;
class Node;
class Sprite;
} // namespace engine

class WheelView {
public:
    // Adds the result display, the wheel and the ball to `gameLayer`. The wheel stands at an
    // angle drawn from the game's random source, so that the first spin can reach every pocket.
    void build(engine::Node& gameLayer);

    // Sets the wheel turning and the ball on its path: the markers go, the display pops up at
    // `wheelStopsAt`, the spin's end sounds at `spinEndSoundAt`. Draws the wheel's turns (four
    // draws, spin_plan.h), then the ball's landing delay, from the game's random source.
    void startSpin(float wheelStopsAt, float spinEndSoundAt);
    // The pocket the ball's run reaches at the landing check, unsteered (spin_plan.h).
    int pocketReached() const;
    // The ball's run is bent so that it comes to rest in `pocket` at the landing check.
    void aimBall(int pocket);
    // The ball one point further along its run; false once it is at the path's end.
    bool advanceBall();
    // Where the ball is, in the wheel's own space.
    engine::Vec2 ballInWheel() const;
    // The ball stops in `pocket`: its marker shows and the display is set to the number.
    void showLanding(int pocket);
    void parkBall();

    int ballPathIndex() const { return ballPathIndex_; }
    // The wheel's rotation now (degrees, clockwise).
    float wheelRotation() const;
    // Seconds from the spin until the ball lands.
    float ballLandDelay() const { return ballLandDelay_; }

    const engine::Sprite& ball() const { return *ball_; }
    const engine::Sprite& resultDisplay() const { return *resultDisplay_; }
    const engine::Label& resultLabel() const { return *resultLabel_; }
    bool isMarkerShown(int pocket) const;

private:
    // Owned by the tree.
    engine::Sprite* resultDisplay_ = nullptr;
    engine::Label* resultLabel_ = nullptr;
    engine::Sprite* wheelBase = nullptr;
    engine::Sprite* wheelFrame = nullptr;
    engine::Sprite* wheelRotor = nullptr;
    engine::Sprite* ball_ = nullptr;
    std::array<engine::Sprite*, 38> pocketMarkers{};

    int ballPathIndex_ = 0;
    float ballLandDelay_ = 0;
    WheelTurns turns_;
    int calledPocket_ = 0;
    float bend_ = 0;
    float previousRotation_ = 0; // the wheel's rotation when the ball last stepped
};
