/*
 * Plays music and effects through SDL_mixer and records what is asked for in the activity log.
 * Play calls do nothing until bind() has supplied the files and the log; after that they are
 * recorded even when no output could be opened. Decoded effects stay in effectCache_, filled at
 * first play or from work preloaded on the decoder's thread, which waits in decoding_ until it is
 * taken. Shutting down is final: later calls to play, stop or change volume have no effect.
 */
#include "platform/desktop/sdl_audio_device.h"

#include <algorithm>
#include <cmath>

#include "engine/system/activity_log.h"
#include "engine/system/file_system.h"
#include "engine/system/log.h"

namespace desktop {
namespace {

constexpr int kChannels = 16;
constexpr int kSampleRate = 44100;
constexpr int kChunkBytes = 1024;

float clampVolume(float volume) {
    // NaN would pass through std::clamp unchanged and has no meaningful rounding to an integer, so
    // it becomes silence first.
    return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

} // namespace

int mixerVolume(float volume) {
    // The mixer's full volume is 128, so 0.5 gives 64.
    return static_cast<int>(std::lround(clampVolume(volume) * MIX_MAX_VOLUME));
}

std::pair<uint8_t, uint8_t> panningGains(float pan) {
    const float p = std::isnan(pan) ? 0.0f : std::clamp(pan, -1.0f, 1.0f);
    // Panning lowers the far side and never raises the near one: a pan of 0.5 gives 128 on the
    // left and 255 on the right, where 1.5 is cut to 1. At the centre both sides are full.
    auto gain = [](float g) { return static_cast<uint8_t>(std::lround(std::min(g, 1.0f) * 255)); };
    return {gain(1.0f - p), gain(1.0f + p)};
}

SdlAudioDevice::SdlAudioDevice() {
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kChunkBytes) != 0) {
        engine::logWarning("no audio output, the game stays silent: %s", Mix_GetError());
        return;
    }
    // Set before the volume calls below, which do nothing while it is false.
    open_ = true;
    Mix_AllocateChannels(kChannels);
    applyMusicVolume();
    applyEffectsVolume();
}

SdlAudioDevice::~SdlAudioDevice() {
    shutdown();
}

void SdlAudioDevice::bind(engine::FileSystem& files, engine::ActivityLog& activity) {
    files_ = &files;
    activity_ = &activity;
    // Volumes may have been set before the log was bound, so it is given the current ones here.
    activity_->setVolumes(music_, effects_);
}

void SdlAudioDevice::playMusic(std::string_view file, bool loop) {
    if (shutDown_ || activity_ == nullptr) {
        return;
    }
    activity_->recordMusic(std::string(file), loop);
    if (!open_) {
        return;
    }
    const auto path = files_->resourcePath(file);
    if (!path) {
        return;
    }
    // A file that was not found has already returned and left the old music playing. From here on
    // the old music is gone, even if the new file fails to load.
    currentMusic_.reset(); // halts what was playing
    currentMusic_.reset(Mix_LoadMUS(path->c_str()));
    if (!currentMusic_) {
        engine::logWarning("cannot play the music %s: %s", path->c_str(), Mix_GetError());
        return;
    }
    // -1 repeats until stopped, 1 plays through once.
    Mix_PlayMusic(currentMusic_.get(), loop ? -1 : 1);
    applyMusicVolume();
}

void SdlAudioDevice::stopMusic() {
    if (open_ && !shutDown_) {
        Mix_HaltMusic();
    }
}

// Looks in the cache, then among the preloaded effects, waiting for the decoder if it must, and
// otherwise decodes on the calling thread. Each path ends with an entry in the cache, so the final
// lookups cannot miss; a null chunk in it marks a failure.
Mix_Chunk* SdlAudioDevice::effect(std::string_view file) {
    if (const auto found = effectCache_.find(file); found != effectCache_.end()) {
        return found->second.get();
    }
    if (const auto preloaded = decoding_.find(file); preloaded != decoding_.end()) {
        const std::string path = std::move(preloaded->second.path);
        DecodedEffect decoded = preloaded->second.effect.get();
        // The path and the result are taken out before the entry goes. `file` is used again below,
        // so it must not point into this entry's key.
        decoding_.erase(preloaded);
        keepEffect(file, std::move(decoded), path);
        return effectCache_.find(file)->second.get();
    }
    DecodedEffect decoded;
    std::string path;
    if (const auto found = files_->resourcePath(file)) {
        path = found->string();
        decoded = decodeEffect(path);
    }
    keepEffect(file, std::move(decoded), path);
    return effectCache_.find(file)->second.get();
}

// A file that could not be read is kept as null, said once and not read again.
void SdlAudioDevice::keepEffect(std::string_view file, DecodedEffect decoded,
                                const std::string& path) {
    // An empty path means the file was not found, so this warning is only for files that were
    // found but could not be decoded.
    if (!decoded.chunk && !path.empty()) {
        engine::logWarning("cannot play the effect %s: %s", path.c_str(), decoded.error.c_str());
    }
    effectCache_.emplace(std::string(file), std::move(decoded.chunk));
}

// SDL_mixer cannot change the pitch; the game plays every effect at pitch 1.
unsigned SdlAudioDevice::playEffect(std::string_view file, float /*pitch*/, float pan, float gain) {
    if (shutDown_ || activity_ == nullptr) {
        return 0;
    }
    activity_->recordEffect(std::string(file));
    // Without an output this block is skipped and the call still returns a fresh id, as if the
    // effect had played.
    if (open_) {
        Mix_Chunk* chunk = effect(file);
        if (chunk == nullptr) {
            return 0;
        }
        // The last argument counts repeats, so 0 plays the effect once.
        const int channel = Mix_PlayChannel(-1, chunk, 0);
        if (channel < 0) {
            return 0; // every channel is busy
        }
        // A channel keeps its volume from the effect before, so it is set at each play.
        Mix_Volume(channel, mixerVolume(gain));
        const auto [left, right] = panningGains(pan);
        Mix_SetPanning(channel, left, right);
        // Reusing a channel replaces its old id, so a late stop for the earlier effect cannot cut
        // off the new one.
        effectOnChannel_[channel] = nextId_;
    }
    const unsigned id = nextId_++;
    // The counter wraps round to 0 after the largest unsigned value.
    if (nextId_ == 0) {
        nextId_ = 1; // 0 means "did not play"
    }
    return id;
}

void SdlAudioDevice::stopEffect(unsigned id) {
    if (!open_ || shutDown_ || id == 0) {
        return;
    }
    for (const auto& [channel, played] : effectOnChannel_) {
        // Entries remain after their effect has ended, so the channel is also checked for still
        // playing.
        if (played == id && Mix_Playing(channel)) {
            Mix_HaltChannel(channel);
        }
    }
}

// Decoded on the decoder's thread, off the game's start; the file is looked up here, on the
// game thread, so that a missing one is reported as before.
void SdlAudioDevice::preloadEffect(std::string_view file) {
    if (!open_ || shutDown_ || files_ == nullptr || effectCache_.contains(file) ||
        decoding_.contains(file)) {
        return;
    }
    const auto path = files_->resourcePath(file);
    if (!path) {
        // The null entry makes later plays of a missing file return at once without another
        // lookup.
        keepEffect(file, {}, {});
        return;
    }
    if (!decoder_) {
        decoder_ = std::make_unique<EffectDecoder>();
    }
    decoding_.emplace(std::string(file),
                      Decoding{path->string(), decoder_->decode(path->string())});
}

// What is still being decoded is taken before the output closes: each effect is made for it.
void SdlAudioDevice::finishDecoding() {
    if (decoder_) {
        decoder_->finish();
    }
    // Going through effect() moves each pending result into the cache, which shutdown() then frees
    // with the rest.
    while (!decoding_.empty()) {
        const std::string file = decoding_.begin()->first; // effect() erases the entry
        effect(file);
    }
    decoder_.reset();
}

void SdlAudioDevice::pauseMusic() {
    if (open_ && !shutDown_) {
        Mix_PauseMusic();
    }
}

void SdlAudioDevice::resumeMusic() {
    if (open_ && !shutDown_) {
        Mix_ResumeMusic();
    }
}

void SdlAudioDevice::stopAllEffects() {
    if (open_ && !shutDown_) {
        Mix_HaltChannel(-1);
    }
}

void SdlAudioDevice::setMusicVolume(float volume) {
    if (shutDown_) {
        return;
    }
    music_ = clampVolume(volume);
    applyMusicVolume();
    if (activity_ != nullptr) {
        activity_->setVolumes(music_, effects_);
    }
}

void SdlAudioDevice::setEffectsVolume(float volume) {
    if (shutDown_) {
        return;
    }
    effects_ = clampVolume(volume);
    applyEffectsVolume();
    if (activity_ != nullptr) {
        activity_->setVolumes(music_, effects_);
    }
}

void SdlAudioDevice::applyMusicVolume() {
    if (open_) {
        Mix_VolumeMusic(mixerVolume(music_));
    }
}

// The master volume scales every channel and leaves the music alone.
void SdlAudioDevice::applyEffectsVolume() {
    if (open_) {
        Mix_MasterVolume(mixerVolume(effects_));
    }
}

void SdlAudioDevice::shutdown() {
    if (shutDown_) {
        return;
    }
    // Set first, so that a second call, such as the destructor's after an explicit shutdown,
    // returns at once. effect() does not test it, so pending decodes can still be collected below.
    shutDown_ = true;
    if (open_) {
        // Playback stops before the sounds it reads are freed, and the music and chunks are freed
        // before the output closes.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        currentMusic_.reset();
        finishDecoding();
        effectCache_.clear();
        Mix_CloseAudio();
        open_ = false;
    }
    // Needed even when no output was opened, since the constructor calls Mix_Init first in either
    // case.
    Mix_Quit();
}

} // namespace desktop
