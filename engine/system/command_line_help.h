#pragma once
// What the programs print for --help, --version and an option they do not know, in one form.
#include <span>
#include <string>
#include <string_view>

namespace engine {

struct OptionHelp {
    std::string_view option;   // as written on the command line, with its value: "--seed N"
    std::string_view meaning;  // one line
    std::string_view fallback; // what holds without the option; empty for a flag such as --help
};

// The usage line, then one line an option: the option, its meaning and its default.
std::string formatHelp(std::string_view usage, std::span<const OptionHelp> options);

// "PROGRAM VERSION (commit COMMIT)" and a newline.
std::string versionText(std::string_view program);

// One line for an option the program does not take: it names the option and points at --help.
std::string unknownOptionText(std::string_view program, std::string_view option);

// The version of the build and the commit it was built from ("unknown" outside a checkout).
const char* buildVersion();
const char* buildCommit();

} // namespace engine
