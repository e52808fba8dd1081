/*
 * Reads both switch flags at the moment of the call and passes one volume for each to the engine's
 * audio device.
 */
#include "app/audio_switches.h"

#include "app/screen_adaptation.h"
#include "engine/scene/engine.h"
#include "engine/system/audio_device.h"

void applyAudioSwitches(float musicVolumeWhenOn, float effectsVolumeWhenOn) {
    auto& audio = engine::Engine::current().audio();
    audio.setMusicVolume(isMusicOn ? musicVolumeWhenOn : kMusicVolumeOff);
    audio.setEffectsVolume(isSoundOn ? effectsVolumeWhenOn : kEffectsVolumeOff);
}
