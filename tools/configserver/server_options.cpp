/*
 * Turns the config server's arguments into a ServerOptions, or into an error text when the line
 * can't be used. One left-to-right pass handles flags first, then checks the name against the
 * table of options that take a value, and only then consumes the next argument. Numbers go through
 * one range-checked reader, so the narrowing casts lose nothing. Whether the required options are
 * present is checked after the loop.
 */
#include "server_options.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string_view>

#include "config_server.h"

namespace configserver {
namespace {

// A name listed here also needs its own branch in parseServerOptions: the final else there reads
// whatever is left as --delay-ms.
constexpr std::string_view kOptionsWithAValue[] = {"--config", "--port",     "--port-file",
                                                   "--status", "--delay-ms", "--log-level"};

// The whole of `text` as a decimal number in [low, high].
std::optional<long> numberIn(std::string_view text, long low, long high) {
    long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, value);
    // The stop != end test refuses trailing text: "80x" parses as 80 but stops at the x. A number
    // too big for long arrives as a failure.
    if (text.empty() || failure != std::errc{} || stop != end || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<ServerOptions> parseServerOptions(const std::vector<std::string>& arguments,
                                                std::string& error, std::string& unknownOption) {
    ServerOptions options;
    // Port 0 is both the default and an accepted value, so the number alone can't tell whether
    // --port was given.
    bool havePort = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "--hang-up") {
            options.hangUp = true;
            continue;
        }
        if (name == "--help" || name == "-h" || name == "--version") {
            (name == "--version" ? options.version : options.help) = true;
            // Returning here skips the check for required options, so --help works alone; a
            // mistake earlier on the line is still reported first.
            return options;
        }
        if (std::ranges::find(kOptionsWithAValue, name) == std::end(kOptionsWithAValue)) {
            unknownOption = name;
            error = "unknown option " + name;
            return std::nullopt;
        }
        if (i + 1 == arguments.size()) {
            error = name + " needs a value";
            return std::nullopt;
        }
        // The next argument is taken whatever it looks like: "--config --help" names a file called
        // --help. A repeated option overwrites the earlier value.
        const std::string& value = arguments[++i];
        if (name == "--config") {
            options.configFile = value;
        } else if (name == "--port-file") {
            options.portFile = value;
        } else if (name == "--port") {
            const auto port = numberIn(value, 0, 65535);
            if (!port) {
                error = "--port takes 0 to 65535, not " + value;
                return std::nullopt;
            }
            options.port = static_cast<uint16_t>(*port);
            havePort = true;
        } else if (name == "--status") {
            const auto status = numberIn(value, 200, 599);
            if (!status) {
                error = "--status takes 200 to 599, not " + value;
                return std::nullopt;
            }
            options.status = static_cast<int>(*status);
        } else if (name == "--log-level") {
            const auto level = engine::parseLogLevel(value);
            if (!level) {
                error = "--log-level takes error, warning, info or debug, not " + value;
                return std::nullopt;
            }
            options.logLevel = *level;
        } else {
            const auto delay = numberIn(value, 0, kLongestDelay.count());
            if (!delay) {
                error = "--delay-ms takes 0 to " + std::to_string(kLongestDelay.count()) +
                        ", not " + value;
                return std::nullopt;
            }
            options.delay = std::chrono::milliseconds(*delay);
        }
    }
    // An empty --config value counts as missing.
    if (options.configFile.empty() || !havePort) {
        error = "--config and --port are required";
        return std::nullopt;
    }
    return options;
}

std::optional<ServerOptions> parseServerOptions(const std::vector<std::string>& arguments,
                                                std::string& error) {
    std::string unknownOption;
    return parseServerOptions(arguments, error, unknownOption);
}

} // namespace configserver
