#pragma once
// Debug log on standard error. Nothing the game relies on is carried here.

namespace engine {

// printf-style debug line; a newline is added.
void logDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Same as logDebug with a "warning: " prefix.
void logWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace engine
