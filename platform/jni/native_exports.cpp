// The native methods under JNI's naming rule, for the class paths the library was built with
// (ROULETTE_JNI_MAIN_PREFIX and ROULETTE_JNI_AD_PREFIX are "Java_" plus the mangled class path
// and "_", made by the build). The JVM finds these without any registration.
#include <jni.h>

#include "platform/jni/native_methods.h"

// Operands of ## are not macro-expanded, so pasting directly would glue on the words
// ROULETTE_JNI_MAIN_PREFIX themselves. The outer macros expand the prefix first: if it is
// Java_a_B_, volumeOn becomes Java_a_B_volumeOn.
#define ROULETTE_PASTE_(a, b) a##b
#define ROULETTE_PASTE(a, b) ROULETTE_PASTE_(a, b)
// Method names are pasted as they are, which works because none holds an underscore; JNI would
// want that written as _1.
#define ROULETTE_EXPORT(prefix, method) ROULETTE_PASTE(prefix, method)

namespace natives = platform::jni::natives;

extern "C" {

// "volumeOff" and "volumeOn" are declared by both activities.
JNIEXPORT void JNICALL ROULETTE_EXPORT(ROULETTE_JNI_MAIN_PREFIX, volumeOff)(JNIEnv* env,
                                                                            jobject self) {
    // The wrappers only forward. Exceptions are caught in the natives functions, so nothing is
    // caught here.
    natives::volumeOff(env, self);
}

JNIEXPORT void JNICALL ROULETTE_EXPORT(ROULETTE_JNI_MAIN_PREFIX, volumeOn)(JNIEnv* env,
                                                                           jobject self) {
    natives::volumeOn(env, self);
}

// The symbol carries the class path, so the second activity needs its own export of the same
// function. The two prefixes must differ, or these would define the same names twice.
JNIEXPORT void JNICALL ROULETTE_EXPORT(ROULETTE_JNI_AD_PREFIX, volumeOff)(JNIEnv* env,
                                                                          jobject self) {
    natives::volumeOff(env, self);
}

JNIEXPORT void JNICALL ROULETTE_EXPORT(ROULETTE_JNI_AD_PREFIX, volumeOn)(JNIEnv* env,
                                                                         jobject self) {
    natives::volumeOn(env, self);
}

// The parameters must match the Java declaration by hand: when binding by this short name the JVM
// does not compare types, and a mismatch would pass garbage.
JNIEXPORT void JNICALL ROULETTE_EXPORT(ROULETTE_JNI_AD_PREFIX,
                                       resetviewscale)(JNIEnv* env, jobject self,
                                                       jfloat bannerHeight) {
    natives::resetviewscale(env, self, bannerHeight);
}

// A separate Java method with its own name, not an overload of resetviewscale, so the short symbol
// form without a signature is enough.
JNIEXPORT void JNICALL ROULETTE_EXPORT(ROULETTE_JNI_AD_PREFIX, resetviewscale1)(JNIEnv* env,
                                                                                jobject self) {
    natives::resetviewscale1(env, self);
}

JNIEXPORT void JNICALL ROULETTE_EXPORT(ROULETTE_JNI_AD_PREFIX, failedToLoadBanner)(JNIEnv* env,
                                                                                   jobject self) {
    natives::failedToLoadBanner(env, self);
}

// Text that is malformed or longer than 512 characters is logged and dropped further in; Java sees
// a normal return either way.
JNIEXPORT void JNICALL ROULETTE_EXPORT(ROULETTE_JNI_AD_PREFIX, initscale)(JNIEnv* env, jobject self,
                                                                          jstring packageName) {
    natives::initscale(env, self, packageName);
}

JNIEXPORT void JNICALL ROULETTE_EXPORT(ROULETTE_JNI_AD_PREFIX,
                                       initscale1)(JNIEnv* env, jobject self, jstring appLovinId) {
    natives::initscale1(env, self, appLovinId);
}

// Returns a local reference that the JVM hands on to the Java caller. With no answer to give it is
// an empty string; it is null when the callback fails with a C++ exception.
JNIEXPORT jstring JNICALL ROULETTE_EXPORT(ROULETTE_JNI_AD_PREFIX, initScaleVal)(JNIEnv* env,
                                                                                jobject self) {
    return natives::initScaleVal(env, self);
}

JNIEXPORT jstring JNICALL ROULETTE_EXPORT(ROULETTE_JNI_AD_PREFIX, initStartApp)(JNIEnv* env,
                                                                                jobject self) {
    return natives::initStartApp(env, self);
}

// From here on the callbacks carry no argument: the game is told only the callback's name, which
// is the same as the Java method's.
JNIEXPORT void JNICALL ROULETTE_EXPORT(ROULETTE_JNI_AD_PREFIX,
                                       rewardAdSuccessCallback)(JNIEnv* env, jobject self) {
    natives::rewardAdSuccessCallback(env, self);
}

JNIEXPORT void JNICALL ROULETTE_EXPORT(ROULETTE_JNI_AD_PREFIX,
                                       rewardAdFailedCallback)(JNIEnv* env, jobject self) {
    natives::rewardAdFailedCallback(env, self);
}

JNIEXPORT void JNICALL ROULETTE_EXPORT(ROULETTE_JNI_AD_PREFIX, rewardAdClose)(JNIEnv* env,
                                                                              jobject self) {
    natives::rewardAdClose(env, self);
}

JNIEXPORT void JNICALL ROULETTE_EXPORT(ROULETTE_JNI_AD_PREFIX, whenCloseFullAd)(JNIEnv* env,
                                                                                jobject self) {
    natives::whenCloseFullAd(env, self);
}

} // extern "C"
