/*
 * Passes a log line to Android's log, turning the engine's level into Android's priority on the
 * way.
 */
#include "engine/android_log/android_log.h"

#include <android/log.h>

#include <string>

namespace engine {

int androidLogPriority(LogLevel level) {
    switch (level) {
    case LogLevel::Error:
        return ANDROID_LOG_ERROR;
    case LogLevel::Warning:
        return ANDROID_LOG_WARN;
    case LogLevel::Info:
        return ANDROID_LOG_INFO;
    case LogLevel::Debug:
        return ANDROID_LOG_DEBUG;
    }
    // Reached only by a value outside the four levels, such as a cast integer, which is logged as
    // info.
    return ANDROID_LOG_INFO;
}

void writeToAndroidLog(LogLevel level, std::string_view line) {
    const std::string text(line); // the log takes a terminated string
    __android_log_write(androidLogPriority(level), kAndroidLogTag, text.c_str());
}

} // namespace engine
