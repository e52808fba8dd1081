#pragma once
// The command line of roulette_configserver.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/command_line/command_line.h"

namespace configserver {

struct ServerOptions {
    std::string configFile;
    uint16_t port = 0;
    std::string portFile;
    int status = 200;                   // the status of every answer; 200 to 599
    std::chrono::milliseconds delay{0}; // waited before every answer; at most kLongestDelay
    bool hangUp = false;                // close every connection without an answer
    engine::LogLevel logLevel = engine::LogLevel::Warning; // --log-level
};

struct ParsedServerOptions {
    std::optional<ServerOptions> options; // none: the program stops with the verdict's status
    engine::CommandLineVerdict verdict;   // --help, --version or the reason the line is refused
};

// The options of `arguments` (the program name left out).
ParsedServerOptions parseServerOptions(const std::vector<std::string>& arguments);
// The same, with only the reason a line is refused in `error`.
std::optional<ServerOptions> parseServerOptions(const std::vector<std::string>& arguments,
                                                std::string& error);

} // namespace configserver
