#include "tools/odds/odds_options.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace odds {

namespace {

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

const char* oddsUsage() {
    return "usage: roulette_odds [--rounds N] [--seed S] [--out DIR] [--jobs J] [--assets DIR]\n"
           "                     [--only TEXT]\n"
           "  --rounds N   rounds of every session (default 100000)\n"
           "  --seed S     the report's seed, 0-4294967295 (default 1)\n"
           "  --out DIR    also write DIR/odds.md and DIR/odds.png\n"
           "  --jobs J     worker processes (default: every core)\n"
           "  --assets DIR the asset pack (default: the one built with the game)\n"
           "  --only TEXT  only the sessions whose name holds TEXT, e.g. \"straight 17 @ 1\"\n";
}

std::optional<OddsOptions> parseOddsOptions(const std::vector<std::string>& args,
                                            const std::filesystem::path& defaultAssets, int cores,
                                            std::string& error) {
    OddsOptions options;
    options.report.assets = defaultAssets;
    options.report.workers = std::max(1, cores);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--help" || name == "-h") {
            options.help = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = name.starts_with("--") ? name + " needs a value" : "unknown argument " + name;
            return std::nullopt;
        }
        const std::string& value = args[++i];
        bool ok = true;
        if (name == "--rounds") {
            ok = parseNumber<uint64_t>(value, 1, 100'000'000, options.report.roundsPerSession);
        } else if (name == "--seed") {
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
        } else {
            error = "unknown option " + name;
            return std::nullopt;
        }
        if (!ok) {
            error = "bad value for " + name + ": " + value;
            return std::nullopt;
        }
    }
    return options;
}

} // namespace odds
