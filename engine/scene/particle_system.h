#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

class PlistValue;
class RandomSource;

// The description of a particle emitter (keys and defaults: docs/particle-format.md).
struct ParticleConfig {
    struct Color {
        float r = 1, g = 1, b = 1, a = 1;
    };
    std::string textureFileName;
    int maxParticles = 100;
    float duration = -1; // seconds of emission; -1 = forever
    float emissionRate = 100;
    float lifespan = 1, lifespanVariance = 0;
    float angle = 90, angleVariance = 0;
    float speed = 100, speedVariance = 0;
    Vec2 gravity;
    Vec2 sourcePositionVariance;
    float startSize = 16, startSizeVariance = 0;
    float finishSize = 16, finishSizeVariance = 0;
    Color startColor, startColorVariance{0, 0, 0, 0};
    Color finishColor{1, 1, 1, 0}, finishColorVariance{0, 0, 0, 0};
    float rotationStart = 0, rotationStartVariance = 0;
    float rotationEnd = 0, rotationEndVariance = 0;
    bool blendAdditive = false;

    // Reads a description dictionary; absent keys keep their defaults.
    static ParticleConfig fromPlist(const PlistValue& dictionary);
};

// One live particle, in the emitter's local space (the emitter's position is its origin).
struct Particle {
    Vec2 position;
    Vec2 velocity;
    float size = 0, sizeDelta = 0;
    ParticleConfig::Color color, colorDelta;
    float rotation = 0, rotationDelta = 0;
    float timeLeft = 0;
};

// A particle emitter loaded from a plist. It steps once per frame (1/60 s) while active and
// draws all randomness from the engine's 32-bit source, so a seeded run is repeatable.
// Emission starts at once; when `duration` runs out emission stops and the live particles
// finish their lives. Content size 0×0, anchor (0.5, 0.5).
class ParticleSystem : public Node {
public:
    // Loads the description by asset name; a missing or malformed file gives an emitter with
    // the defaults that emits nothing.
    explicit ParticleSystem(std::string_view plistFile);
    explicit ParticleSystem(ParticleConfig config);
    ~ParticleSystem() override;
    const char* typeName() const override { return "Particles"; }

    const ParticleConfig& config() const { return config_; }
    const std::string& file() const { return file_; }
    void stopSystem();  // stops emitting; live particles finish
    void resetSystem(); // removes live particles and starts emitting again from time 0
    bool isEmitting() const { return emitting_; }
    const std::vector<Particle>& particles() const { return particles_; }
    // One frame of simulation; runs from update() while the node is active.
    void step(float dt);
    void update(float dt) override;

    void describeExtras(nlohmann::json& out) const override;

private:
    void emitDue();
    void emitOne();
    float spread(float variance);

    ParticleConfig config_;
    std::string file_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    float emitCarry_ = 0;
    bool emitting_ = true;
    bool loaded_ = false;
};

} // namespace engine
