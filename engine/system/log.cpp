/*
 * Turns printf-style calls into finished lines and passes each one to a process-wide sink, then to
 * an optional listener. The four logging functions meet in write(), which drops lines less
 * important than the shown level before any formatting, masks control characters and calls the
 * sink on the caller's thread. Level and sink are atomics with usable defaults, so logging needs
 * no set-up; the listener, a heavier object, is guarded by a mutex.
 */
#include "engine/system/log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>

#ifdef ROULETTE_LOG_TO_ANDROID
#include "engine/android_log/android_log.h"
#endif

namespace engine {
namespace {

#ifdef ROULETTE_LOG_TO_ANDROID
constexpr LogSink kDefaultSink = writeToAndroidLog;
#else
constexpr LogSink kDefaultSink = writeToStandardError;
#endif

std::atomic<LogLevel> shownLevel{LogLevel::Info};
std::atomic<LogSink> sink{kDefaultSink};

// The listener is swapped whole, so a line being handed to the old one keeps it alive.
std::mutex listenerMutex;
std::shared_ptr<const LogListener> listener;
// Set per thread while the listener runs, so a line the listener logs does not call it again
// without end, while other threads' lines still reach it.
thread_local bool insideListener = false;

// Takes a reference under the lock and lets write() call the listener after the lock is released,
// so a listener may itself call setLogListener() without deadlock.
std::shared_ptr<const LogListener> currentListener() {
    std::lock_guard lock(listenerMutex);
    return listener;
}

// Text from outside (a server's answer, a file name) may carry control characters; masking them
// keeps every call to one line that cannot forge or garble others. Tabs stay.
void maskControlCharacters(std::string& text) {
    for (char& c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and count as below
        // 0x20; unsigned, it passes unmasked.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && byte != '\t') || byte == 0x7f) {
            c = '?';
        }
    }
}

std::string formatLine(const char* pattern, va_list args) {
    va_list measure;
    // Measuring uses up its argument list, so it works on a copy and leaves args for the second
    // pass.
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, pattern, measure);
    va_end(measure);
    if (length < 0) {
        return {};
    }
    // One extra byte for the NUL that vsnprintf writes: a 7-character line takes 8 bytes, and
    // pop_back() drops the last.
    std::string line(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(line.data(), line.size(), pattern, args);
    line.pop_back();
    maskControlCharacters(line);
    return line;
}

void write(LogLevel level, const char* pattern, va_list args) {
    if (!logs(level)) {
        return;
    }
    const std::string line = formatLine(pattern, args);
    sink.load()(level, line);
    if (insideListener) {
        return;
    }
    if (const auto heard = currentListener()) {
        insideListener = true;
        (*heard)(level, line);
        insideListener = false;
    }
}

} // namespace

void setLogLevel(LogLevel level) {
    shownLevel.store(level);
}

LogLevel logLevel() {
    return shownLevel.load();
}

bool logs(LogLevel level) {
    // With Info (2) shown, Warning (1) passes and Debug (3) does not, so the order of the
    // enumerators matters.
    return static_cast<int>(level) <= static_cast<int>(shownLevel.load());
}

std::optional<LogLevel> parseLogLevel(std::string_view name) {
    for (LogLevel level : {LogLevel::Error, LogLevel::Warning, LogLevel::Info, LogLevel::Debug}) {
        if (name == logLevelName(level)) {
            return level;
        }
    }
    return std::nullopt;
}

const char* logLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Error:
        return "error";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Info:
        return "info";
    case LogLevel::Debug:
        return "debug";
    }
    return "info";
}

// The whole line goes out in one call, so that lines logged from two threads do not interleave.
void writeToStandardError(LogLevel level, std::string_view line) {
    std::string text = level == LogLevel::Error     ? "error: "
                       : level == LogLevel::Warning ? "warning: "
                                                    : "";
    text.append(line);
    text.push_back('\n');
    std::fputs(text.c_str(), stderr);
    std::fflush(stderr);
}

void setLogSink(LogSink replacement) {
    sink.store(replacement != nullptr ? replacement : kDefaultSink);
}

// A line already being handed over on another thread may still reach the old listener after this
// returns.
void setLogListener(LogListener replacement) {
    auto held = replacement ? std::make_shared<const LogListener>(std::move(replacement)) : nullptr;
    std::lock_guard lock(listenerMutex);
    listener = std::move(held);
}

void logError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    write(LogLevel::Error, format, args);
    va_end(args);
}

void logWarning(const char* format, ...) {
    va_list args;
    va_start(args, format);
    write(LogLevel::Warning, format, args);
    va_end(args);
}

void logInfo(const char* format, ...) {
    va_list args;
    va_start(args, format);
    write(LogLevel::Info, format, args);
    va_end(args);
}

void logDebug(const char* format, ...) {
    va_list args;
    va_start(args, format);
    write(LogLevel::Debug, format, args);
    va_end(args);
}

} // namespace engine
