/*
 * Simulates a particle emitter in its own local space, from a ParticleConfig read through the
 * engine's cache or handed in. Each update() runs step(), which moves the live particles, erases
 * the dead and adds to a fractional carry that emitDue() turns into births through emitOne().
 * Rates of change are fixed at birth, so later steps only add them up. Random numbers come from
 * the engine's shared source, so the order and number of draws matter for a repeatable run.
 */
#include "engine/scene/particle_system.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/scene/engine.h"
#include "engine/scene/particle_config_cache.h"
#include "engine/system/file_system.h"
#include "engine/system/plist.h"
#include "engine/system/random_source.h"

namespace engine {

namespace {

float realOf(const PlistValue& dict, const char* key, float fallback) {
    const PlistValue* value = dict.find(key);
    return value ? static_cast<float>(value->asReal(fallback)) : fallback;
}

ParticleConfig::Color colorOf(const PlistValue& dict, const std::string& prefix,
                              ParticleConfig::Color fallback) {
    return {realOf(dict, (prefix + "Red").c_str(), fallback.r),
            realOf(dict, (prefix + "Green").c_str(), fallback.g),
            realOf(dict, (prefix + "Blue").c_str(), fallback.b),
            realOf(dict, (prefix + "Alpha").c_str(), fallback.a)};
}

// The change per second: 16 to 4 over 2 seconds gives -6. A life of 0 gives 0 instead of a
// division by zero.
float toward(float from, float to, float life) {
    return life > 0 ? (to - from) / life : 0.0f;
}

} // namespace

ParticleConfig ParticleConfig::fromPlist(const PlistValue& d) {
    ParticleConfig c;
    if (const PlistValue* texture = d.find("textureFileName"))
        c.textureFileName = texture->asString();
    // Clamped while still 64 bits wide, so that a huge count cannot turn negative when narrowed to
    // int; a negative one becomes 0.
    if (const PlistValue* count = d.find("maxParticles"))
        c.maxParticles = static_cast<int>(
            std::clamp<int64_t>(count->asInt(c.maxParticles), 0, std::numeric_limits<int>::max()));
    c.duration = realOf(d, "duration", c.duration);
    c.lifespan = realOf(d, "particleLifespan", c.lifespan);
    c.lifespanVariance = realOf(d, "particleLifespanVariance", c.lifespanVariance);
    // Needs maxParticles and lifespan read first: without an emissionRate key, 200 particles
    // living 4 seconds give 50 births a second.
    const float defaultRate =
        c.lifespan > 0 ? static_cast<float>(c.maxParticles) / c.lifespan : 0.0f;
    c.emissionRate = realOf(d, "emissionRate", defaultRate);
    c.angle = realOf(d, "angle", c.angle);
    c.angleVariance = realOf(d, "angleVariance", c.angleVariance);
    c.speed = realOf(d, "speed", c.speed);
    c.speedVariance = realOf(d, "speedVariance", c.speedVariance);
    c.gravity = {realOf(d, "gravityx", 0), realOf(d, "gravityy", 0)};
    c.sourcePositionVariance = {realOf(d, "sourcePositionVariancex", 0),
                                realOf(d, "sourcePositionVariancey", 0)};
    c.startSize = realOf(d, "startParticleSize", c.startSize);
    c.startSizeVariance = realOf(d, "startParticleSizeVariance", c.startSizeVariance);
    c.finishSize = realOf(d, "finishParticleSize", c.finishSize);
    c.finishSizeVariance = realOf(d, "finishParticleSizeVariance", c.finishSizeVariance);
    c.startColor = colorOf(d, "startColor", c.startColor);
    c.startColorVariance = colorOf(d, "startColorVariance", c.startColorVariance);
    c.finishColor = colorOf(d, "finishColor", c.finishColor);
    c.finishColorVariance = colorOf(d, "finishColorVariance", c.finishColorVariance);
    c.rotationStart = realOf(d, "rotationStart", 0);
    c.rotationStartVariance = realOf(d, "rotationStartVariance", 0);
    c.rotationEnd = realOf(d, "rotationEnd", 0);
    c.rotationEndVariance = realOf(d, "rotationEndVariance", 0);
    if (const PlistValue* additive = d.find("blendAdditive"))
        c.blendAdditive = additive->asBool(false);
    return c;
}

ParticleSystem::ParticleSystem(std::string_view plistFile) : file_(plistFile) {
    setAnchorPoint({0.5f, 0.5f});
    Engine& engine = Engine::current();
    if (auto path = engine.files().resourcePath(plistFile)) {
        if (const ParticleConfig* config = engine.particleConfigs().find(*path)) {
            config_ = *config;
            loaded_ = true;
        }
    }
    // The member starts out true, so a failed load has to switch it off here.
    emitting_ = loaded_;
    scheduleUpdate();
}

ParticleSystem::ParticleSystem(ParticleConfig config) : config_(std::move(config)) {
    setAnchorPoint({0.5f, 0.5f});
    loaded_ = true;
    scheduleUpdate();
}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::stopSystem() {
    emitting_ = false;
}

void ParticleSystem::resetSystem() {
    particles_.clear();
    elapsed_ = 0;
    emitCarry_ = 0;
    // An emitter whose file failed to load stays silent after a reset.
    emitting_ = loaded_;
}

void ParticleSystem::update(float dt) {
    step(dt);
}

// Ages and moves the live particles, then emits new ones for this step.
void ParticleSystem::step(float dt) {
    for (Particle& p : particles_) {
        p.timeLeft -= dt;
        // Velocity changes before position uses it: from rest, gravity -100 and dt 0.1 give
        // velocity -10 and a move of -1 in the first step.
        p.velocity = p.velocity + config_.gravity * dt;
        p.position = p.position + p.velocity * dt;
        p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
        // Colors need no clamp here: the finish value is due when timeLeft reaches 0, and such a
        // particle is erased below.
        p.color.r += p.colorDelta.r * dt;
        p.color.g += p.colorDelta.g * dt;
        p.color.b += p.colorDelta.b * dt;
        p.color.a += p.colorDelta.a * dt;
        p.rotation += p.rotationDelta * dt;
    }
    // Done before emission, so that the room of dead particles is free for this step's births.
    std::erase_if(particles_, [](const Particle& p) { return p.timeLeft <= 0; });
    if (!emitting_)
        return;
    elapsed_ += dt;
    emitCarry_ += config_.emissionRate * dt;
    if (emitCarry_ >= 1.0f)
        emitDue();
    // Tested after emission, so a duration of 0 still emits for one step: at rate 100 and dt 1/60
    // the carry is 1.67, one birth. A negative duration sets no end.
    if (config_.duration >= 0 && elapsed_ >= config_.duration)
        emitting_ = false;
}

// Every whole unit of the carry is one birth; births beyond the room left in the emitter are
// dropped, and the fraction carries over. Counted at once rather than unit by unit, so that a
// frame stays bounded whatever rate a description asks for (above 2^24 a float carry no longer
// goes down by 1).
void ParticleSystem::emitDue() {
    const float due = std::floor(emitCarry_);
    // Infinity minus infinity is NaN, which would block births until a reset, so the carry
    // restarts at 0.
    emitCarry_ = std::isfinite(due) ? emitCarry_ - due : 0.0f;
    const std::size_t room = static_cast<std::size_t>(
        std::max(0, config_.maxParticles - static_cast<int>(particles_.size())));
    // Compared as floats first, because converting an infinite or too large float to an integer is
    // undefined. A carry of 2.7 with room for 1 makes one birth, drops one and keeps 0.7.
    const std::size_t births =
        due < static_cast<float>(room) ? static_cast<std::size_t>(due) : room;
    for (std::size_t i = 0; i < births; ++i)
        emitOne();
}

// A uniform value in [-variance, variance] from the engine's 32-bit source.
float ParticleSystem::spread(float variance) {
    // A zero variance draws no number, so changing one from 0 shifts the random sequence for what
    // follows. A unit of 0.75 with variance 10 gives 5.
    if (variance == 0)
        return 0;
    const float unit = Engine::current().random().unitFloat();
    return variance * (unit * 2.0f - 1.0f);
}

void ParticleSystem::emitOne() {
    const ParticleConfig& c = config_;
    Particle p;
    p.timeLeft = std::max(0.0f, c.lifespan + spread(c.lifespanVariance));
    if (p.timeLeft <= 0)
        return;
    p.position = {spread(c.sourcePositionVariance.x), spread(c.sourcePositionVariance.y)};
    // Degrees run counterclockwise from the x axis, unlike the clockwise rotation of Node: 90
    // points up.
    const double radians = (c.angle + spread(c.angleVariance)) * M_PI / 180.0;
    const float speed = c.speed + spread(c.speedVariance);
    p.velocity = {static_cast<float>(std::cos(radians)) * speed,
                  static_cast<float>(std::sin(radians)) * speed};
    const float startSize = std::max(0.0f, c.startSize + spread(c.startSizeVariance));
    // A negative finish size keeps the size as it was at birth, and no finish spread is drawn.
    const float finishSize =
        c.finishSize < 0 ? startSize : std::max(0.0f, c.finishSize + spread(c.finishSizeVariance));
    p.size = startSize;
    p.sizeDelta = toward(startSize, finishSize, p.timeLeft);
    auto channel = [&](float start, float startVar, float finish, float finishVar, float& now,
                       float& delta) {
        // Both ends are clamped before the rate is taken, so the values between them stay within
        // 0..1: alpha from 1 to 0 over 2 seconds changes by -0.5 a second.
        const float from = std::clamp(start + spread(startVar), 0.0f, 1.0f);
        const float to = std::clamp(finish + spread(finishVar), 0.0f, 1.0f);
        now = from;
        delta = toward(from, to, p.timeLeft);
    };
    channel(c.startColor.r, c.startColorVariance.r, c.finishColor.r, c.finishColorVariance.r,
            p.color.r, p.colorDelta.r);
    channel(c.startColor.g, c.startColorVariance.g, c.finishColor.g, c.finishColorVariance.g,
            p.color.g, p.colorDelta.g);
    channel(c.startColor.b, c.startColorVariance.b, c.finishColor.b, c.finishColorVariance.b,
            p.color.b, p.colorDelta.b);
    channel(c.startColor.a, c.startColorVariance.a, c.finishColor.a, c.finishColorVariance.a,
            p.color.a, p.colorDelta.a);
    const float rotationStart = c.rotationStart + spread(c.rotationStartVariance);
    const float rotationEnd = c.rotationEnd + spread(c.rotationEndVariance);
    p.rotation = rotationStart;
    // Angles are not wrapped: 0 to 720 over 2 seconds gives 360 a second, two full turns.
    p.rotationDelta = toward(rotationStart, rotationEnd, p.timeLeft);
    particles_.push_back(p);
}

void ParticleSystem::describeExtras(nlohmann::json& out) const {
    out["file"] = file_;
    out["emitting"] = emitting_;
    out["particles"] = particles_.size();
}

} // namespace engine
