#pragma once
// Music and sound effects played by the host activity: on Android the platform's players are
// Java objects (SoundPool for effects, MediaPlayer for the looping music), so the library calls
// static methods of the host's main activity for each request (their names and types are listed
// in docs/android.md). Files are passed as the game names them, relative to the asset pack. Every
// request is also recorded in the activity log, as the headless device records it, so that the
// dumps show what was asked. A method the host lacks is skipped (logged once); one that throws is
// treated as missing for that call.
#include <jni.h>

#include <array>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/system/audio_device.h"

namespace engine {
class ActivityLog;
} // namespace engine

namespace platform::jni {

class JniAudioDevice final : public engine::AudioDevice {
public:
    // Any thread, at any time: the host's pauseMusic, called now on the calling thread, if a
    // device exists. The activity going to the background stops its music at once; the game's
    // own pause follows on the game thread.
    static void pauseHostMusicNow();

    // Finds the host class now, with the class loader of the Java code that called into the
    // library (see JniHost::prepareClass).
    explicit JniAudioDevice(std::string_view hostClassPath);
    ~JniAudioDevice() override; // drops the class reference
    JniAudioDevice(const JniAudioDevice&) = delete;
    JniAudioDevice& operator=(const JniAudioDevice&) = delete;

    // The engine's activity log, which exists only once the engine has been built with this
    // device. Until then requests are ignored.
    void bind(engine::ActivityLog& activity) { activity_ = &activity; }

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
    // Stops the music and the effects; later requests do nothing.
    void shutdown() override;

private:
    bool usable() const { return activity_ != nullptr && !shutDown_; }
    jmethodID method(JNIEnv& env, const char* name, const char* signature);
    // Calls the host's static method; false when it is missing or threw.
    bool callVoid(const char* name, const char* signature, const jvalue* arguments);
    int callInt(const char* name, const char* signature, const jvalue* arguments);
    bool callWithFile(const char* name, const char* signature, std::string_view file,
                      jvalue* arguments);
    void rememberEffect(unsigned id);

    jclass owner_ = nullptr; // a global reference; null: no such class
    std::map<std::string, jmethodID, std::less<>> methods_; // null: the host lacks it
    std::set<std::string, std::less<>> reportedThrowers_;
    engine::ActivityLog* activity_ = nullptr;
    bool shutDown_ = false;
    float music_ = 1.0f;
    float effects_ = 1.0f;
    // The latest effects started, for stopAllEffects (the host's players stop one id at a time).
    std::array<unsigned, 32> recentEffects_{};
    std::size_t nextRecent_ = 0;
};

} // namespace platform::jni
