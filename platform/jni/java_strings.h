#pragma once
// Strings across JNI, checked both ways.
#include <jni.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform::jni {

// Longest exception text worth a log line, in UTF-16 units.
inline constexpr std::size_t kMaxLoggedExceptionChars = 2048;

// The UTF-8 text of `text`, read as modified UTF-8 and checked: nullopt for a null reference,
// a string longer than `maxChars` UTF-16 units, or one holding U+0000 or a lone surrogate.
std::optional<std::string> readJavaString(JNIEnv& env, jstring text, std::size_t maxChars);

// A new Java string (a local reference) for UTF-8 `text`; null when `text` is not well-formed
// UTF-8 or the JVM is out of memory (the exception is cleared).
jstring makeJavaString(JNIEnv& env, std::string_view text);

} // namespace platform::jni
