/*
 * Keeps a copy of two settings texts behind a mutex, filled from a default GameSettings on first
 * use, so that a lookup needs neither a game nor loaded settings.
 */
#include "platform/jni/host_strings.h"

#include <mutex>

#include "bridge/game_settings.h"

namespace platform::jni {
namespace {

struct Answers {
    std::mutex mutex;
    std::string adSdkKey = GameSettings{}.adSdkKey;
    std::string startAppId = GameSettings{}.startAppId;
};

Answers& answers() {
    static Answers instance;
    return instance;
}

} // namespace

void answerHostStringsFrom(const GameSettings& settings) {
    Answers& a = answers();
    // Both texts change under one lock, and lookups return copies, so no caller holds a reference
    // into the shared strings.
    std::lock_guard lock(a.mutex);
    a.adSdkKey = settings.adSdkKey;
    a.startAppId = settings.startAppId;
}

std::optional<std::string> hostStringAnswer(std::string_view name) {
    Answers& a = answers();
    std::lock_guard lock(a.mutex);
    if (name == "initScaleVal") {
        return a.adSdkKey;
    }
    if (name == "initStartApp") {
        return a.startAppId;
    }
    return std::nullopt;
}

} // namespace platform::jni
