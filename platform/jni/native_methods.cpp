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

void deliver(const char* name, std::string argument = {}) {
    guarded(name, [&] { deliverToGame(name, std::move(argument)); });
}

void deliverIdentifier(const char* name, JNIEnv* env, jstring identifier) {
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

jstring answer(const char* name, JNIEnv* env) {
    jstring made = nullptr;
    guarded(name, [&] {
        const auto text = hostStringAnswer(name);
        deliverToGame(name); // recorded in the game's activity like every callback, if one runs
        made = makeJavaString(*env, text.value_or(std::string{}));
    });
    return made;
}

// The banner height as the text the game's callback reads: the shortest decimal that reads back
// as the same float ("nan" and "inf" included, which the game refuses).
std::string floatText(jfloat value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

} // namespace

void JNICALL volumeOff(JNIEnv*, jobject) {
    deliver("volumeOff");
}

void JNICALL volumeOn(JNIEnv*, jobject) {
    deliver("volumeOn");
}

void JNICALL resetviewscale(JNIEnv*, jobject, jfloat bannerHeight) {
    deliver("resetviewscale", floatText(bannerHeight));
}

void JNICALL resetviewscale1(JNIEnv*, jobject) {
    deliver("resetviewscale1");
}

void JNICALL failedToLoadBanner(JNIEnv*, jobject) {
    deliver("failedToLoadBanner");
}

void JNICALL initscale(JNIEnv* env, jobject, jstring packageName) {
    deliverIdentifier("initscale", env, packageName);
}

void JNICALL initscale1(JNIEnv* env, jobject, jstring appLovinId) {
    deliverIdentifier("initscale1", env, appLovinId);
}

jstring JNICALL initScaleVal(JNIEnv* env, jobject) {
    return answer("initScaleVal", env);
}

jstring JNICALL initStartApp(JNIEnv* env, jobject) {
    return answer("initStartApp", env);
}

void JNICALL rewardAdSuccessCallback(JNIEnv*, jobject) {
    deliver("rewardAdSuccessCallback");
}

void JNICALL rewardAdFailedCallback(JNIEnv*, jobject) {
    deliver("rewardAdFailedCallback");
}

void JNICALL rewardAdClose(JNIEnv*, jobject) {
    deliver("rewardAdClose");
}

void JNICALL whenCloseFullAd(JNIEnv*, jobject) {
    deliver("whenCloseFullAd");
}

} // namespace platform::jni::natives
