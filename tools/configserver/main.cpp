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
#include "engine/system/log.h"
#include "server_options.h"

namespace {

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
    const auto parsed =
        configserver::parseServerOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto status = engine::answer(parsed.verdict))
        return *status;
    const auto& options = parsed.options;
    engine::setLogLevel(options->logLevel);
    std::string error;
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
