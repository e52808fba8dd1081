#pragma once
#include <string>
#include <string_view>

namespace engine {

class ActivityLog;

// Music and sound effects. Files are asset names ("tap button.mp3"); a device that plays them
// resolves them through FileSystem itself, so recordings and dumps show the names the game used.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual void playMusic(std::string_view file, bool loop) = 0;
    virtual void stopMusic() = 0;
    // The music holds where it is (the game went to the background) / goes on from there.
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    // Returns an id for the effect (0 when it could not play).
    virtual unsigned playEffect(std::string_view file, float pitch, float pan, float gain) = 0;
    // Stops the effect `id` if it still plays; 0 and unknown ids are ignored.
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    // Loads the effect ahead of its first play, so that it is not late (or, on a device that
    // loads in the background, silent) the first time.
    virtual void preloadEffect(std::string_view file) = 0;

    virtual void setMusicVolume(float volume) = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual float musicVolume() const = 0;
    virtual float effectsVolume() const = 0;

    // Application teardown: release the device. Later calls do nothing.
    virtual void shutdown() = 0;
};

// The headless device: plays nothing and records every request in the activity log.
class RecordingAudioDevice final : public AudioDevice {
public:
    explicit RecordingAudioDevice(ActivityLog& log);
    void playMusic(std::string_view file, bool loop) override;
    void stopMusic() override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    unsigned playEffect(std::string_view file, float pitch, float pan, float gain) override;
    void stopEffect(unsigned) override {}
    void stopAllEffects() override {}
    void preloadEffect(std::string_view) override {}
    void setMusicVolume(float volume) override;
    void setEffectsVolume(float volume) override;
    float musicVolume() const override { return music_; }
    float effectsVolume() const override { return effects_; }
    void shutdown() override { shutDown_ = true; }

private:
    ActivityLog& log_;
    float music_ = 1.0f;
    float effects_ = 1.0f;
    unsigned nextId_ = 1;
    bool shutDown_ = false;
};

} // namespace engine
