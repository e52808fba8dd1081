#pragma once
// The native methods the host activity calls, one function each, as JNI calls them (the second
// argument is the class for a static native method, the object for an instance method), made from
// the list of native callbacks. They are bound to the host's classes twice: under JNI's naming
// rule for the class paths the library was built with (native_exports.cpp), and by
// RegisterNatives for the class paths of the settings (native_registration.cpp). None of them
// lets a C++ exception or a Java exception escape.
#include <jni.h>

#include "app/native_callback_list.h"
#include "platform/jni/native_shapes.h"

namespace platform::jni::natives {

#define ROULETTE_DECLARE_NATIVE(name, shape, declarer, handler)                                    \
    ROULETTE_SHAPE_RETURN_##shape JNICALL name(ROULETTE_SHAPE_PARAMETERS_##shape);
ROULETTE_NATIVE_CALLBACKS(ROULETTE_DECLARE_NATIVE)
#undef ROULETTE_DECLARE_NATIVE

} // namespace platform::jni::natives
