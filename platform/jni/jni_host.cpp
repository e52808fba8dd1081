/*
 * Calls the host's static methods by class path, name and signature. callStatic finds the class
 * and the method id through two caches, invokes the method and records the outcome in the activity
 * log, whether or not a call was made. Failed lookups are cached as null, so they are neither
 * repeated nor logged again. The class should therefore be prepared on a thread with a Java caller
 * before the first callStatic.
 */
#include "platform/jni/jni_host.h"

#include <optional>

#include "engine/scene/engine.h"
#include "engine/system/activity_log.h"
#include "engine/system/log.h"
#include "platform/jni/java_exception.h"
#include "platform/jni/java_vm.h"

namespace platform::jni {
namespace {

constexpr jint kLocalFrame = 8;

// The signature is part of the key, so overloads get separate entries: class "a/B", method "show"
// and signature "()V" give "a/B.show()V".
std::string methodKey(std::string_view classPath, std::string_view method,
                      std::string_view signature) {
    std::string key(classPath);
    key += '.';
    key += method;
    key += signature;
    return key;
}

void record(std::string_view method, std::string_view signature, const HostCallResult& result) {
    // Stays empty for a method that returns nothing, which keeps "no answer" apart from "answered
    // false" in the log.
    std::optional<bool> answer;
    if (signature == kBoolMethodSignature) {
        answer = result.value;
    }
    engine::Engine::current().activity().recordHostCall(method, signature, answer);
}

} // namespace

JniHost::~JniHost() {
    JNIEnv* env = envForThisThread();
    if (env == nullptr) {
        return;
    }
    // Only the class references need releasing; method ids are not references. Entries for classes
    // that were not found hold null.
    for (auto& [path, owner] : classes_) {
        if (owner != nullptr) {
            env->DeleteGlobalRef(owner);
        }
    }
}

bool JniHost::prepareClass(std::string_view classPath) {
    JNIEnv* env = envForThisThread();
    return env != nullptr && classAt(*env, classPath) != nullptr;
}

// The first lookup of a path decides for the life of this object: a null stored by a call from the
// wrong thread would hide the class from later calls too.
jclass JniHost::classAt(JNIEnv& env, std::string_view classPath) {
    if (const auto known = classes_.find(classPath); known != classes_.end()) {
        return known->second;
    }
    const std::string path(classPath);
    jclass global = withLocalFrame(env, kLocalFrame, [&]() -> jclass {
        jclass local = env.FindClass(path.c_str());
        if (local == nullptr) {
            takePendingException(env);
            return nullptr;
        }
        // The local reference ends with the frame, so a global one is made to outlive it. It also
        // keeps the class loaded, which the cached method ids depend on.
        return static_cast<jclass>(env.NewGlobalRef(local));
    });
    if (global == nullptr) {
        engine::logWarning("host class %s not found; its methods are skipped", path.c_str());
    }
    classes_.emplace(path, global);
    return global;
}

jmethodID JniHost::methodOf(JNIEnv& env, jclass owner, std::string_view classPath,
                            std::string_view method, std::string_view signature) {
    std::string key = methodKey(classPath, method, signature);
    if (const auto known = methods_.find(key); known != methods_.end()) {
        return known->second;
    }
    const std::string name(method);
    const std::string descriptor(signature);
    jmethodID id = env.GetStaticMethodID(owner, name.c_str(), descriptor.c_str());
    if (id == nullptr) {
        // NoSuchMethodError, or an error of the class's static initialiser.
        const auto why = takePendingException(env);
        engine::logWarning("host has no static method %s%s: %s", name.c_str(), descriptor.c_str(),
                           why.value_or("not found").c_str());
    }
    methods_.emplace(std::move(key), id);
    return id;
}

HostCallResult JniHost::invoke(JNIEnv& env, jclass owner, jmethodID id, std::string_view method,
                               std::string_view signature) {
    HostCallResult result;
    if (signature == kBoolMethodSignature) {
        result.value = env.CallStaticBooleanMethod(owner, id) == JNI_TRUE;
    } else {
        env.CallStaticVoidMethod(owner, id);
    }
    result.found = true;
    // This has to come right after the call, since most JNI functions must not be used while an
    // exception is pending. The value a throwing method returned is undefined, hence the overwrite
    // below.
    if (const auto thrown = takePendingException(env)) {
        // The method exists, so the game is not told it is missing (which it would log on every
        // call); its answer is false, as a missing one's, and the throw is reported here once.
        result.value = false;
        const bool firstTime = reportedThrowers_.emplace(method).second;
        if (firstTime) {
            engine::logWarning("host method %.*s threw %s; answered as false (reported once)",
                               static_cast<int>(method.size()), method.data(), thrown->c_str());
        }
    }
    return result;
}

HostCallResult JniHost::callStatic(std::string_view classPath, std::string_view method,
                                   std::string_view signature) {
    HostCallResult result;
    JNIEnv* env = envForThisThread();
    // invoke passes no arguments and treats whatever is not the boolean signature as void, so
    // other signatures must not get that far. They come back as the default result.
    const bool knownSignature =
        signature == kBoolMethodSignature || signature == kVoidMethodSignature;
    if (env != nullptr && knownSignature) {
        result = withLocalFrame(*env, kLocalFrame, [&] {
            jclass owner = classAt(*env, classPath);
            jmethodID id =
                owner != nullptr ? methodOf(*env, owner, classPath, method, signature) : nullptr;
            return id != nullptr ? invoke(*env, owner, id, method, signature) : HostCallResult{};
        });
    }
    // Recorded even when there was no JNIEnv, class or method, so the log shows what the game
    // asked for.
    record(method, signature, result);
    return result;
}

} // namespace platform::jni
