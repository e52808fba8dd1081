#pragma once
// Every program's command line, read by CLI11 and answered in one form: --help prints the usage
// line and one line an option with its meaning and default, --version names the build, and a line
// the program cannot take is refused with one line to standard error and exit status 2.
#include <charconv>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/system/log.h"

namespace CLI {
class App;
}

namespace engine {

// The exit status of every program for a command line it cannot take.
inline constexpr int kUsageErrorStatus = 2;

// What the command line asks for: run on (no exit status), or stop at once with a status after
// printing `out` (--help, --version) to standard output or `err` to standard error.
struct CommandLineVerdict {
    std::optional<int> exitStatus;
    std::string out;
    std::string err;
    std::string reason; // a refusal without the program's name: "--seed takes ..."
};

class CommandLine {
public:
    // Takes an option's value; returns why it refuses it, or an empty text when it is taken.
    using TakeValue = std::function<std::string(const std::string& value)>;

    // `about` follows the usage line in --help: what the program does, one or more lines.
    CommandLine(std::string program, std::string about);
    ~CommandLine();
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    // "--seed" with "N" in the help; `fallback` says in words what holds without it.
    CommandLine& value(const std::string& name, const std::string& valueName,
                       const std::string& meaning, const std::string& fallback, TakeValue take);
    // An option the program cannot run without.
    CommandLine& requiredValue(const std::string& name, const std::string& valueName,
                               const std::string& meaning, TakeValue take);
    // An option without a value, set true when given.
    CommandLine& flag(const std::string& name, const std::string& meaning,
                      const std::string& fallback, bool& given);

    // `args` without the program's name.
    CommandLineVerdict parse(const std::vector<std::string>& args);
    CommandLineVerdict parse(int argc, const char* const* argv);

    std::string help() const;

private:
    struct Row {
        std::string option; // "--seed N"
        std::string meaning;
        std::string fallback;
        bool required = false;
    };
    std::string usage() const;
    CommandLineVerdict refuse(const std::string& reason) const;

    std::string program_;
    std::string about_;
    std::vector<Row> rows_;
    std::vector<std::function<std::string()>> pending_; // the values read, judged after the line
    std::unique_ptr<CLI::App> app_;
};

// Prints what the verdict holds; the status to exit with, none when the program runs on.
std::optional<int> answer(const CommandLineVerdict& verdict);

// The whole of `text` as a decimal number from `low` to `high`.
template <class Int> std::optional<Int> wholeNumber(std::string_view text, Int low, Int high) {
    Int number{};
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, number);
    if (text.empty() || failure != std::errc{} || stop != end || number < low || number > high)
        return std::nullopt;
    return number;
}

// Takes a whole number from `low` to `high` into `target`, refusing anything else with
// "NAME takes LOW to HIGH, not VALUE".
template <class Int>
CommandLine::TakeValue wholeNumberInto(Int& target, std::string name, Int low, Int high) {
    return [&target, name = std::move(name), low, high](const std::string& text) -> std::string {
        const auto number = wholeNumber(text, low, high);
        if (!number)
            return name + " takes " + std::to_string(low) + " to " + std::to_string(high) +
                   ", not " + text;
        target = *number;
        return {};
    };
}

// Takes the value as it is into `target`.
template <class Text> CommandLine::TakeValue textInto(Text& target) {
    return [&target](const std::string& text) -> std::string {
        target = text;
        return {};
    };
}

// Takes "error", "warning", "info" or "debug" into `target` (a LogLevel, or its name as text),
// refusing anything else with "--log-level takes error, warning, info or debug, not VALUE".
template <class Level> CommandLine::TakeValue logLevelInto(Level& target) {
    return [&target](const std::string& text) -> std::string {
        const auto level = parseLogLevel(text);
        if (!level)
            return "--log-level takes error, warning, info or debug, not " + text;
        if constexpr (std::is_same_v<Level, LogLevel>)
            target = *level;
        else
            target = text;
        return {};
    };
}

// The line --help gives --log-level, with the level that holds without it.
inline constexpr char kLogLevelMeaning[] =
    "error, warning, info or debug: the least important log lines written";

// "PROGRAM VERSION (commit COMMIT)" and a newline.
std::string versionText(std::string_view program);

// The version of the build and the commit it was built from ("unknown" outside a checkout).
const char* buildVersion();
const char* buildCommit();

} // namespace engine
