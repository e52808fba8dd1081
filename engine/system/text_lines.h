#pragma once
// A label's text as lines. Inline, so that the asset generator, which draws label art without an
// engine, splits exactly as the renderers do.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The lines of `text` split at each '\n'; an empty text is one empty line, a trailing '\n' ends
// with an empty line.
inline std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        lines.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            return lines;
        }
        start = end + 1;
    }
}

} // namespace engine
