/*
 * Plays the game's music and effects by calling static methods of the host class over JNI. Public
 * calls first ask usable(), then go through callVoid, callInt or callWithFile, which look methods
 * up once, clear Java exceptions and turn failures into false or 0. Recently played effect ids are
 * kept in a small ring so that they can be stopped together. A second global reference to the host
 * class, guarded by a mutex, lets other threads pause the music without touching the device's own
 * members.
 */
#include "platform/jni/jni_audio_device.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/system/activity_log.h"
#include "engine/system/log.h"
#include "platform/jni/java_exception.h"
#include "platform/jni/java_strings.h"
#include "platform/jni/java_vm.h"

namespace platform::jni {
namespace {

constexpr jint kLocalFrame = 8;

// NaN needs its own test: its comparisons are all false, so std::clamp would hand it through. NaN
// becomes 0, 1.7 becomes 1 and -0.2 becomes 0.
float clampVolume(float volume) {
    return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

float finiteOr(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}

jvalue floatValue(float value) {
    jvalue v;
    v.f = value;
    return v;
}

// The host class of the device that exists, for the calls made off the game thread.
struct HostClassForAnyThread {
    // Held during the whole Java call in pauseHostMusicNow, so the reference cannot be deleted
    // while a call uses it; a device being made or destroyed waits for that call.
    std::mutex mutex;
    jclass owner = nullptr; // a global reference of its own
};

HostClassForAnyThread& anyThreadClass() {
    static HostClassForAnyThread instance;
    return instance;
}

// Replaces the shared reference, dropping the earlier one first; a null `owner` just clears it.
// The new reference is independent of the device's owner_, so each is deleted on its own.
void shareHostClass(JNIEnv& env, jclass owner) {
    auto& shared = anyThreadClass();
    std::lock_guard lock(shared.mutex);
    if (shared.owner != nullptr) {
        env.DeleteGlobalRef(shared.owner);
    }
    shared.owner = owner != nullptr ? static_cast<jclass>(env.NewGlobalRef(owner)) : nullptr;
}

} // namespace

void JniAudioDevice::pauseHostMusicNow() {
    auto& shared = anyThreadClass();
    std::lock_guard lock(shared.mutex);
    JNIEnv* env = shared.owner != nullptr ? envForThisThread() : nullptr;
    if (env == nullptr) {
        return;
    }
    // Looked up on every call, because the device's method cache takes no lock and may belong to
    // another thread.
    jmethodID pause = env->GetStaticMethodID(shared.owner, "pauseMusic", "()V");
    if (pause == nullptr) {
        takePendingException(*env); // a silent host
        return;
    }
    env->CallStaticVoidMethod(shared.owner, pause);
    if (const auto thrown = takePendingException(*env)) {
        engine::logWarning("host method pauseMusic threw %s", thrown->c_str());
    }
}

JniAudioDevice::JniAudioDevice(std::string_view hostClassPath) {
    JNIEnv* env = envForThisThread();
    if (env == nullptr) {
        return;
    }
    const std::string path(hostClassPath);
    // The frame frees the local class reference on return, and the global one carries the class
    // out of it. A null result leaves owner_ null, and the call helpers then do nothing.
    owner_ = withLocalFrame(*env, kLocalFrame, [&]() -> jclass {
        jclass local = env->FindClass(path.c_str());
        if (local == nullptr) {
            takePendingException(*env);
            return nullptr;
        }
        return static_cast<jclass>(env->NewGlobalRef(local));
    });
    if (owner_ == nullptr) {
        engine::logWarning("host class %s not found; the game stays silent", path.c_str());
    }
    shareHostClass(*env, owner_);
}

JniAudioDevice::~JniAudioDevice() {
    JNIEnv* env = envForThisThread();
    if (env != nullptr) {
        shareHostClass(*env, nullptr);
    }
    if (env != nullptr && owner_ != nullptr) {
        env->DeleteGlobalRef(owner_);
    }
}

// Finds a method ID through a cache keyed by name alone, so one name must always be used with one
// signature.
jmethodID JniAudioDevice::method(JNIEnv& env, const char* name, const char* signature) {
    if (const auto known = methods_.find(name); known != methods_.end()) {
        return known->second;
    }
    jmethodID id = env.GetStaticMethodID(owner_, name, signature);
    if (id == nullptr) {
        // A failed lookup leaves a Java exception pending, which has to be cleared before further
        // JNI calls.
        const auto why = takePendingException(env);
        engine::logWarning("host has no static method %s%s: %s; that sound request is skipped",
                           name, signature, why.value_or("not found").c_str());
    }
    // A null ID is stored as well, so a missing method is looked up and logged once, and later
    // calls skip it quietly.
    methods_.emplace(name, id);
    return id;
}

bool JniAudioDevice::callVoid(const char* name, const char* signature, const jvalue* arguments) {
    JNIEnv* env = envForThisThread();
    if (env == nullptr || owner_ == nullptr) {
        return false;
    }
    jmethodID id = method(*env, name, signature);
    if (id == nullptr) {
        return false;
    }
    env->CallStaticVoidMethodA(owner_, id, arguments);
    if (const auto thrown = takePendingException(*env)) {
        // emplace reports true just for the first insertion of a name, which limits the warning to
        // one per method; later throws are still cleared and still give false.
        if (reportedThrowers_.emplace(name).second) {
            engine::logWarning("host method %s threw %s (reported once)", name, thrown->c_str());
        }
        return false;
    }
    return true;
}

int JniAudioDevice::callInt(const char* name, const char* signature, const jvalue* arguments) {
    JNIEnv* env = envForThisThread();
    if (env == nullptr || owner_ == nullptr) {
        return 0;
    }
    jmethodID id = method(*env, name, signature);
    if (id == nullptr) {
        return 0;
    }
    const jint result = env->CallStaticIntMethodA(owner_, id, arguments);
    // After a throw the returned number means nothing, so the exception is checked before the
    // result is used.
    if (const auto thrown = takePendingException(*env)) {
        if (reportedThrowers_.emplace(name).second) {
            engine::logWarning("host method %s threw %s (reported once)", name, thrown->c_str());
        }
        return 0;
    }
    return result;
}

// arguments[0] is left for the file's Java string, made inside a local frame of its own.
bool JniAudioDevice::callWithFile(const char* name, const char* signature, std::string_view file,
                                  jvalue* arguments) {
    JNIEnv* env = envForThisThread();
    if (env == nullptr || owner_ == nullptr) {
        return false;
    }
    // callVoid opens no frame itself; this one releases the file's string after the call, also on
    // a thread that never returns to Java.
    return withLocalFrame(*env, kLocalFrame, [&] {
        arguments[0].l = makeJavaString(*env, file);
        return arguments[0].l != nullptr && callVoid(name, signature, arguments);
    });
}

void JniAudioDevice::playMusic(std::string_view file, bool loop) {
    if (!usable()) {
        return;
    }
    // Recorded before the host is called, so the activity log holds the request even when the host
    // lacks the method or throws.
    activity_->recordMusic(std::string(file), loop);
    jvalue arguments[2];
    arguments[1].z = loop ? JNI_TRUE : JNI_FALSE;
    callWithFile("playMusic", "(Ljava/lang/String;Z)V", file, arguments);
}

void JniAudioDevice::stopMusic() {
    if (usable()) {
        callVoid("stopMusic", "()V", nullptr);
    }
}

void JniAudioDevice::pauseMusic() {
    if (usable()) {
        callVoid("pauseMusic", "()V", nullptr);
    }
}

void JniAudioDevice::resumeMusic() {
    if (usable()) {
        callVoid("resumeMusic", "()V", nullptr);
    }
}

// Returns the host's id for the effect, or 0 when nothing was started. Unusable numbers are
// replaced before they reach Java: a NaN pitch becomes 1, a pan of 3 becomes 1, an infinite pan
// becomes 0 and a NaN gain becomes 0.
unsigned JniAudioDevice::playEffect(std::string_view file, float pitch, float pan, float gain) {
    if (!usable()) {
        return 0;
    }
    activity_->recordEffect(std::string(file));
    JNIEnv* env = envForThisThread();
    if (env == nullptr || owner_ == nullptr) {
        return 0;
    }
    const int id = withLocalFrame(*env, kLocalFrame, [&] {
        jvalue arguments[4] = {{},
                               floatValue(finiteOr(pitch, 1.0f)),
                               floatValue(std::clamp(finiteOr(pan, 0.0f), -1.0f, 1.0f)),
                               floatValue(clampVolume(gain))};
        arguments[0].l = makeJavaString(*env, file);
        return arguments[0].l != nullptr
                   ? callInt("playEffect", "(Ljava/lang/String;FFF)I", arguments)
                   : 0;
    });
    // Ids of 0 and below count as failure, which also keeps a negative jint from turning into a
    // huge unsigned id.
    const unsigned played = id > 0 ? static_cast<unsigned>(id) : 0;
    rememberEffect(played);
    return played;
}

void JniAudioDevice::rememberEffect(unsigned id) {
    if (id == 0) {
        return;
    }
    // A ring: once it is full, the oldest id is overwritten, and stopAllEffects no longer reaches
    // that effect.
    recentEffects_[nextRecent_] = id;
    nextRecent_ = (nextRecent_ + 1) % recentEffects_.size();
}

void JniAudioDevice::stopEffect(unsigned id) {
    if (!usable() || id == 0) {
        return;
    }
    jvalue argument;
    argument.i = static_cast<jint>(id);
    callVoid("stopEffect", "(I)V", &argument);
    // Clears every copy of the id, since 0 marks a free slot; the slots stay in place and
    // nextRecent_ does not move.
    std::replace(recentEffects_.begin(), recentEffects_.end(), id, 0u);
}

void JniAudioDevice::stopAllEffects() {
    // stopEffect writes to this array during the loop, but it only overwrites values and never
    // resizes. The id is a copy, free slots are skipped as 0, and an id held twice is stopped once
    // because its later copy is already 0.
    for (const unsigned id : recentEffects_) {
        stopEffect(id);
    }
}

void JniAudioDevice::preloadEffect(std::string_view file) {
    if (usable()) {
        jvalue arguments[1];
        callWithFile("preloadEffect", "(Ljava/lang/String;)V", file, arguments);
    }
}

void JniAudioDevice::setMusicVolume(float volume) {
    if (!usable()) {
        return;
    }
    music_ = clampVolume(volume);
    // Both volumes are reported together, so the clamped value is stored first and the other one
    // is sent unchanged.
    activity_->setVolumes(music_, effects_);
    const jvalue argument = floatValue(music_);
    callVoid("setMusicVolume", "(F)V", &argument);
}

void JniAudioDevice::setEffectsVolume(float volume) {
    if (!usable()) {
        return;
    }
    effects_ = clampVolume(volume);
    activity_->setVolumes(music_, effects_);
    const jvalue argument = floatValue(effects_);
    callVoid("setEffectsVolume", "(F)V", &argument);
}

void JniAudioDevice::shutdown() {
    if (!usable()) {
        shutDown_ = true;
        return;
    }
    // The stops come before the flag is set, since they check usable() themselves. A device that
    // is not usable makes no host call and is just marked.
    stopAllEffects();
    stopMusic();
    shutDown_ = true;
}

} // namespace platform::jni
