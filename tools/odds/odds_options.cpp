#include "tools/odds/odds_options.h"

#include <algorithm>
#include <limits>

namespace odds {
namespace {

constexpr char kAbout[] =
    "Plays seeded rounds of the real table headless and reports what it pays.\n";

void describeOptions(engine::CommandLine& line, OddsOptions& options) {
    ReportOptions& report = options.report;
    line.value(
            "--rounds", "N", "rounds of every session, 1 to 100000000", "100000",
            engine::wholeNumberInto<uint64_t>(report.roundsPerSession, "--rounds", 1, 100'000'000))
        .value("--seed", "S", "the report's seed, 0 to 4294967295", "1",
               engine::wholeNumberInto<uint32_t>(report.seed, "--seed", 0,
                                                 std::numeric_limits<uint32_t>::max()))
        .value("--out", "DIR", "also write DIR/odds.md and the chart DIR/odds.png", "none",
               engine::textInto(options.outDir))
        .value("--jobs", "J", "worker processes, 1 to 1024", "every core",
               engine::wholeNumberInto(report.workers, "--jobs", 1, 1024))
        .value("--only", "TEXT",
               "only the sessions whose name holds TEXT, e.g. \"straight 17 @ 1\"", "all",
               engine::textInto(report.sessionFilter))
        .value("--assets", "DIR", "the asset pack", "the one built with the game",
               engine::textInto(report.assets))
        .value("--log-level", "L", engine::kLogLevelMeaning, "warning",
               engine::logLevelInto(options.logLevel));
}

} // namespace

ParsedOddsOptions parseOddsOptions(const std::vector<std::string>& args,
                                   const std::filesystem::path& defaultAssets, int cores) {
    OddsOptions options;
    options.report.assets = defaultAssets;
    options.report.workers = std::max(1, cores);
    engine::CommandLine line("roulette_odds", kAbout);
    describeOptions(line, options);
    ParsedOddsOptions parsed;
    parsed.verdict = line.parse(args);
    if (!parsed.verdict.exitStatus)
        parsed.options = std::move(options);
    return parsed;
}

} // namespace odds
