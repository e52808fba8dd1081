/*
 * Turns a pending Java exception into text: it is taken and cleared first, then asked for its
 * toString(), and any failure on the way yields a fixed phrase instead of a second exception.
 */
#include "platform/jni/java_exception.h"

#include "platform/jni/java_strings.h"

namespace platform::jni {
namespace {

constexpr const char* kUndescribed = "an exception that cannot describe itself";

// Throwable.toString() of `thrown`; any exception it throws in turn is cleared.
std::string describe(JNIEnv& env, jthrowable thrown) {
    jclass throwable = env.FindClass("java/lang/Throwable");
    if (throwable == nullptr) {
        env.ExceptionClear();
        return kUndescribed;
    }
    jmethodID toString = env.GetMethodID(throwable, "toString", "()Ljava/lang/String;");
    env.DeleteLocalRef(throwable);
    if (toString == nullptr) {
        env.ExceptionClear();
        return kUndescribed;
    }
    auto text = static_cast<jstring>(env.CallObjectMethod(thrown, toString));
    if (env.ExceptionCheck()) {
        env.ExceptionClear();
        return kUndescribed;
    }
    auto read = readJavaString(env, text, kMaxLoggedExceptionChars);
    env.DeleteLocalRef(text);
    // The fixed phrase also stands in when toString() returned null or a text over the 2048-unit
    // limit.
    return read.value_or(kUndescribed);
}

} // namespace

std::optional<std::string> takePendingException(JNIEnv& env) {
    jthrowable thrown = env.ExceptionOccurred();
    if (thrown == nullptr) {
        return std::nullopt;
    }
    // Must come before describe(): JNI forbids calls such as FindClass while an exception is
    // pending. The local reference in `thrown` keeps the object alive after the clear.
    env.ExceptionClear();
    std::string description = describe(env, thrown);
    env.DeleteLocalRef(thrown);
    return description;
}

} // namespace platform::jni
