#include "server_options.h"

#include "config_server.h"

namespace configserver {
namespace {

constexpr char kAbout[] =
    "Answers the game's ad configuration request (POST /advertisement/ads/list) until it is\n"
    "interrupted.\n";

void describeOptions(engine::CommandLine& line, ServerOptions& options) {
    line.requiredValue("--config", "FILE", "the answer's body, read anew for every request",
                       engine::textInto(options.configFile))
        .requiredValue("--port", "N", "the port on 127.0.0.1, 0 to 65535; 0 picks a free one",
                       engine::wholeNumberInto<uint16_t>(options.port, "--port", 0, 65535))
        .value("--port-file", "FILE", "where the port in use is written", "not written",
               engine::textInto(options.portFile))
        .value("--status", "N", "the status of every answer, 200 to 599", "200",
               engine::wholeNumberInto(options.status, "--status", 200, 599))
        .value("--delay-ms", "N", "milliseconds waited before every answer, 0 to 60000", "0",
               [&options](const std::string& text) -> std::string {
                   constexpr long longest = kLongestDelay.count();
                   const auto delay = engine::wholeNumber<long>(text, 0, longest);
                   if (!delay)
                       return "--delay-ms takes 0 to " + std::to_string(longest) + ", not " + text;
                   options.delay = std::chrono::milliseconds(*delay);
                   return {};
               })
        .flag("--hang-up", "close every connection without an answer (after the delay)", "answer",
              options.hangUp)
        .value("--log-level", "L", engine::kLogLevelMeaning, "warning",
               engine::logLevelInto(options.logLevel));
}

} // namespace

ParsedServerOptions parseServerOptions(const std::vector<std::string>& arguments) {
    ServerOptions options;
    engine::CommandLine line("roulette_configserver", kAbout);
    describeOptions(line, options);
    ParsedServerOptions parsed;
    parsed.verdict = line.parse(arguments);
    if (!parsed.verdict.exitStatus)
        parsed.options = options;
    return parsed;
}

std::optional<ServerOptions> parseServerOptions(const std::vector<std::string>& arguments,
                                                std::string& error) {
    auto parsed = parseServerOptions(arguments);
    error = parsed.verdict.reason;
    return parsed.options;
}

} // namespace configserver
