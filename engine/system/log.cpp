#include "engine/system/log.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace engine {
namespace {

// Text from outside (a server's answer, a file name) may carry control characters; masking them
// keeps every call to one line that cannot forge or garble others. Tabs stay.
void maskControlCharacters(std::string& text, std::size_t from) {
    for (std::size_t i = from; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte < 0x20 && byte != '\t') || byte == 0x7f) {
            text[i] = '?';
        }
    }
}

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
    line.pop_back();
    maskControlCharacters(line, start);
    line.push_back('\n');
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
