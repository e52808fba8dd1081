/*
 * Plays the tap and burst effects and keeps the sprites and emitters they need as children of the
 * layer. parti_main adds a stopped emitter and schedules reset_parti, which plays the sounds,
 * starts the emission and lists the emitter as fired. A later parti_main removes the listed
 * emitters that have died out. burstParticle links the steps: reset_parti fires whichever emitter
 * was made last.
 */
#include "effects/helper_class.h"
#include "effects/sound_effect.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/scene/actions.h"
#include "engine/scene/engine.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "engine/system/audio_device.h"
#include "engine/system/random_source.h"
#include "layout/axis_factors.h"

namespace {

constexpr std::array<const char*, 3> kBurstFiles{
    "ToolCompleteParticle.plist", "ToolCompleteParticle1.plist", "successParticles.plist"};

uint32_t random32() {
    return engine::Engine::current().random().next32();
}

void bounce(engine::Node* node, float low, float high, float seconds) {
    if (!node)
        return;
    // Without this, a second call during a bounce would leave two sequences setting the scale of
    // the same node.
    node->stopAllActions();
    node->runAction(
        engine::sequence(engine::scaleTo(seconds, low), engine::scaleTo(seconds, high)));
}

std::unique_ptr<engine::Sprite> hiddenSprite(const char* image) {
    auto sprite = std::make_unique<engine::Sprite>(image);
    sprite->setVisible(false);
    return sprite;
}

} // namespace

helper_class::~helper_class() = default;

void helper_class::Tap_sound() {
    playEffect("tap button.mp3");
}

void helper_class::Scale_in_out_once(engine::Node* node) {
    bounce(node, 0.93f, 1.0f, 0.2f);
}

void helper_class::Scale_in_out_2_once(engine::Node* node, float s) {
    bounce(node, s - 0.1f, s, 0.4f);
}

void helper_class::Hint_main() {
    if (handHint)
        return;
    handHint = addChild(hiddenSprite("hand_indigation.png"), kHintZOrder);
    particleHint = addChild(hiddenSprite("particle_hint.png"), kHintZOrder);
    auto blink = hiddenSprite("hand_indigation.png");
    blink->setOpacity(0);
    blink->setAnchorPoint({0.1f, 0.9f});
    blinkHand = addChild(std::move(blink), kHintZOrder);
}

void helper_class::parti_main(engine::Vec2 position, float delay) {
    // This may remove the emitter burstParticle still points to, so the pointer must take the new
    // one before anything reads it.
    removeSpentBursts();
    auto burst =
        std::make_unique<engine::ParticleSystem>(kBurstFiles[random32() % kBurstFiles.size()]);
    burst->setPosition(position);
    burst->setScale(meanAxisFactor());
    burst->stopSystem();
    burstParticle = addChild(std::move(burst));

    // Two calls 0.3 s apart, each with a delay of 0.5 s, fire once, 0.5 s after the second.
    unschedule(kResetPartiKey);
    scheduleOnce(kResetPartiKey, delay, [this](float) { reset_parti(); });
}

void helper_class::reset_parti() {
    playEffect(random32() % 2 == 0 ? "particle_sparkle.mp3" : "particle1.mp3");
    playEffect("particle_sparkle.mp3");
    if (burstParticle) {
        burstParticle->resetSystem();
        // An emitter fired again must not be listed twice, or removeSpentBursts would use its
        // pointer again after removing the node. One that has not fired stays off the list
        // because, stopped and without particles, it would pass for spent.
        if (std::find(firedBursts_.begin(), firedBursts_.end(), burstParticle) ==
            firedBursts_.end()) {
            firedBursts_.push_back(burstParticle);
        }
    }
}

// A burst that has fired and whose sparks have all died shows nothing any more; without this a
// screen that celebrates every round would gather one dead emitter per round.
void helper_class::removeSpentBursts() {
    std::erase_if(firedBursts_, [](engine::ParticleSystem* burst) {
        if (burst->isEmitting() || !burst->particles().empty()) {
            return false;
        }
        burst->removeFromParent();
        return true;
    });
}
