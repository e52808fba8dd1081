#pragma once
// The music and effects switches and the volumes they give.

class CommanBridge;

// Effects are never set to exactly 0: "off" is this.
inline constexpr float kEffectsVolumeOff = 0.001f;
inline constexpr float kMusicVolumeOff = 0.0f;
inline constexpr float kMusicVolumeOn = 0.1f;
inline constexpr float kEffectsVolumeOn = 0.5f;

// The two switches, under the names the globals show them by; the game's session keeps them.
struct AudioSwitches {
    bool isMusicOn = true;
    bool isSoundOn = true;
};

// Sets the music volume by isMusicOn and the effects volume by isSoundOn, each independently:
// the given volume while its switch is on, its off volume while it is off.
void applyAudioSwitches(const AudioSwitches& switches, float musicVolumeWhenOn,
                        float effectsVolumeWhenOn);

// Turns the music switch on for any `on` but 0, stores it as "isMusicOn" in `bridge`'s store and
// sets the music volume by it.
void setMusicSwitch(AudioSwitches& switches, float on, CommanBridge& bridge);
// The same for the effects switch ("isSoundOn") and the effects volume.
void setSoundSwitch(AudioSwitches& switches, float on, CommanBridge& bridge);
