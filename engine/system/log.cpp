#include "engine/system/log.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace engine {
namespace {

// Formats the whole line first and writes it with one call, so that lines logged from two
// threads do not interleave.
void writeLine(const char* prefix, const char* format, va_list args) {
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length < 0) {
        return;
    }
    std::string line(prefix);
    const std::size_t start = line.size();
    line.resize(start + static_cast<std::size_t>(length) + 1);
    std::vsnprintf(line.data() + start, static_cast<std::size_t>(length) + 1, format, args);
    line.back() = '\n';
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
}

} // namespace

void logDebug(const char* format, ...) {
    va_list args;
    va_start(args, format);
    writeLine("", format, args);
    va_end(args);
}

void logWarning(const char* format, ...) {
    va_list args;
    va_start(args, format);
    writeLine("warning: ", format, args);
    va_end(args);
}

} // namespace engine
