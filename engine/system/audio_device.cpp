/*
 * Playback requests become entries in the activity log, and volume changes update two fields that
 * go to the log as a pair. Once the shutdown flag is set, these methods return before touching
 * either.
 */
#include "engine/system/audio_device.h"

#include "engine/system/activity_log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float clampVolume(float volume) {
    // std::clamp would hand a NaN back unchanged, because every comparison with it is false.
    if (std::isnan(volume)) {
        return 0.0f;
    }
    return std::clamp(volume, 0.0f, 1.0f);
}

} // namespace

RecordingAudioDevice::RecordingAudioDevice(ActivityLog& log) : log_(log) {}

void RecordingAudioDevice::playMusic(std::string_view file, bool loop) {
    if (shutDown_) {
        return;
    }
    log_.recordMusic(std::string(file), loop);
}

unsigned RecordingAudioDevice::playEffect(std::string_view file, float, float, float) {
    if (shutDown_) {
        return 0;
    }
    log_.recordEffect(std::string(file));
    // Unsigned arithmetic wraps, so the id after the largest one would be 0.
    const unsigned id = nextId_++;
    if (nextId_ == 0) {
        nextId_ = 1; // 0 means "did not play"
    }
    return id;
}

void RecordingAudioDevice::setMusicVolume(float volume) {
    if (shutDown_) {
        return;
    }
    music_ = clampVolume(volume);
    log_.setVolumes(music_, effects_);
}

void RecordingAudioDevice::setEffectsVolume(float volume) {
    if (shutDown_) {
        return;
    }
    effects_ = clampVolume(volume);
    log_.setVolumes(music_, effects_);
}

} // namespace engine
