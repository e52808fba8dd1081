#pragma once
// The log's sink on a phone: Android's log (what `adb logcat` shows), under the game's tag.
#include <string_view>

#include "engine/system/log.h"

namespace engine {

// The tag every line carries in Android's log.
inline constexpr const char* kAndroidLogTag = "roulette";

// Android's priority for a level of the log.
int androidLogPriority(LogLevel level);
// A LogSink: one line to Android's log.
void writeToAndroidLog(LogLevel level, std::string_view line);

} // namespace engine
