/*
 * Builds the help, version and unknown-option texts as strings and leaves printing them to the
 * caller. The version and commit are macros from the included build header.
 */
#include "engine/system/command_line_help.h"

#include <algorithm>

#include "roulette_build_info.h"

namespace engine {

std::string formatHelp(std::string_view usage, std::span<const OptionHelp> options) {
    std::size_t width = 0;
    // The longest option has to be known before the first line is written, so the list is walked
    // twice. With "--seed N" (8) and "--help" (6) the padding is 2 and 4 spaces, and both meanings
    // start after 12 characters.
    for (const OptionHelp& help : options)
        width = std::max(width, help.option.size());
    std::string text(usage);
    text += "\n";
    for (const OptionHelp& help : options) {
        text += "  ";
        text += help.option;
        text.append(width - help.option.size() + 2, ' ');
        text += help.meaning;
        if (!help.fallback.empty()) {
            text += " (default: ";
            text += help.fallback;
            text += ")";
        }
        text += "\n";
    }
    return text;
}

std::string versionText(std::string_view program) {
    return std::string(program) + " " + buildVersion() + " (commit " + buildCommit() + ")\n";
}

std::string unknownOptionText(std::string_view program, std::string_view option) {
    return std::string(program) + ": unknown option " + std::string(option) + "; see " +
           std::string(program) + " --help\n";
}

const char* buildVersion() {
    return ROULETTE_BUILD_VERSION;
}

const char* buildCommit() {
    return ROULETTE_BUILD_COMMIT;
}

} // namespace engine
