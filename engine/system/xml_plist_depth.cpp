#include "engine/system/xml_plist_depth.h"

namespace engine {

namespace {

// The position just past `end` at or after `from`; the end of the text when it never comes.
std::size_t pastNext(std::string_view text, std::size_t from, std::string_view end) {
    const std::size_t at = text.find(end, from);
    return at == std::string_view::npos ? text.size() : at + end.size();
}

// The position just past the '>' that closes the tag starting at `from`; quoted attribute values
// may hold '>'. Sets `selfClosing` for a tag that ends in "/>".
std::size_t pastTag(std::string_view text, std::size_t from, bool& selfClosing) {
    char quote = 0;
    for (std::size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (quote != 0) {
            quote = c == quote ? 0 : quote;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            selfClosing = text[i - 1] == '/';
            return i + 1;
        }
    }
    return text.size();
}

bool startsAt(std::string_view text, std::size_t at, std::string_view prefix) {
    return text.compare(at, prefix.size(), prefix) == 0;
}

} // namespace

bool xmlNestingExceeds(std::string_view text, std::size_t maxDepth) {
    std::size_t depth = 0;
    std::size_t at = text.find('<');
    while (at != std::string_view::npos && at < text.size()) {
        if (startsAt(text, at, "<!--")) {
            at = pastNext(text, at + 4, "-->");
        } else if (startsAt(text, at, "<![CDATA[")) {
            at = pastNext(text, at + 9, "]]>");
        } else if (startsAt(text, at, "<?")) {
            at = pastNext(text, at + 2, "?>");
        } else if (startsAt(text, at, "<!")) {
            bool ignored = false;
            at = pastTag(text, at + 2, ignored);
        } else if (startsAt(text, at, "</")) {
            depth -= depth > 0 ? 1 : 0;
            at = pastNext(text, at + 2, ">");
        } else {
            bool selfClosing = false;
            at = pastTag(text, at + 1, selfClosing);
            if (!selfClosing && ++depth > maxDepth) {
                return true;
            }
        }
        at = text.find('<', at);
    }
    return false;
}

} // namespace engine
