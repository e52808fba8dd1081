#pragma once
// The odds tool's command line.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/command_line/command_line.h"
#include "tools/odds/odds_report.h"

namespace odds {

struct OddsOptions {
    ReportOptions report;
    std::filesystem::path outDir; // empty: the Markdown on standard output only
    engine::LogLevel logLevel = engine::LogLevel::Warning; // the game's chatter stays out
};

struct ParsedOddsOptions {
    std::optional<OddsOptions> options; // none: the program stops with the verdict's status
    engine::CommandLineVerdict verdict; // --help, --version or the reason the line is refused
};

// `defaultAssets` is the built asset pack and `cores` the default count of workers.
ParsedOddsOptions parseOddsOptions(const std::vector<std::string>& args,
                                   const std::filesystem::path& defaultAssets, int cores);

} // namespace odds
