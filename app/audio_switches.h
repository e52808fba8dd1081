#pragma once
// The volumes the audio switches give when the game comes back to the player.

// Effects are never set to exactly 0: "off" is this.
inline constexpr float kEffectsVolumeOff = 0.001f;
inline constexpr float kMusicVolumeOff = 0.0f;

// Sets the music volume by isMusicOn and the effects volume by isSoundOn, each independently:
// the given volume while its switch is on, its off volume while it is off.
void applyAudioSwitches(float musicVolumeWhenOn, float effectsVolumeWhenOn);
