// roulette_configserver --config FILE --port N [--port-file FILE]
// Answers POST /advertisement/ads/list on 127.0.0.1 with the contents of FILE (read anew for
// every request, so that it can be edited while the game runs). Port 0 picks a free port; the
// port in use is written to the port file. Runs until SIGINT or SIGTERM.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "config_server.h"

namespace {

struct Options {
    std::string configFile;
    long port = -1;
    std::string portFile;
};

bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view name = argv[i];
        const char* value = argv[i + 1];
        if (name == "--config") {
            options.configFile = value;
        } else if (name == "--port") {
            char* end = nullptr;
            options.port = std::strtol(value, &end, 10);
            if (*end != '\0') {
                return false;
            }
        } else if (name == "--port-file") {
            options.portFile = value;
        } else {
            return false;
        }
    }
    return argc % 2 == 1 && !options.configFile.empty() && options.port >= 0 &&
           options.port <= 65535;
}

configserver::Reply answerFromFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "configserver: cannot read %s; answering 500\n", file.c_str());
        return {500, R"({"status":0,"message":"configuration file missing"})"};
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::fprintf(stderr, "configserver: answered the ad configuration request\n");
    return {200, text.str()};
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
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: roulette_configserver --config FILE --port N [--port-file FILE]\n");
        return 64;
    }
    // Block the stop signals before the server thread exists, then wait for one here.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::string error;
    const std::string configFile = options.configFile;
    auto server = configserver::ConfigServer::start(
        static_cast<uint16_t>(options.port),
        [configFile](const configserver::Request&) { return answerFromFile(configFile); }, error);
    if (!server) {
        std::fprintf(stderr, "configserver: %s\n", error.c_str());
        return 1;
    }
    if (!options.portFile.empty() && !writePortFile(options.portFile, server->port())) {
        std::fprintf(stderr, "configserver: cannot write the port file %s\n",
                     options.portFile.c_str());
        return 1;
    }
    std::fprintf(stderr, "configserver: listening on %s\n", server->endpointUrl().c_str());
    int received = 0;
    sigwait(&stopSignals, &received);
    return 0;
}
