/*
 * Appends property list elements to a growing string, one line each, with depth_ setting the
 * indent. The constructor writes the header and opens the root, and finish closes it. Callers must
 * balance beginDict and endDict themselves.
 */
#include "tools/assetgen/plist_text.h"

#include <cstdio>
#include <fstream>

namespace assetgen {
namespace {

// Working on single characters keeps the ampersands of new entities from being escaped again:
// "a<b&c" becomes "a&lt;b&amp;c".
std::string escaped(std::string_view raw) {
    std::string out;
    for (char ch : raw) {
        switch (ch) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += ch;
        }
    }
    return out;
}

} // namespace

PlistText::PlistText() {
    text_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
}

void PlistText::line(std::string_view text) {
    text_.append(std::size_t(depth_) * 2, ' ');
    text_ += text;
    text_ += '\n';
}

void PlistText::beginDict() {
    line("<dict>");
    ++depth_;
}

void PlistText::endDict() {
    // Lowered first so that the closing tag lines up with its opening tag.
    --depth_;
    line("</dict>");
}

void PlistText::key(std::string_view name) {
    line("<key>" + escaped(name) + "</key>");
}

void PlistText::integer(long long value) {
    line("<integer>" + std::to_string(value) + "</integer>");
}

void PlistText::real(double value) {
    char number[64];
    // Six significant digits at most, without trailing zeros: 0.4 stays "0.4".
    std::snprintf(number, sizeof number, "%.6g", value);
    line(std::string("<real>") + number + "</real>");
}

void PlistText::string(std::string_view value) {
    line("<string>" + escaped(value) + "</string>");
}

void PlistText::boolean(bool value) {
    line(value ? "<true/>" : "<false/>");
}

// Returns a copy and leaves text_ unclosed, so a second call gives the same document.
std::string PlistText::finish() {
    return text_ + "</plist>\n";
}

bool writeTextFile(const std::string& path, const std::string& text) {
    // Binary mode keeps "\n" unchanged on every platform.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return bool(out);
}

} // namespace assetgen
