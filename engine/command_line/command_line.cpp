/*
 * Reads a command line with CLI11 and returns a verdict for the caller to act on. Each declared
 * option adds a row for the help text and an option to CLI11, whose callbacks for values only
 * queue them. parse() then looks for missing required options and hands the queued values to their
 * takers; answer() prints the verdict. Options have to be declared before parse() or help() is
 * called.
 */
#include "engine/command_line/command_line.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>

#include "roulette_build_info.h"

namespace engine {
namespace {

constexpr std::size_t kUsageWidth = 100;

// CLI11 says "--port: 1 required TEXT missing" for an option at the end of the line.
std::string missingValueReason(const std::string& message) {
    // "--port: 1 required TEXT missing" becomes "--port needs a value"; a message without a colon
    // or the word "missing" is passed on unchanged.
    const auto colon = message.find(':');
    if (colon == std::string::npos || message.find("missing") == std::string::npos)
        return message;
    return message.substr(0, colon) + " needs a value";
}

std::string leftOverReason(const std::vector<std::string>& leftOver) {
    if (leftOver.empty())
        return "unexpected arguments";
    const std::string& first = leftOver.front();
    return (first.starts_with("-") ? "unknown option " : "unexpected argument ") + first;
}

} // namespace

CommandLine::CommandLine(std::string program, std::string about)
    : program_(std::move(program)), about_(std::move(about)),
      app_(std::make_unique<CLI::App>(about_, program_)) {
    app_->set_help_flag("--help,-h", "print this and exit");
    app_->set_version_flag("--version", versionText(program_));
}

CommandLine::~CommandLine() = default;

// A repeated option keeps its last value: for "--port 1 --port 2", `take` sees only "2".
CommandLine& CommandLine::value(const std::string& name, const std::string& valueName,
                                const std::string& meaning, const std::string& fallback,
                                TakeValue take) {
    // parse() cuts the name back out at the first space, so `name` itself must not contain one.
    rows_.push_back({name + " " + valueName, meaning, fallback, false});
    // The values are judged once the whole line has been read, so that --help and --version
    // answer whatever else the line holds.
    app_->add_option_function<std::string>(
            name,
            [this, take = std::move(take)](const std::string& text) {
                // The queued call holds its own copies of `take` and `text`, because it runs after
                // this callback has returned.
                pending_.push_back([take, text] { return take(text); });
            },
            meaning)
        ->type_name(valueName)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    return *this;
}

CommandLine& CommandLine::requiredValue(const std::string& name, const std::string& valueName,
                                        const std::string& meaning, TakeValue take) {
    // value() has just added its row at the end, so back() is this option's row. CLI11 is not told
    // that the option is required; parse() checks that from the row.
    value(name, valueName, meaning, "", std::move(take));
    rows_.back().required = true;
    return *this;
}

CommandLine& CommandLine::flag(const std::string& name, const std::string& meaning,
                               const std::string& fallback, bool& given) {
    rows_.push_back({name, meaning, fallback, false});
    // CLI11 writes to `given` while it reads the line, so the variable must outlive parse(), and
    // it may already be true when a value is refused afterwards.
    app_->add_flag(name, given, meaning);
    return *this;
}

CommandLineVerdict CommandLine::parse(const std::vector<std::string>& args) {
    // Drops what an earlier parse() queued, so that old values are not judged again.
    pending_.clear();
    std::vector<std::string> backwards(args.rbegin(), args.rend()); // as CLI11 takes them
    try {
        app_->parse(backwards);
    } catch (const CLI::CallForHelp&) {
        return {.exitStatus = 0, .out = help()};
    } catch (const CLI::CallForVersion&) {
        return {.exitStatus = 0, .out = versionText(program_)};
    } catch (const CLI::ExtrasError&) {
        return refuse(leftOverReason(app_->remaining(false)));
    } catch (const CLI::ArgumentMismatch& mismatch) {
        return refuse(missingValueReason(mismatch.what()));
    } catch (const CLI::ParseError& error) {
        // The exceptions caught above all derive from ParseError, so this handler has to come
        // last.
        return refuse(error.what());
    }
    // An option the program does not take is named before one it misses.
    for (const Row& row : rows_) {
        // "--seed N" gives "--seed"; a flag's row has no space, so find() returns npos and the
        // whole text is kept.
        const std::string name = row.option.substr(0, row.option.find(' '));
        if (row.required && app_->count(name) == 0)
            return refuse(name + " is required");
    }
    // Stops at the first refusal. Values judged before it have already reached their targets, so a
    // refused line can leave some of them changed.
    for (const auto& judge : pending_) {
        if (std::string reason = judge(); !reason.empty())
            return refuse(reason);
    }
    return {};
}

CommandLineVerdict CommandLine::parse(int argc, const char* const* argv) {
    // Skips the program's name; with argc 0 the start stays at argv, which gives an empty list
    // instead of a range that begins past its end.
    return parse(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
}

CommandLineVerdict CommandLine::refuse(const std::string& reason) const {
    return {.exitStatus = kUsageErrorStatus,
            .err = program_ + ": " + reason + "; see " + program_ + " --help\n",
            .reason = reason};
}

std::string CommandLine::usage() const {
    const std::string start = "usage: " + program_;
    const std::string indent(start.size(), ' ');
    std::string text = start;
    std::size_t lineStart = 0;
    auto add = [&](const Row& row) {
        const std::string word = row.required ? row.option : "[" + row.option + "]";
        // The 1 is the space before the word: on a line of 95 characters a word of 4 fits exactly
        // in 100, and one of 5 moves to the next line.
        if (text.size() - lineStart + 1 + word.size() > kUsageWidth) {
            text += "\n" + indent;
            // The index just after the newline, so that the indent counts towards the new line's
            // width.
            lineStart = text.size() - indent.size();
        }
        text += " " + word;
    };
    for (const Row& row : rows_)
        add(row);
    // These two are registered with CLI11 in the constructor and have no entry in rows_, so
    // usage() and help() each add them.
    add({"--help"});
    add({"--version"});
    return text + "\n";
}

std::string CommandLine::help() const {
    std::vector<Row> rows = rows_;
    rows.push_back({"--help", "print this and exit", "", false});
    rows.push_back({"--version", "print the version and the build's commit and exit", "", false});
    std::size_t width = 0;
    for (const Row& row : rows)
        width = std::max(width, row.option.size());
    std::string text = usage() + about_;
    if (!about_.empty() && !about_.ends_with('\n'))
        text += "\n";
    for (const Row& row : rows) {
        // Pads to the longest option plus two spaces: with "--version" (9) the longest, "--help"
        // (6) is followed by 5.
        text += "  " + row.option + std::string(width - row.option.size() + 2, ' ') + row.meaning;
        if (row.required)
            text += " (required)";
        else if (!row.fallback.empty())
            text += " (default: " + row.fallback + ")";
        text += "\n";
    }
    return text;
}

std::optional<int> answer(const CommandLineVerdict& verdict) {
    if (!verdict.out.empty())
        std::fputs(verdict.out.c_str(), stdout);
    if (!verdict.err.empty())
        std::fputs(verdict.err.c_str(), stderr);
    // Test whether this holds a status, not whether it is 0: after --help it holds 0, and the
    // program should still stop.
    return verdict.exitStatus;
}

std::string versionText(std::string_view program) {
    return std::string(program) + " " + buildVersion() + " (commit " + buildCommit() + ")\n";
}

const char* buildVersion() {
    return ROULETTE_BUILD_VERSION;
}

const char* buildCommit() {
    return ROULETTE_BUILD_COMMIT;
}

} // namespace engine
