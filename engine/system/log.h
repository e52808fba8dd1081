#pragma once
// The log: one line per call, at a level, through one sink for the whole process (standard
// error unless replaced; the phone's library writes Android's log). Nothing the game relies on
// is carried here.
#include <functional>
#include <optional>
#include <string_view>

namespace engine {

// From the most to the least important; a level shows its own lines and those above it.
enum class LogLevel { Error, Warning, Info, Debug };

// The least important level written (Info unless set). Safe to call from any thread.
void setLogLevel(LogLevel level);
LogLevel logLevel();
bool logs(LogLevel level);
// "error", "warning", "info" or "debug"; nullopt for another word.
std::optional<LogLevel> parseLogLevel(std::string_view name);
const char* logLevelName(LogLevel level);

// Writes one finished line (no newline) somewhere. It must be callable from any thread.
using LogSink = void (*)(LogLevel level, std::string_view line);
// Standard error, with "error: " or "warning: " before the lines of those levels.
void writeToStandardError(LogLevel level, std::string_view line);
// Replaces the sink; nullptr puts the default back.
void setLogSink(LogSink sink);

// Also hands every line written to `listener` (a host that shows the game's log), on the thread
// that logged it; an empty function stops. A line the listener logs itself goes to the sink only.
using LogListener = std::function<void(LogLevel level, std::string_view line)>;
void setLogListener(LogListener listener);

// printf-style lines at each level.
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logInfo(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace engine
