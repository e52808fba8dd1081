// Nodes that show assets: sprites, labels, progress bars and particle systems.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <limits>

#include "engine/scene/actions.h"
#include "engine/scene/label.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/progress_bar.h"
#include "engine/scene/sprite.h"
#include "engine/scene/texture_cache.h"
#include "engine/system/activity_log.h"
#include "engine/system/file_system.h"
#include "engine/system/plist.h"
#include "scene_test_support.h"

using namespace engine;

namespace {

// The search resumes one character after each hit, so overlapping hits count too.
int occurrences(const std::string& text, const std::string& word) {
    int count = 0;
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++count;
    return count;
}

class AssetNodesTest : public ::testing::Test {
protected:
    scene_test::TestEngine t;
    Scene* scene = t.runScene();
};

TEST_F(AssetNodesTest, SpriteTakesThePixelSizeOfItsImage) {
    t.addImage("board.png", 120, 45);
    t.addImage("small.png", 8, 6);
    Sprite* sprite = scene->addChild(std::make_unique<Sprite>("board.png"));
    EXPECT_EQ(sprite->contentSize(), (Size{120, 45}));
    EXPECT_EQ(sprite->anchorPoint(), (Vec2{0.5f, 0.5f}));
    // The sprite must take over the new image's size as well, or it would keep the old box of 120
    // by 45.
    sprite->setTexture("small.png");
    EXPECT_EQ(sprite->image(), "small.png");
    EXPECT_EQ(sprite->contentSize(), (Size{8, 6}));
}

TEST_F(AssetNodesTest, MissingImageIsEmptyWarnedOnceAndRecorded) {
    // Both sprites are made inside one capture, so a second warning for the same name would be
    // counted.
    testing::internal::CaptureStderr();
    Sprite* first = scene->addChild(std::make_unique<Sprite>("nowhere.png"));
    Sprite* second = scene->addChild(std::make_unique<Sprite>("nowhere.png"));
    const std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_EQ(first->contentSize(), (Size{0, 0}));
    EXPECT_EQ(second->contentSize(), (Size{0, 0}));
    EXPECT_EQ(occurrences(warnings, "nowhere.png"), 1) << warnings;
    const auto& missing = t.engine->activity().missingAssets();
    EXPECT_NE(std::find(missing.begin(), missing.end(), "nowhere.png"), missing.end());
}

TEST_F(AssetNodesTest, TextureCachePreloadsAndKnowsNotAPng) {
    t.addImage("a.png", 3, 4);
    { std::ofstream(t.assets.path() / "fake.png") << "not an image"; }
    TextureCache& cache = t.engine->textures();
    // addImage only writes the file; the cache does not hold it until add has read it.
    EXPECT_FALSE(cache.contains("a.png"));
    EXPECT_TRUE(cache.add("a.png"));
    EXPECT_TRUE(cache.contains("a.png"));
    EXPECT_EQ(cache.imageSize("a.png"), (Size{3, 4}));
    // Captured and thrown away, to keep the expected warning out of the test output.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(cache.add("fake.png"));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(cache.imageSize("fake.png"), (Size{0, 0}));
}

TEST_F(AssetNodesTest, LabelIsMeasuredAndRemeasuredWhenTheTextChanges) {
    // The game font is not among the test's assets, so without a system font there is nothing to
    // fall back on.
    if (FileSystem::defaultFontPath().empty())
        GTEST_SKIP() << "no system font to measure with";
    testing::internal::CaptureStderr(); // the game font is absent: the fallback is warned about
    Label* label = scene->addChild(std::make_unique<Label>("10", "ARLRDBD.ttf", 25));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(label->fontPath(), FileSystem::defaultFontPath());
    const Size two = label->contentSize();
    EXPECT_GT(two.width, 0);
    EXPECT_GT(two.height, 20);
    label->setText("10000");
    // Five digits against two, so about 2.5 times the width.
    EXPECT_GT(label->contentSize().width, two.width * 2);
    label->setText("10\n10");
    // Two equal lines are as wide as one. The factor 1.8 instead of 2 leaves room for line spacing
    // that differs from the height of a single line.
    EXPECT_FLOAT_EQ(label->contentSize().width, two.width);
    EXPECT_GT(label->contentSize().height, two.height * 1.8f);
    label->setText("10");
    label->setOutline({0, 0, 0, 255}, 2);
    // The outline adds its 2 pixels on the left and on the right: 2 * 2 = 4.
    EXPECT_FLOAT_EQ(label->contentSize().width, two.width + 4);
}

TEST_F(AssetNodesTest, ProgressBarGrowsFromItsMidpointAlongItsChangeRate) {
    t.addImage("bar.png", 200, 20);
    ProgressBar* bar = scene->addChild(std::make_unique<ProgressBar>("bar.png"));
    bar->setMidpoint({0, 0.5f});
    bar->setChangeRate({1, 0});
    // 25% of 200 is 50 pixels. With the midpoint at the left they cover 0 to 50, at the right 150
    // to 200. The change rate of 0 in y keeps the full height of 20.
    bar->setPercentage(25);
    EXPECT_EQ(bar->visibleRect(), (Rect{0, 0, 50, 20}));
    bar->setMidpoint({1, 0.5f});
    EXPECT_EQ(bar->visibleRect(), (Rect{150, 0, 50, 20}));
    // A percentage above the range is clamped to 100.
    bar->setPercentage(140);
    EXPECT_FLOAT_EQ(bar->percentage(), 100);
}

TEST_F(AssetNodesTest, ProgressActionFillsTheBarInTime) {
    t.addImage("bar.png", 200, 20);
    ProgressBar* bar = scene->addChild(std::make_unique<ProgressBar>("bar.png"));
    bar->runAction(progressFromTo(4.0f, 0, 100));
    // 4 s is 240 frames, so 120 of them fill half the bar.
    t.step(120);
    EXPECT_FLOAT_EQ(bar->percentage(), 50);
    t.step(120);
    EXPECT_FLOAT_EQ(bar->percentage(), 100);
}

// speed is written as text and must still be read as the number 120. Emission lasts 30 frames and
// a particle lives 0.5 to 1.5 s, so about 120 frames after the start they are all gone.
constexpr const char* kBurst = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
  <key>maxParticles</key><integer>50</integer>
  <key>duration</key><real>0.5</real>
  <key>particleLifespan</key><real>1</real>
  <key>particleLifespanVariance</key><real>0.5</real>
  <key>angle</key><real>90</real>
  <key>angleVariance</key><real>45</real>
  <key>speed</key><string>120</string>
  <key>gravityy</key><real>-100</real>
  <key>blendAdditive</key><true/>
</dict></plist>)";

// A fresh engine for each call starts the random numbers from the seed, so calls can be compared.
// The positions are copied out because the particles go when the engine does. The 20 frames stay
// inside the 30 of emission.
std::vector<Vec2> burstPositions(uint32_t seed) {
    scene_test::TestEngine t(seed);
    std::ofstream(t.assets.path() / "burst.plist") << kBurst;
    Scene* scene = t.runScene();
    auto* burst = scene->addChild(std::make_unique<ParticleSystem>("burst.plist"));
    t.step(20);
    std::vector<Vec2> positions;
    for (const Particle& p : burst->particles())
        positions.push_back(p.position);
    return positions;
}

TEST_F(AssetNodesTest, ParticlesLoadTheirDescriptionAndRepeatUnderOneSeed) {
    std::ofstream(t.assets.path() / "burst.plist") << kBurst;
    auto* burst = scene->addChild(std::make_unique<ParticleSystem>("burst.plist"));
    EXPECT_EQ(burst->config().maxParticles, 50);
    EXPECT_FLOAT_EQ(burst->config().emissionRate, 50); // maxParticles / lifespan
    EXPECT_FLOAT_EQ(burst->config().speed, 120);
    EXPECT_TRUE(burst->config().blendAdditive);
    // The description lists no finish colour, so this is the default: particles end fully
    // transparent.
    EXPECT_FLOAT_EQ(burst->config().finishColor.a, 0);

    const auto a = burstPositions(7);
    const auto b = burstPositions(7);
    // With an empty list the loop below would pass without comparing anything.
    ASSERT_FALSE(a.empty());
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(a[i], b[i]);
    EXPECT_NE(a, burstPositions(8));
}

TEST_F(AssetNodesTest, ParticleEmissionStopsResetsAndEnds) {
    std::ofstream(t.assets.path() / "burst.plist") << kBurst;
    auto* burst = scene->addChild(std::make_unique<ParticleSystem>("burst.plist"));
    // A new system emits from the start, so it has to be stopped here.
    burst->stopSystem();
    t.step(10);
    EXPECT_TRUE(burst->particles().empty());
    // Emission starts over from zero, so the 10 + 30 frames that follow run past its 30. The 120
    // after them cover the longest life, 1.5 s or 90 frames.
    burst->resetSystem();
    t.step(10);
    EXPECT_FALSE(burst->particles().empty());
    t.step(30); // the 0.5 s of emission have run out
    EXPECT_FALSE(burst->isEmitting());
    t.step(120); // every particle has lived its life
    EXPECT_TRUE(burst->particles().empty());
}

TEST_F(AssetNodesTest, ParticleBirthsFollowTheRateUpToTheLimit) {
    ParticleConfig config;
    config.maxParticles = 1000;
    config.lifespan = 10;
    config.emissionRate = 90; // 1.5 births per frame
    ParticleSystem steady(config);
    // The half birth left over in a frame must carry into the next: 60 * 1.5 = 90, where rounding
    // down in each frame would give 60. With a life of 10 s no particle dies meanwhile.
    for (int frame = 0; frame < 60; ++frame)
        steady.step(1.0f / 60);
    EXPECT_EQ(steady.particles().size(), 90u);

    // Rates far beyond what a float carry can count down one by one fill the emitter at once.
    for (float rate : {1e12f, 1e30f, std::numeric_limits<float>::infinity()}) {
        config.maxParticles = 40;
        config.emissionRate = rate;
        // Taking 1 from the carry for each birth would get nowhere at these rates, since 1e30f - 1
        // is still 1e30f. The limit of 40 has to end the births, and the second step must not
        // exceed it.
        ParticleSystem flood(config);
        flood.step(1.0f / 60);
        EXPECT_EQ(flood.particles().size(), 40u) << rate;
        flood.step(1.0f / 60);
        EXPECT_EQ(flood.particles().size(), 40u) << rate;
    }
}

TEST_F(AssetNodesTest, ParticleLimitHoldsAtTheEndsOfItsRange) {
    // Values too large for an int are clamped, not cut to 32 bits, which would turn 2^32 into 0
    // and 5,000,000,000 into 705,032,704. A negative limit reads as 0.
    const std::pair<int64_t, int> cases[] = {{5'000'000'000, std::numeric_limits<int>::max()},
                                             {-3, 0},
                                             {int64_t{1} << 32, std::numeric_limits<int>::max()}};
    for (const auto& [written, read] : cases) {
        engine::PlistDictionary description;
        description["maxParticles"] = engine::PlistValue(written);
        EXPECT_EQ(ParticleConfig::fromPlist(engine::PlistValue(description)).maxParticles, read)
            << written;
    }
}

// The file is read once: a burst made after it changed on disk still has what was read first.
TEST_F(AssetNodesTest, ParticleDescriptionsAreReadOncePerFile) {
    std::ofstream(t.assets.path() / "burst.plist") << kBurst;
    auto* first = scene->addChild(std::make_unique<ParticleSystem>("burst.plist"));
    // This replaces the whole file, so reading it again would not yield the 50 and the 120 that
    // the second burst is checked for.
    std::ofstream(t.assets.path() / "burst.plist") << "no description";
    auto* second = scene->addChild(std::make_unique<ParticleSystem>("burst.plist"));
    EXPECT_EQ(second->config().maxParticles, 50);
    EXPECT_FLOAT_EQ(second->config().speed, first->config().speed);
    EXPECT_TRUE(second->isEmitting());
}

TEST_F(AssetNodesTest, MissingParticleFileEmitsNothing) {
    testing::internal::CaptureStderr();
    // The node is still created and can be stepped; it just has nothing to emit.
    auto* burst = scene->addChild(std::make_unique<ParticleSystem>("none.plist"));
    testing::internal::GetCapturedStderr();
    t.step(10);
    EXPECT_TRUE(burst->particles().empty());
}

} // namespace
