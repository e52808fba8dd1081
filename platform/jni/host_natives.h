#pragma once
// The C entry as static native methods of one host class (the settings' hostNativeClass), so that
// a host written in Java alone drives the game: RouletteNative.create, drawFrame, touch, ... Each
// forwards to the roulette_* function of the same name; a game is passed to Java as its handle's
// address in a long, 0 meaning none.
#include <jni.h>

#include <span>

namespace platform::jni {

struct HostNative {
    const char* name;
    const char* descriptor;
    void* function;
};

std::span<const HostNative> hostNatives();

} // namespace platform::jni
