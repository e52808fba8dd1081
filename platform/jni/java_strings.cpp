/*
 * Copies strings between Java and UTF-8, going through modified UTF-8 when reading and UTF-16 when
 * creating, and reports failure as an empty result with no exception of its own left pending.
 */
#include "platform/jni/java_strings.h"

#include <vector>

#include "platform/jni/modified_utf8.h"

namespace platform::jni {

std::optional<std::string> readJavaString(JNIEnv& env, jstring text, std::size_t maxChars) {
    if (text == nullptr) {
        return std::nullopt;
    }
    const jsize chars = env.GetStringLength(text);
    // Checked before the buffer is allocated, so `maxChars` also bounds the memory used.
    if (chars < 0 || static_cast<std::size_t>(chars) > maxChars) {
        return std::nullopt;
    }
    const jsize bytes = env.GetStringUTFLength(text);
    if (bytes < 0) {
        return std::nullopt;
    }
    // GetStringUTFRegion writes a terminating zero after the bytes.
    std::vector<char> buffer(static_cast<std::size_t>(bytes) + 1, '\0');
    // The region is counted in UTF-16 units, the buffer in bytes: "é" is 1 unit but 2 bytes, and
    // needs a buffer of 3 with the terminating zero.
    env.GetStringUTFRegion(text, 0, chars, buffer.data());
    if (env.ExceptionCheck()) {
        env.ExceptionClear();
        return std::nullopt;
    }
    return decodeModifiedUtf8(std::string_view(buffer.data(), static_cast<std::size_t>(bytes)));
}

jstring makeJavaString(JNIEnv& env, std::string_view text) {
    const auto units = utf8ToUtf16(text);
    if (!units) {
        return nullptr;
    }
    jstring made = env.NewString(reinterpret_cast<const jchar*>(units->data()),
                                 static_cast<jsize>(units->size()));
    if (made == nullptr) {
        env.ExceptionClear();
    }
    return made;
}

} // namespace platform::jni
