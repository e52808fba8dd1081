// roulette_configserver --config FILE --port N [--port-file FILE] [--status N] [--delay-ms N]
//                       [--hang-up]
// Answers POST /advertisement/ads/list on 127.0.0.1 with the contents of FILE (read anew for
// every request, so that it can be edited while the game runs). Port 0 picks a free port; the
// port in use is written to the port file. --status, --delay-ms and --hang-up give the failure
// paths of the download: another status, a slow answer, a connection closed without an answer.
// Runs until SIGINT or SIGTERM.
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "config_server.h"
#include "engine/system/command_line_help.h"
#include "engine/system/log.h"
#include "server_options.h"

namespace {

constexpr engine::OptionHelp kServerOptions[] = {
    {"--config FILE", "the answer's body, read anew for every request", "required"},
    {"--port N", "the port on 127.0.0.1, 0 to 65535; 0 picks a free one", "required"},
    {"--port-file FILE", "where the port in use is written", "not written"},
    {"--status N", "the status of every answer, 200 to 599", "200"},
    {"--delay-ms N", "milliseconds waited before every answer, 0 to 60000", "0"},
    {"--hang-up", "close every connection without an answer (after the delay)", "answer"},
    {"--log-level L", "error, warning, info or debug: the least important log lines written",
     "warning"},
    {"--help", "print this and exit", ""},
    {"--version", "print the version and the build's commit and exit", ""},
};

std::string serverHelp() {
    return engine::formatHelp(
        "usage: roulette_configserver --config FILE --port N [--port-file FILE] [--status N]\n"
        "                             [--delay-ms N] [--hang-up] [--log-level L] [--help]\n"
        "                             [--version]\n"
        "Answers the game's ad configuration request (POST /advertisement/ads/list) until it is\n"
        "interrupted.\n",
        kServerOptions);
}

configserver::Reply answerFromFile(const configserver::ServerOptions& options) {
    configserver::Reply reply;
    reply.delay = options.delay;
    reply.hangUp = options.hangUp;
    std::ifstream in(options.configFile, std::ios::binary);
    if (!in) {
        engine::logWarning("configserver: cannot read %s; answering 500",
                           options.configFile.c_str());
        reply.status = 500;
        reply.body = R"({"status":0,"message":"configuration file missing"})";
        return reply;
    }
    std::ostringstream text;
    text << in.rdbuf();
    reply.status = options.status;
    reply.body = text.str();
    if (options.hangUp) {
        engine::logInfo("configserver: hanging up on the ad configuration request");
    } else {
        engine::logInfo("configserver: answering the ad configuration request with %d",
                        reply.status);
    }
    return reply;
}

// Written under a temporary name first, so that a reader never sees half a number.
bool writePortFile(const std::string& file, unsigned port) {
    const std::string temporary = file + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << port << '\n';
        if (!out) {
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    return !error;
}

} // namespace

int main(int argc, char** argv) {
    std::string error;
    std::string unknownOption;
    const auto options = configserver::parseServerOptions(
        std::vector<std::string>(argv + 1, argv + argc), error, unknownOption);
    if (!options) {
        const std::string message =
            unknownOption.empty()
                ? "roulette_configserver: " + error + "; see roulette_configserver --help\n"
                : engine::unknownOptionText("roulette_configserver", unknownOption);
        std::fputs(message.c_str(), stderr);
        return 64;
    }
    if (options->help) {
        std::fputs(serverHelp().c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::fputs(engine::versionText("roulette_configserver").c_str(), stdout);
        return 0;
    }
    engine::setLogLevel(options->logLevel);
    // Block the stop signals before the server's threads exist, then wait for one here.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    auto server = configserver::ConfigServer::start(
        options->port,
        [&options](const configserver::Request&) { return answerFromFile(*options); }, error);
    if (!server) {
        engine::logError("configserver: %s", error.c_str());
        return 1;
    }
    if (!options->portFile.empty() && !writePortFile(options->portFile, server->port())) {
        engine::logError("configserver: cannot write the port file %s", options->portFile.c_str());
        return 1;
    }
    engine::logInfo("configserver: listening on %s", server->endpointUrl().c_str());
    int received = 0;
    sigwait(&stopSignals, &received);
    return 0;
}
