#pragma once
// The effects layer every screen owns: the tap sound, the button bounces, the celebration burst
// with its sounds, and the hint sprites.
#include "engine/scene/geometry.h"
#include <vector>

#include "engine/scene/layer.h"

namespace engine {
class ParticleSystem;
class Sprite;
} // namespace engine

class helper_class : public engine::Layer {
public:
    helper_class() = default;
    // Clears every process-wide effects pointer that still points at this layer.
    ~helper_class() override;

    // "tap button.mp3" once, at pitch 1, pan 0, gain 1 (the effects volume mutes it).
    static void Tap_sound();
    // Stops every action of `node`, then scales it to 0.93 and back to 1 (0.2 s each).
    static void Scale_in_out_once(engine::Node* node);
    // Stops every action of `node`, then scales it to s - 0.1 and back to s (0.4 s each).
    static void Scale_in_out_2_once(engine::Node* node, float s);

    // Adds the hidden hint sprites; a second call keeps the first ones.
    void Hint_main();
    // Adds a stopped burst at `position` (this layer's coordinates) and fires it after `delay`
    // seconds, replacing any burst still waiting to fire. Earlier bursts stay in the layer.
    void parti_main(engine::Vec2 position, float delay);
    // Plays the burst sounds and restarts the emission of the latest burst.
    void reset_parti();

    static constexpr int kHintZOrder = 1000000;
    static constexpr const char* kResetPartiKey = "reset_parti";

    // Children of this layer; nullptr until made.
    engine::Sprite* handHint = nullptr;
    engine::Sprite* particleHint = nullptr;
    engine::Sprite* blinkHand = nullptr;
    engine::ParticleSystem* burstParticle = nullptr;

private:
    void removeSpentBursts();

    std::vector<engine::ParticleSystem*> firedBursts_; // children of this layer
};
