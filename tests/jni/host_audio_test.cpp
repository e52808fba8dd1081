// The game's sound through the host's players: what a player hears, worked out from the requests
// the recording host was given (an effect is heard when the effects volume in force, times its
// gain, is more than a whisper).
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "host_script.h"
#include "library_game.h"

namespace jnitest {
namespace {

using Lines = std::vector<std::string>;

// Quieter than this is no sound a player hears (the game's "off" is 0.001).
constexpr float kAudible = 0.01f;

struct Heard {
    Lines music;   // "bg_sound.mp3 loop", in the order started
    Lines effects; // file names
};

// `effectsVolume`: the volume in force before the first request.
Heard heardIn(const Lines& requests, float effectsVolume = 1.0f) {
    Heard heard;
    for (const auto& request : requests) {
        std::istringstream words(request);
        std::string verb;
        words >> verb;
        if (verb == "setEffectsVolume") {
            words >> effectsVolume;
        } else if (verb == "playMusic") {
            heard.music.push_back(request.substr(verb.size() + 1));
        } else if (verb == "playEffect") {
            // "playEffect FILE @ PITCH PAN GAIN": the file name may hold spaces.
            const auto at = request.rfind(" @ ");
            std::istringstream numbers(request.substr(at + 3));
            float pitch = 0, pan = 0, gain = 0;
            numbers >> pitch >> pan >> gain;
            if (effectsVolume * gain > kAudible) {
                heard.effects.push_back(request.substr(verb.size() + 1, at - verb.size() - 1));
            }
        }
    }
    return heard;
}

bool holds(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The first table: open the chip panel, take the 10 chip, wait out the panel's lock.
void takeTheFirstChip(LibraryGame& game) {
    game.tap(66, 227);
    game.frames(36);
    game.tap(171.8f, 267);
    game.frames(36);
}

void toTheFirstTable(LibraryGame& game) {
    game.frames(kFramesToLobby);
    game.tap(322, 178); // PLAY
    game.frames(60);
}

class HostAudio : public testing::Test {
protected:
    void SetUp() override { ASSERT_NE(game.handle(), nullptr); }
    LibraryGame game;
};

TEST_F(HostAudio, TheLobbysMusicLoopsFromTheStartWithEveryEffectLoadedAhead) {
    game.frames(kFramesToLobby);
    const Lines requests = host::sounds();
    EXPECT_EQ(heardIn(requests).music, Lines{"bg_sound.mp3 loop"});
    EXPECT_TRUE(holds(requests, "preloadEffect chips.mp3"));
    EXPECT_TRUE(holds(requests, "preloadEffect youwin.mp3"));
    EXPECT_TRUE(holds(requests, "setMusicVolume 0.1"));
}

TEST_F(HostAudio, AChipLandingAndAWinAreHeard) {
    toTheFirstTable(game);
    ASSERT_EQ(game.dump("screen")["name"], "Phase_1");
    host::reset();
    bool won = false;
    for (int round = 0; round < 12 && !won; ++round) {
        takeTheFirstChip(game);
        game.tap(172, 591); // black
        if (round == 0) {
            EXPECT_EQ(heardIn(host::sounds()).effects.back(), "chips.mp3")
                << "heard as the chip lands";
        }
        game.tap(543, 223); // SPIN
        game.frames(60 * 13);
        won = holds(heardIn(host::sounds()).effects, "youwin.mp3");
    }
    EXPECT_TRUE(won) << "black came up in none of the twelve rounds";
    EXPECT_TRUE(holds(heardIn(host::sounds()).effects, "spin.mp3"));
}

TEST_F(HostAudio, WithTheSoundSwitchOffNoEffectIsHeard) {
    game.frames(kFramesToLobby);
    game.tap(66, 1083); // the lobby's sound button
    ASSERT_EQ(game.dump("globals")["isSoundOn"], false);
    host::reset();
    game.tap(322, 178); // PLAY, with its click
    game.frames(60);
    takeTheFirstChip(game);
    game.tap(172, 591);
    const Lines requests = host::sounds();
    EXPECT_TRUE(std::any_of(requests.begin(), requests.end(), [](const std::string& request) {
        return request.rfind("playEffect chips.mp3 @", 0) == 0;
    })) << "the game still plays its effects, at the effects volume of \"off\"";
    EXPECT_EQ(heardIn(requests, 0.001f).effects, Lines{});
}

TEST_F(HostAudio, TheMusicPausesInTheBackgroundAndGoesOnOnReturn) {
    game.frames(kFramesToLobby);
    host::reset();
    roulette_pause(game.handle());
    EXPECT_EQ(host::sounds(),
              (Lines{"pauseMusic", "setMusicVolume 0.0", "setEffectsVolume 0.001"}));
    host::reset();
    roulette_resume(game.handle());
    EXPECT_EQ(host::sounds(), (Lines{"resumeMusic", "setMusicVolume 0.1", "setEffectsVolume 1.0"}));
}

TEST(HostAudioAtTheEnd, TheEndStopsTheMusicAndTheEffectsItStarted) {
    {
        LibraryGame game;
        ASSERT_NE(game.handle(), nullptr);
        game.frames(kFramesToLobby);
        game.tap(322, 178); // PLAY's click: the first effect of the run, id 1
        game.frames(60);
    }
    const Lines requests = host::sounds();
    EXPECT_TRUE(holds(requests, "stopEffect 1")) << "the click's id, as the host gave it";
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back(), "stopMusic");
}

} // namespace
} // namespace jnitest
