#pragma once
// The odds tool's command line.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/system/log.h"
#include "tools/odds/odds_report.h"

namespace odds {

struct OddsOptions {
    ReportOptions report;
    std::filesystem::path outDir; // empty: the Markdown on standard output only
    bool help = false;
    bool version = false;
    engine::LogLevel logLevel = engine::LogLevel::Warning; // the game's chatter stays out
};

// Nothing, with `error`, for a line it cannot take (an option it does not know named in
// `unknownOption`). `defaultAssets` is the built asset pack and
// `cores` the default count of workers.
std::optional<OddsOptions> parseOddsOptions(const std::vector<std::string>& args,
                                            const std::filesystem::path& defaultAssets, int cores,
                                            std::string& error, std::string& unknownOption);

// --help: every option with its meaning and default.
std::string oddsHelp();

} // namespace odds
