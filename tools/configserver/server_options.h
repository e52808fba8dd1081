#pragma once
// The command line of roulette_configserver.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/system/log.h"

namespace configserver {

struct ServerOptions {
    std::string configFile;
    uint16_t port = 0;
    std::string portFile;
    int status = 200;                   // the status of every answer; 200 to 599
    std::chrono::milliseconds delay{0}; // waited before every answer; at most kLongestDelay
    bool hangUp = false;                // close every connection without an answer
    bool help = false;                  // --help: print the options and exit
    bool version = false;               // --version: print the version and exit
    engine::LogLevel logLevel = engine::LogLevel::Warning; // --log-level
};

// The options of `arguments` (the program name left out); nullopt and `error` set when they
// are not a valid command line, and `unknownOption` too when an option is not one of ours.
std::optional<ServerOptions> parseServerOptions(const std::vector<std::string>& arguments,
                                                std::string& error, std::string& unknownOption);
std::optional<ServerOptions> parseServerOptions(const std::vector<std::string>& arguments,
                                                std::string& error);

} // namespace configserver
