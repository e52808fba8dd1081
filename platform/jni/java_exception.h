#pragma once
// Java exceptions met while the game works through JNI: they are never left pending.
#include <jni.h>

#include <optional>
#include <string>

namespace platform::jni {

// Clears a pending exception. Returns its description ("java.lang.IllegalStateException: text"),
// or nullopt when none was pending.
std::optional<std::string> takePendingException(JNIEnv& env);

} // namespace platform::jni
