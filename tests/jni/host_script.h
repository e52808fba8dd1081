#pragma once
// The Java side of the test hosts (roulette.test.HostScript), driven from C++.
#include <string>
#include <vector>

namespace jnitest {

inline constexpr const char* kMainActivity = "com/example/roulette/MainActivity";
inline constexpr const char* kAdActivity = "com/example/roulette/AdActivity";
inline constexpr const char* kSpareActivity = "org/example/sparehost/SpareActivity";
inline constexpr const char* kSpareAds = "org/example/sparehost/SpareAds";

namespace host {

// Waits for the Java threads the test started, then forgets every answer and call.
void reset();
// "true", "false" or "throw": what the host method `method` does from now on.
void answer(const char* method, const char* how);
// After answering, `method` calls the native method `nativeName` of `classPath`, on a new Java
// thread or before it returns.
void followWith(const char* method, const char* classPath, const char* nativeName,
                bool onNewThread);
// The sound requests the host's players were given, in order: "playMusic FILE[ loop]",
// "playEffect FILE @ PITCH PAN GAIN", "setEffectsVolume V", "pauseMusic", ...
std::vector<std::string> sounds();
// Whether the host keeps the calls it is asked (true after reset).
void keepCalls(bool keep);
// The host methods called so far, in order.
std::vector<std::string> calls();
// What string-returning native methods called on Java threads returned, in order.
std::vector<std::string> results();
// Whether the thread that made the last host call still runs, and its name.
bool lastCallerAlive();
std::string lastCallerName();

// The host calls its native method `nativeName` on the test's main thread (the game thread).
void callNative(const char* classPath, const char* nativeName);
// The same on a new Java thread; joinThreads waits for all of them.
void callNativeOnNewThread(const char* classPath, const char* nativeName);
void callNativeOnNewThread(const char* classPath, const char* nativeName, float argument);
void callNativeOnNewThread(const char* classPath, const char* nativeName,
                           const std::string& argument);
// `threads` Java threads each call the native methods `nativeNames` of `classPath` in turn,
// `rounds` times; joinThreads waits for them.
void storm(const char* classPath, const std::vector<std::string>& nativeNames, int threads,
           int rounds);
void joinThreads();

} // namespace host
} // namespace jnitest
