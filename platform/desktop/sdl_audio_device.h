#pragma once
// Music and sound effects through SDL_mixer. Every request is also recorded in the activity log,
// as the headless device records it, so that scripts on top of the window see the same dumps.
// Without a sound card (or with SDL_AUDIODRIVER=dummy) it records and plays nothing audible.
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/system/audio_device.h"
#include "platform/desktop/effect_decoder.h"
#include "platform/desktop/sdl_handles.h"

namespace engine {
class ActivityLog;
class FileSystem;
} // namespace engine

namespace desktop {

class SdlAudioDevice final : public engine::AudioDevice {
public:
    // Opens the audio output (the SDL audio subsystem must be initialised by the caller).
    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // The engine's files and activity log, which exist only once the engine has been built with
    // this device. Until then requests are ignored.
    void bind(engine::FileSystem& files, engine::ActivityLog& activity);
    bool hasOutput() const { return open_; }

    void playMusic(std::string_view file, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    unsigned playEffect(std::string_view file, float pitch, float pan, float gain) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void preloadEffect(std::string_view file) override;
    void setMusicVolume(float volume) override;
    void setEffectsVolume(float volume) override;
    float musicVolume() const override { return music_; }
    float effectsVolume() const override { return effects_; }
    void shutdown() override;

private:
    Mix_Chunk* effect(std::string_view file);
    void keepEffect(std::string_view file, DecodedEffect decoded, const std::string& path);
    void finishDecoding();
    void applyMusicVolume();
    void applyEffectsVolume();

    engine::FileSystem* files_ = nullptr;
    engine::ActivityLog* activity_ = nullptr;
    bool open_ = false;
    bool shutDown_ = false;
    float music_ = 1.0f;
    float effects_ = 1.0f;
    unsigned nextId_ = 1;
    MusicPtr currentMusic_;
    std::map<std::string, ChunkPtr, std::less<>> effectCache_; // null: the file failed
    std::map<int, unsigned> effectOnChannel_;                  // the id each channel last played
    struct Decoding {
        std::string path;
        std::future<DecodedEffect> effect;
    };
    std::map<std::string, Decoding, std::less<>> decoding_; // preloaded, not taken yet
    std::unique_ptr<EffectDecoder> decoder_;                // made by the first preload
};

// Mixer volume (0..MIX_MAX_VOLUME) for a volume of 0..1; NaN counts as 0.
int mixerVolume(float volume);
// SDL_mixer's left and right gains (0..255) for a pan from -1 (left) to 1 (right).
std::pair<uint8_t, uint8_t> panningGains(float pan);

} // namespace desktop
