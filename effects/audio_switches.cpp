#include "effects/audio_switches.h"

#include "engine/scene/engine.h"
#include "engine/system/audio_device.h"
#include "layout/screen_adaptation.h"
#include "state/comman_bridge.h"
#include "state/store_keys.h"

void applyAudioSwitches(float musicVolumeWhenOn, float effectsVolumeWhenOn) {
    auto& audio = engine::Engine::current().audio();
    audio.setMusicVolume(isMusicOn ? musicVolumeWhenOn : kMusicVolumeOff);
    audio.setEffectsVolume(isSoundOn ? effectsVolumeWhenOn : kEffectsVolumeOff);
}

void setMusicSwitch(float on, CommanBridge& bridge) {
    isMusicOn = on != 0.0f;
    bridge.SetBoolUserDefault(store_keys::kIsMusicOn, isMusicOn);
    engine::Engine::current().audio().setMusicVolume(isMusicOn ? kMusicVolumeOn : kMusicVolumeOff);
}

void setSoundSwitch(float on, CommanBridge& bridge) {
    isSoundOn = on != 0.0f;
    bridge.SetBoolUserDefault(store_keys::kIsSoundOn, isSoundOn);
    engine::Engine::current().audio().setEffectsVolume(isSoundOn ? kEffectsVolumeOn
                                                                 : kEffectsVolumeOff);
}
