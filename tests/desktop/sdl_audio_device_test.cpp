/*
 * Checks the volume and panning arithmetic as plain functions, then drives a real SdlAudioDevice
 * on SDL's dummy audio driver. The fixture writes silent WAV files into a temporary folder, which
 * the device reads through the engine's file system. Results are read from two sides: the activity
 * log tells what the game asked for, and SDL_mixer's own global state tells what is playing,
 * paused or how loud it is. Effect ids tie the two together, with 0 standing for an effect that
 * did not start.
 */
#include "platform/desktop/sdl_audio_device.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>

#include "desktop_test_support.h"
#include "engine/system/activity_log.h"
#include "engine/system/file_system.h"
#include "platform/desktop/sdl_libraries.h"
#include "tests/support/case_names.h"

namespace desktop {
namespace {

// `tenths` tenths of a second of silence as 16-bit mono PCM.
void writeSilentWav(const std::filesystem::path& file, uint32_t tenths = 1) {
    // A tenth of a second is 2205 samples of two bytes, so 300 tenths give 661500 samples and
    // 1323000 bytes.
    const uint32_t rate = 22050, samples = rate / 10 * tenths, dataBytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    // Writes the bytes as they lie in memory, which is the order RIFF wants on a little-endian
    // machine.
    auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data chunk's header make 36, then the samples.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(rate);
    // Bytes per second, then bytes per sample frame, then bits per sample: all three must agree
    // with one 16-bit channel.
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    const std::string silence(dataBytes, '\0');
    out.write(silence.data(), dataBytes);
}

struct VolumeCase {
    float volume;
    int mixer;
};

class MixerVolumeTest : public testing::TestWithParam<VolumeCase> {};

TEST_P(MixerVolumeTest, MapsZeroToOneOntoTheMixerScale) {
    EXPECT_EQ(mixerVolume(GetParam().volume), GetParam().mixer);
}

// The scale has 128 steps and rounds to the nearest: 0.1 gives 12.8, so 13, while 0.001 gives
// 0.128, so 0. Values outside the range are clamped, and a NaN, which has no defined conversion to
// an integer, counts as silence.
INSTANTIATE_TEST_SUITE_P(Cases, MixerVolumeTest,
                         testing::Values(VolumeCase{0.0f, 0}, VolumeCase{1.0f, 128},
                                         VolumeCase{0.5f, 64}, VolumeCase{0.1f, 13},
                                         VolumeCase{0.001f, 0}, VolumeCase{-1.0f, 0},
                                         VolumeCase{2.0f, 128},
                                         VolumeCase{std::numeric_limits<float>::quiet_NaN(), 0}),
                         test_names::describedBy([](const VolumeCase& c) {
                             return "volume " + testing::PrintToString(c.volume);
                         }));

TEST(PanningGains, CentreIsFullOnBothSidesAndTheEdgesSilenceOne) {
    EXPECT_EQ(panningGains(0.0f), std::make_pair(uint8_t{255}, uint8_t{255}));
    EXPECT_EQ(panningGains(-1.0f), std::make_pair(uint8_t{255}, uint8_t{0}));
    EXPECT_EQ(panningGains(1.0f), std::make_pair(uint8_t{0}, uint8_t{255}));
    // Only the side turned away from is lowered: half of 255 is 127.5, rounded up to 128. A pan
    // beyond the edge, such as 7, acts as 1.
    EXPECT_EQ(panningGains(0.5f), std::make_pair(uint8_t{128}, uint8_t{255}));
    EXPECT_EQ(panningGains(7.0f), std::make_pair(uint8_t{0}, uint8_t{255}));
}

class SdlAudioDeviceTest : public testing::Test {
protected:
    // Runs before the first fixture is built, because SDL reads the variable when its audio
    // starts, which happens in the constructor of libraries_. The dummy driver needs no sound
    // hardware.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void SetUp() override {
        ASSERT_TRUE(libraries_.ok()) << libraries_.error();
        writeSilentWav(assets_ / "tap.wav");
        device_ = std::make_unique<SdlAudioDevice>();
        device_->bind(files_, activity_);
        ASSERT_TRUE(device_->hasOutput());
    }

    // Members are destroyed in reverse order, so the libraries outlast the device, and so do the
    // files and the log it is bound to.
    SdlLibraries libraries_{SDL_INIT_AUDIO};
    TempDir assets_;
    engine::ActivityLog activity_;
    engine::FileSystem files_{assets_.path(), assets_.path() / "data", &activity_};
    std::unique_ptr<SdlAudioDevice> device_;
};

TEST_F(SdlAudioDeviceTest, PlaysEffectsAndRecordsWhatWasAsked) {
    EXPECT_NE(device_->playEffect("tap.wav", 1.0f, 0.0f, 1.0f), 0u);
    EXPECT_NE(device_->playEffect("tap.wav", 1.0f, -1.0f, 0.5f), 0u);
    EXPECT_EQ(device_->playEffect("absent.wav", 1.0f, 0.0f, 1.0f), 0u);
    // A request is logged even when its file is missing, in the order asked.
    EXPECT_EQ(activity_.effects(), (std::vector<std::string>{"tap.wav", "tap.wav", "absent.wav"}));
    EXPECT_EQ(activity_.missingAssets(), (std::vector<std::string>{"absent.wav"}));
    device_->playMusic("tap.wav", true);
    ASSERT_EQ(activity_.music().size(), 1u);
    EXPECT_TRUE(activity_.music()[0].loop);
    device_->stopMusic();
    device_->stopAllEffects();
}

TEST_F(SdlAudioDeviceTest, TheMusicPausesAndGoesOnAndAnEffectStopsByItsId) {
    writeSilentWav(assets_ / "long.wav", 300); // still playing when the test looks
    device_->playMusic("tap.wav", true);
    device_->pauseMusic();
    EXPECT_EQ(Mix_PausedMusic(), 1);
    device_->resumeMusic();
    EXPECT_EQ(Mix_PausedMusic(), 0);
    device_->preloadEffect("long.wav");
    const unsigned first = device_->playEffect("long.wav", 1.0f, 0.0f, 1.0f);
    const unsigned second = device_->playEffect("long.wav", 1.0f, 0.0f, 1.0f);
    // Two plays of one file take a channel each; -1 makes the mixer count all channels.
    ASSERT_EQ(Mix_Playing(-1), 2);
    device_->stopEffect(first);
    EXPECT_EQ(Mix_Playing(-1), 1) << "the other one plays on";
    // Neither 0 nor the id of an effect already stopped may touch the one still playing.
    device_->stopEffect(0);
    device_->stopEffect(first);
    EXPECT_EQ(Mix_Playing(-1), 1);
    device_->stopEffect(second);
    EXPECT_EQ(Mix_Playing(-1), 0);
    device_->stopMusic();
}

// Preloaded effects are decoded on a thread of their own: each plays once its turn has come, a
// file that is no sound plays nothing, a missing one is reported when it is preloaded, and the
// device shuts down with effects still being decoded.
TEST_F(SdlAudioDeviceTest, PreloadedEffectsPlayOnceDecodedAndShutDownMidway) {
    for (int i = 0; i < 6; ++i) {
        writeSilentWav(assets_ / ("effect" + std::to_string(i) + ".wav"), 20);
    }
    // Unlike absent.wav this file exists, so it fails at decoding and must not be listed as
    // missing.
    std::ofstream(assets_ / "noise.wav") << "not a sound";
    for (int i = 0; i < 6; ++i) {
        device_->preloadEffect("effect" + std::to_string(i) + ".wav");
    }
    device_->preloadEffect("noise.wav");
    device_->preloadEffect("absent.wav");
    device_->preloadEffect("effect0.wav"); // asked twice, decoded once
    EXPECT_EQ(activity_.missingAssets(), (std::vector<std::string>{"absent.wav"}));
    // The last of the six queued effects is asked for at once, and still has to start rather than
    // be refused for not being ready.
    EXPECT_NE(device_->playEffect("effect5.wav", 1.0f, 0.0f, 1.0f), 0u);
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(device_->playEffect("noise.wav", 1.0f, 0.0f, 1.0f), 0u);
    EXPECT_EQ(device_->playEffect("absent.wav", 1.0f, 0.0f, 1.0f), 0u);
    device_->stopAllEffects();

    // A fresh batch is queued right before the shutdown, so that there can be decoding work left
    // when it comes.
    for (int i = 6; i < 12; ++i) {
        writeSilentWav(assets_ / ("effect" + std::to_string(i) + ".wav"), 20);
        device_->preloadEffect("effect" + std::to_string(i) + ".wav");
    }
    device_->shutdown(); // takes what is still being decoded before the output closes
    EXPECT_EQ(device_->playEffect("effect9.wav", 1.0f, 0.0f, 1.0f), 0u);
}

TEST_F(SdlAudioDeviceTest, VolumesReachTheMixerClampedAndRecorded) {
    device_->setMusicVolume(0.1f);
    device_->setEffectsVolume(0.001f);
    // Passing -1 asks for the volume without changing it. The mixer holds whole steps, while the
    // log keeps the fraction that was set.
    EXPECT_EQ(Mix_VolumeMusic(-1), 13);
    EXPECT_EQ(Mix_MasterVolume(-1), 0);
    EXPECT_FLOAT_EQ(activity_.musicVolume(), 0.1f);
    EXPECT_FLOAT_EQ(activity_.effectsVolume(), 0.001f);
    device_->setEffectsVolume(3.0f);
    EXPECT_FLOAT_EQ(device_->effectsVolume(), 1.0f);
    EXPECT_EQ(Mix_MasterVolume(-1), 128);
}

TEST_F(SdlAudioDeviceTest, NothingHappensAfterShutdown) {
    device_->shutdown();
    EXPECT_FALSE(device_->hasOutput());
    EXPECT_EQ(device_->playEffect("tap.wav", 1.0f, 0.0f, 1.0f), 0u);
    device_->playMusic("tap.wav", false);
    device_->setMusicVolume(0.3f);
    device_->shutdown();
    // After a shutdown the requests are not even logged, and the music volume stays at its initial
    // 1 in spite of the 0.3 set above. The second shutdown has to pass without effect.
    EXPECT_TRUE(activity_.effects().empty());
    EXPECT_TRUE(activity_.music().empty());
    EXPECT_FLOAT_EQ(device_->musicVolume(), 1.0f);
}

} // namespace
} // namespace desktop
