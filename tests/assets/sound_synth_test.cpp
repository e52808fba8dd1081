// The synthesised sounds are clean signals: finite, loud enough, never clipping, without a click
// at either end; the music joins its end to its start.
#include "tools/assetgen/asset_manifest.h"
#include "tools/assetgen/sound_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace asset_checks {
namespace {

TEST(SoundSynth, EverySoundIsAFiniteSignalWithHeadroom) {
    for (const std::string& name : assetgen::assetNames(assetgen::AssetKind::Sound)) {
        const std::vector<float> samples = assetgen::synthesizeSound(name);
        ASSERT_FALSE(samples.empty()) << name;
        float peak = 0;
        for (float s : samples) {
            ASSERT_TRUE(std::isfinite(s)) << name;
            peak = std::max(peak, std::fabs(s));
        }
        EXPECT_GE(peak, 0.5f) << name;
        EXPECT_LE(peak, 0.9f) << name;
    }
}

TEST(SoundSynth, EffectsStartAndEndInSilence) {
    for (const std::string& name : assetgen::assetNames(assetgen::AssetKind::Sound)) {
        if (name == "bg_sound.mp3") {
            continue;
        }
        const std::vector<float> samples = assetgen::synthesizeSound(name);
        EXPECT_LT(std::fabs(samples.front()), 0.01f) << name;
        EXPECT_LT(std::fabs(samples.back()), 0.01f) << name;
    }
}

TEST(SoundSynth, MusicLoopsWithoutAJump) {
    const std::vector<float> music = assetgen::synthesizeSound("bg_sound.mp3");
    ASSERT_GT(music.size(), std::size_t(assetgen::kSampleRate));
    // the step from the last sample back to the first is no bigger than a step inside the loop
    float largestStep = 0;
    for (std::size_t i = 1; i < music.size(); ++i) {
        largestStep = std::max(largestStep, std::fabs(music[i] - music[i - 1]));
    }
    EXPECT_LE(std::fabs(music.front() - music.back()), largestStep);
}

TEST(SoundSynth, UnknownNamesGiveNoSound) {
    EXPECT_TRUE(assetgen::synthesizeSound("no such sound.mp3").empty());
}

} // namespace
} // namespace asset_checks
