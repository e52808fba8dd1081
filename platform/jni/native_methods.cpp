#include "platform/jni/native_methods.h"

#include <charconv>
#include <exception>
#include <string>

#include "engine/system/log.h"
#include "platform/jni/callback_gate.h"
#include "platform/jni/host_strings.h"
#include "platform/jni/java_strings.h"

namespace platform::jni::natives {
namespace {

// Identifiers are short; anything longer is not one.
constexpr std::size_t kMaxIdentifierChars = 512;

// A C++ exception must not unwind into the JVM's frames.
template <class Body> void guarded(const char* name, Body&& body) {
    try {
        body();
    } catch (const std::exception& failure) {
        engine::logWarning("native callback %s failed: %s", name, failure.what());
    } catch (...) {
        engine::logWarning("native callback %s failed", name);
    }
}

// One function per shape, called with the callback's name.

void deliverSignal(const char* name, JNIEnv*, jobject) {
    guarded(name, [&] { deliverToGame(name); });
}

// The banner height as the text the game's callback reads: the shortest decimal that reads back
// as the same float ("nan" and "inf" included, which the game refuses).
void deliverBannerHeight(const char* name, JNIEnv*, jobject, jfloat value) {
    guarded(name, [&] {
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, value).ptr;
        deliverToGame(name, std::string(text, end));
    });
}

void deliverIdentifier(const char* name, JNIEnv* env, jobject, jstring identifier) {
    guarded(name, [&] {
        auto text = readJavaString(*env, identifier, kMaxIdentifierChars);
        if (!text) {
            engine::logWarning("%s: the identifier is no well-formed text of at most %zu "
                               "characters; ignored",
                               name, kMaxIdentifierChars);
            return;
        }
        deliverToGame(name, std::move(*text));
    });
}

jstring deliverAnswer(const char* name, JNIEnv* env, jobject) {
    jstring made = nullptr;
    guarded(name, [&] {
        const auto text = hostStringAnswer(name);
        deliverToGame(name); // recorded in the game's activity like every callback, if one runs
        made = makeJavaString(*env, text.value_or(std::string{}));
    });
    return made;
}

} // namespace

#define ROULETTE_DEFINE_NATIVE(name, shape, declarer, handler)                                     \
    ROULETTE_SHAPE_RETURN_##shape JNICALL name(ROULETTE_SHAPE_PARAMETERS_##shape) {                \
        return deliver##shape(#name, ROULETTE_SHAPE_ARGUMENTS_##shape);                            \
    }
ROULETTE_NATIVE_CALLBACKS(ROULETTE_DEFINE_NATIVE)
#undef ROULETTE_DEFINE_NATIVE

} // namespace platform::jni::natives
