/*
 * Turns the two switches into volumes on the current engine's audio device. The setters update the
 * caller's switches, store the value through the bridge and then set a fixed volume, while
 * applyAudioSwitches stores nothing and takes its on-volumes from the caller.
 */
#include "effects/audio_switches.h"

#include "engine/scene/engine.h"
#include "engine/system/audio_device.h"
#include "state/comman_bridge.h"
#include "state/store_keys.h"

void applyAudioSwitches(const AudioSwitches& switches, float musicVolumeWhenOn,
                        float effectsVolumeWhenOn) {
    auto& audio = engine::Engine::current().audio();
    audio.setMusicVolume(switches.isMusicOn ? musicVolumeWhenOn : kMusicVolumeOff);
    audio.setEffectsVolume(switches.isSoundOn ? effectsVolumeWhenOn : kEffectsVolumeOff);
}

void setMusicSwitch(AudioSwitches& switches, float on, CommanBridge& bridge) {
    // Compared with exactly 0, so 0.001 and -1 both count as on, and so does NaN.
    switches.isMusicOn = on != 0.0f;
    bridge.SetBoolUserDefault(store_keys::kIsMusicOn, switches.isMusicOn);
    engine::Engine::current().audio().setMusicVolume(switches.isMusicOn ? kMusicVolumeOn
                                                                        : kMusicVolumeOff);
}

void setSoundSwitch(AudioSwitches& switches, float on, CommanBridge& bridge) {
    switches.isSoundOn = on != 0.0f;
    bridge.SetBoolUserDefault(store_keys::kIsSoundOn, switches.isSoundOn);
    engine::Engine::current().audio().setEffectsVolume(switches.isSoundOn ? kEffectsVolumeOn
                                                                          : kEffectsVolumeOff);
}
