#pragma once
// Binding the native methods to the host's classes at run time, so that a host whose class paths
// differ from the ones the library was built with works without a rebuild.
#include <jni.h>

#include <string_view>

struct GameSettings;

namespace platform::jni {

// Binds every native method that the ad activity class, the main activity class and the native
// class of `settings` declare, one by one: a class or a method the host does not declare is left
// out (a missing class is logged once in the process). Uses the calling thread's class loader.
// Returns how many methods were bound.
int registerNativesFor(const GameSettings& settings);

} // namespace platform::jni
