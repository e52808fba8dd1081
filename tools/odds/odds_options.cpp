/*
 * Reads the odds tool's command line into an OddsOptions and prints its help, both from one option
 * table. The table's text decides which names take a value, so the parser and the help agree on
 * that. The pass starts from the caller's asset path and core count, and later arguments overwrite
 * them. A bad value, a missing value or an unknown name ends the pass with an error.
 */
#include "tools/odds/odds_options.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/system/command_line_help.h"

namespace odds {

namespace {

// Writes out only on success, so a refused value leaves the earlier setting in place. For unsigned
// types std::from_chars doesn't accept a minus sign, so "-1" fails instead of wrapping round to a
// huge number.
template <class Number>
bool parseNumber(const std::string& text, Number low, Number high, Number& out) {
    Number value{};
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        return false;
    }
    out = value;
    return true;
}

} // namespace

namespace {

// An entry with a placeholder after its name takes a value; one without is a plain flag.
constexpr engine::OptionHelp kOddsOptions[] = {
    {"--rounds N", "rounds of every session, 1 to 100000000", "100000"},
    {"--seed S", "the report's seed, 0 to 4294967295", "1"},
    {"--out DIR", "also write DIR/odds.md and the chart DIR/odds.png", "none"},
    {"--jobs J", "worker processes, 1 to 1024", "every core"},
    {"--only TEXT", "only the sessions whose name holds TEXT, e.g. \"straight 17 @ 1\"", "all"},
    {"--assets DIR", "the asset pack", "the one built with the game"},
    {"--log-level L", "error, warning, info or debug: the least important log lines written",
     "warning"},
    {"--help", "print this and exit", ""},
    {"--version", "print the version and the build's commit and exit", ""},
};

// The options that take a value: those written with one in the help.
bool takesValue(const std::string& name) {
    // The added space demands the full name: "--seed" matches "--seed S", while "--see" does not.
    return std::ranges::any_of(kOddsOptions, [&name](const engine::OptionHelp& help) {
        return help.option.starts_with(name + " ");
    });
}

} // namespace

std::string oddsHelp() {
    // The usage lines are written by hand, so a change to the table needs the same change here.
    return engine::formatHelp(
        "usage: roulette_odds [--rounds N] [--seed S] [--out DIR] [--jobs J] [--only TEXT]\n"
        "                     [--assets DIR] [--log-level L] [--help] [--version]\n"
        "Plays seeded rounds of the real table headless and reports what it pays.\n",
        kOddsOptions);
}

std::optional<OddsOptions> parseOddsOptions(const std::vector<std::string>& args,
                                            const std::filesystem::path& defaultAssets, int cores,
                                            std::string& error, std::string& unknownOption) {
    OddsOptions options;
    options.report.assets = defaultAssets;
    // At least one worker, even if the caller passes zero or less.
    options.report.workers = std::max(1, cores);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--help" || name == "-h") {
            options.help = true;
            // Flags don't stop the pass, so "--help --bogus" is still an unknown option.
            continue;
        }
        if (name == "--version") {
            options.version = true;
            continue;
        }
        if (!takesValue(name)) {
            unknownOption = name;
            error = "unknown option " + name;
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = name + " needs a value";
            return std::nullopt;
        }
        const std::string& value = args[++i];
        // Stays true for paths and filter text, which are taken as they are. An option added to
        // the table needs a branch below, or its value is consumed and ignored.
        bool ok = true;
        if (name == "--rounds") {
            ok = parseNumber<uint64_t>(value, 1, 100'000'000, options.report.roundsPerSession);
        } else if (name == "--seed") {
            // The range is the whole type, so it is the overflow failure of std::from_chars that
            // refuses 4294967296.
            ok = parseNumber<uint32_t>(value, 0, std::numeric_limits<uint32_t>::max(),
                                       options.report.seed);
        } else if (name == "--jobs") {
            ok = parseNumber<int>(value, 1, 1024, options.report.workers);
        } else if (name == "--out") {
            options.outDir = value;
        } else if (name == "--assets") {
            options.report.assets = value;
        } else if (name == "--only") {
            options.report.sessionFilter = value;
        } else if (name == "--log-level") {
            const auto level = engine::parseLogLevel(value);
            ok = level.has_value();
            // Keeps the current level when the text is no level; the check below then refuses the
            // line.
            options.logLevel = level.value_or(options.logLevel);
        }
        if (!ok) {
            error = "bad value for " + name + ": " + value;
            return std::nullopt;
        }
    }
    return options;
}

} // namespace odds
