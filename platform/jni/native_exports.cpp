// The native methods under JNI's naming rule, for the class paths the library was built with
// (ROULETTE_JNI_MAIN_PREFIX and ROULETTE_JNI_AD_PREFIX are "Java_" plus the mangled class path
// and "_", made by the build). The JVM finds these without any registration. One symbol per
// callback of the list for the ad activity, and one more for the main activity when both
// activities declare it.
#include <jni.h>

#include "app/native_callback_list.h"
#include "platform/jni/native_methods.h"
#include "platform/jni/native_shapes.h"

#define ROULETTE_PASTE_(a, b) a##b
#define ROULETTE_PASTE(a, b) ROULETTE_PASTE_(a, b)

#define ROULETTE_EXPORT_FOR(prefix, name, shape)                                                   \
    JNIEXPORT ROULETTE_SHAPE_RETURN_##shape JNICALL ROULETTE_PASTE(prefix, name)(                  \
        ROULETTE_SHAPE_PARAMETERS_##shape) {                                                       \
        return platform::jni::natives::name(ROULETTE_SHAPE_ARGUMENTS_##shape);                     \
    }
#define ROULETTE_EXPORT_AdActivity(name, shape)                                                    \
    ROULETTE_EXPORT_FOR(ROULETTE_JNI_AD_PREFIX, name, shape)
#define ROULETTE_EXPORT_Both(name, shape)                                                          \
    ROULETTE_EXPORT_FOR(ROULETTE_JNI_MAIN_PREFIX, name, shape)                                     \
    ROULETTE_EXPORT_FOR(ROULETTE_JNI_AD_PREFIX, name, shape)
#define ROULETTE_EXPORT_CALLBACK(name, shape, declarer, handler)                                   \
    ROULETTE_EXPORT_##declarer(name, shape)

extern "C" {
ROULETTE_NATIVE_CALLBACKS(ROULETTE_EXPORT_CALLBACK)
} // extern "C"
