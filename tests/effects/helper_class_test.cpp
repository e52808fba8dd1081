/*
 * Drives helper_class through a test engine and reads the outcome back from node state and from
 * the sound effects recorded in the engine's activity log. Time moves only when a test calls step,
 * 60 steps to the second, so delays and scale changes can be pinned to a single frame. Burst tests
 * go through two stages: parti_main prepares a stopped particle system and schedules it, and later
 * steps let it fire. Screen adaptation is the one piece of state that outlives a test's engine, so
 * the fixture publishes it afresh on teardown.
 */
#include "effects/helper_class.h"

#include <fstream>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/actions.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/system/activity_log.h"
#include "layout/axis_factors.h"
#include "layout/screen_adaptation.h"
#include "tests/engine_scene/scene_test_support.h"

namespace {

using Effects = std::vector<std::string>;

// Emission lasts 0.5 s and a particle lives 0.5 s, so a burst is spent about 1 s, or 60 steps,
// after it fires. The 120 and 300 step waits below rely on that; longer values here would need
// longer waits.
constexpr const char* kBurst = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>maxParticles</key><integer>20</integer>
  <key>duration</key><real>0.5</real>
  <key>particleLifespan</key><real>0.5</real>
</dict></plist>)";

void writeBurstFiles(const std::filesystem::path& assets) {
    for (const char* file :
         {"ToolCompleteParticle.plist", "ToolCompleteParticle1.plist", "successParticles.plist"})
        std::ofstream(assets / file) << kBurst;
}

class HelperClassTest : public ::testing::Test {
protected:
    // The burst files have to be in the engine's assets directory before a test calls parti_main,
    // which picks one of the three, so all of them are written even though a test may use just
    // one.
    explicit HelperClassTest(uint32_t seed = 1) : t(seed) {
        for (const char* file : {"ToolCompleteParticle.plist", "ToolCompleteParticle1.plist",
                                 "successParticles.plist"})
            std::ofstream(t.assets.path() / file) << kBurst;
        scene = t.runScene();
        effects = scene->addChild(std::make_unique<helper_class>(), 101);
    }
    // Published factors are shared by the whole process. Without this, the landscape factors from
    // BurstIsScaledByTheMeanAxisFactor would reach later tests, and one of those expects a burst
    // scale of exactly 1.
    ~HelperClassTest() override { publishScreenAdaptation(adaptScreen({640, 1136})); }

    const Effects& playedEffects() { return t.engine->activity().effects(); }

    // Declared first so that it is destroyed last; scene and effects are plain pointers into the
    // node tree it runs and own nothing.
    scene_test::TestEngine t;
    engine::Scene* scene = nullptr;
    helper_class* effects = nullptr;
};

TEST_F(HelperClassTest, TapSoundPlaysTheClickOnce) {
    helper_class::Tap_sound();
    EXPECT_EQ(playedEffects(), Effects{"tap button.mp3"});
}

TEST_F(HelperClassTest, HintSpritesStartHiddenAboveEverything) {
    effects->Hint_main();
    for (engine::Sprite* hint : {effects->handHint, effects->particleHint, effects->blinkHand}) {
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->parent(), effects);
        EXPECT_FALSE(hint->isVisible());
        EXPECT_EQ(hint->zOrder(), helper_class::kHintZOrder);
    }
    EXPECT_EQ(effects->handHint->image(), "hand_indigation.png");
    EXPECT_EQ(effects->particleHint->image(), "particle_hint.png");
    EXPECT_EQ(effects->blinkHand->image(), "hand_indigation.png");
    EXPECT_EQ(effects->blinkHand->opacity(), 0);
    EXPECT_EQ(effects->blinkHand->anchorPoint(), (engine::Vec2{0.1f, 0.9f}));

    // A second call must neither add sprites nor stack them: three children remain, not six.
    effects->Hint_main(); // a screen that asks twice keeps one set of hints
    EXPECT_EQ(effects->children().size(), 3u);
}

TEST_F(HelperClassTest, BounceStopsTheRunningActionFirst) {
    auto* button = scene->addChild(std::make_unique<engine::Node>());
    button->runAction(engine::moveTo(1.0f, {100, 0}));
    // 30 steps are 0.5 s of a 1 s move, so the button is about halfway to x = 100 when the bounce
    // interrupts it.
    t.step(30);
    const engine::Vec2 halfway = button->position();

    helper_class::Scale_in_out_once(button);
    EXPECT_EQ(button->runningActionCount(), 1);
    // The bounce takes 12 steps (0.2 s) down to 0.93 and another 12 back to 1.
    t.step(12);
    EXPECT_FLOAT_EQ(button->scale(), 0.93f);
    t.step(12);
    EXPECT_FLOAT_EQ(button->scale(), 1.0f);
    // The interrupted move had 30 steps left, and 54 have passed by the end of this wait, so a
    // move that had survived would show in the position.
    t.step(30);
    EXPECT_EQ(button->position(), halfway); // the move never carried on
    EXPECT_EQ(button->runningActionCount(), 0);
}

TEST_F(HelperClassTest, SecondBounceGoesAroundTheGivenScale) {
    auto* button = scene->addChild(std::make_unique<engine::Node>());
    button->setScale(0.8f);
    helper_class::Scale_in_out_2_once(button, 0.8f);
    // After 24 steps the node is at its lowest point, 0.1 below the given 0.8.
    t.step(24);
    EXPECT_FLOAT_EQ(button->scale(), 0.7f);
    helper_class::Scale_in_out_2_once(button, 0.8f); // a second tap restarts from where it is
    EXPECT_EQ(button->runningActionCount(), 1);
    // The restarted bounce begins at 0.7 but still ends at the scale passed in, not at the scale
    // it found, so repeated taps cannot shrink a button for good.
    t.step(48);
    EXPECT_FLOAT_EQ(button->scale(), 0.8f);
}

// Nothing is asserted: the test passes if both calls return without touching the null node.
TEST_F(HelperClassTest, BouncesIgnoreAMissingNode) {
    helper_class::Scale_in_out_once(nullptr);
    helper_class::Scale_in_out_2_once(nullptr, 1.0f);
}

TEST_F(HelperClassTest, BurstIsPreparedStoppedAndFiresAfterItsDelay) {
    effects->parti_main({447, 323}, 0.5f);
    engine::ParticleSystem* burst = effects->burstParticle;
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->parent(), effects);
    EXPECT_EQ(burst->position(), (engine::Vec2{447, 323}));
    EXPECT_FLOAT_EQ(burst->scale(), 1.0f);
    EXPECT_FALSE(burst->isEmitting());

    // A delay of 0.5 s is 30 steps, so step 29 is the last silent one and the next fires the
    // burst.
    t.step(29);
    EXPECT_TRUE(playedEffects().empty());
    EXPECT_FALSE(burst->isEmitting());
    t.step(1);
    EXPECT_TRUE(burst->isEmitting());
    // The first sound is picked at random, so only the count and the second sound are fixed.
    ASSERT_EQ(playedEffects().size(), 2u);
    EXPECT_EQ(playedEffects()[1], "particle_sparkle.mp3");
}

TEST_F(HelperClassTest, ASecondBurstReplacesTheFirstBeforeItFires) {
    effects->parti_main({100, 100}, 0.5f);
    engine::ParticleSystem* first = effects->burstParticle;
    t.step(6); // 0.1 s later
    effects->parti_main({200, 200}, 0.5f);
    engine::ParticleSystem* second = effects->burstParticle;
    ASSERT_NE(first, second);

    // The first burst was due at step 30 and the second at 6 + 30 = 36. This wait ends at step 35,
    // late enough for an uncancelled first schedule to have been heard.
    t.step(29);
    EXPECT_TRUE(playedEffects().empty()); // the first schedule was cancelled
    t.step(1);
    EXPECT_EQ(playedEffects().size(), 2u); // one reset_parti: two sounds
    EXPECT_TRUE(second->isEmitting());
    EXPECT_FALSE(first->isEmitting());
    EXPECT_EQ(first->parent(), effects); // the earlier burst stays in the layer

    t.step(120);
    EXPECT_EQ(playedEffects().size(), 2u);
    EXPECT_TRUE(first->particles().empty());
}

// One burst a round: the spent ones go when the next is prepared, so the layer does not grow.
TEST_F(HelperClassTest, ABurstThatFiredAndDiedGoesWhenTheNextIsPrepared) {
    std::size_t childrenAfterFirstRound = 0;
    for (int round = 0; round < 20; ++round) {
        effects->parti_main({100, 100}, 0.1f);
        t.step(300); // fires, and every spark has died
        // The baseline is taken after one full round, so whatever a single round leaves behind is
        // allowed, but 19 more rounds may add nothing to it.
        if (round == 0)
            childrenAfterFirstRound = effects->children().size();
    }
    EXPECT_EQ(effects->children().size(), childrenAfterFirstRound);
}

TEST_F(HelperClassTest, BurstFilesAndSoundsAreAllPickedUnderSomeSeed) {
    std::set<std::string> files;
    std::set<std::string> firstSounds;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        // Each seed gets its own engine and assets directory, apart from the fixture's, so the
        // picks depend on that seed alone.
        scene_test::TestEngine run(seed);
        writeBurstFiles(run.assets.path());
        engine::Scene* root = run.runScene();
        auto* layer = root->addChild(std::make_unique<helper_class>());
        // With no delay the burst fires on the very next step.
        layer->parti_main({0, 0}, 0.0f);
        files.insert(layer->burstParticle->file());
        run.step(1);
        const Effects& played = run.engine->activity().effects();
        ASSERT_EQ(played.size(), 2u);
        firstSounds.insert(played[0]);
        EXPECT_EQ(played[1], "particle_sparkle.mp3");
    }
    // 40 seeds miss one of three files with a chance below 1e-6.
    EXPECT_EQ(files,
              (std::set<std::string>{"ToolCompleteParticle.plist", "ToolCompleteParticle1.plist",
                                     "successParticles.plist"}));
    EXPECT_EQ(firstSounds, (std::set<std::string>{"particle_sparkle.mp3", "particle1.mp3"}));
}

TEST_F(HelperClassTest, BurstIsScaledByTheMeanAxisFactor) {
    publishScreenAdaptation(adaptScreen({1136, 640})); // landscape: the factors differ
    const float mean = meanAxisFactor();
    // If the mean were 1, the scale check below would also pass for a burst that was never scaled.
    ASSERT_NE(mean, 1.0f);
    EXPECT_FLOAT_EQ(mean, (horizontalAxisFactor() + verticalAxisFactor()) / 2);
    effects->parti_main({0, 0}, 0.5f);
    EXPECT_FLOAT_EQ(effects->burstParticle->scale(), mean);
}

TEST_F(HelperClassTest, FiringWithoutAPreparedBurstOnlyPlaysTheSounds) {
    effects->reset_parti();
    EXPECT_EQ(playedEffects().size(), 2u);
}

TEST_F(HelperClassTest, PendingBurstDiesWithItsLayer) {
    effects->parti_main({0, 0}, 0.5f);
    // The layer goes before the 30 steps are up; 60 steps later the schedule must not have fired.
    // The effects pointer is not used after this point.
    effects->removeFromParent();
    t.step(60);
    EXPECT_TRUE(playedEffects().empty());
}

} // namespace
