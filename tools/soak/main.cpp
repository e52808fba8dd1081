// roulette_soak [--kills N] [--seed N] [--data DIR] [--game PATH]: the kill soak of the saved
// game, as long as asked. Exits 0 when every restart found the store sound.
#include <cstdlib>
#include <iostream>
#include <string>

#include "kill_soak.h"

namespace {

int usage() {
    std::cerr << "usage: roulette_soak [--kills N] [--seed N] [--data DIR] [--game PATH]\n";
    return 64;
}

} // namespace

int main(int argc, char** argv) {
    soak::SoakOptions options;
    options.game = ROULETTE_EXECUTABLE;
    options.dataDir = std::filesystem::temp_directory_path() / "roulette-soak";
    bool freshFolder = true;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) {
            return usage();
        }
        const std::string value = argv[++i];
        if (option == "--kills") {
            options.kills = std::atoi(value.c_str());
        } else if (option == "--seed") {
            options.seed = static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
        } else if (option == "--data") {
            options.dataDir = value;
            freshFolder = false;
        } else if (option == "--game") {
            options.game = value;
        } else {
            return usage();
        }
    }
    if (options.kills < 0) {
        return usage();
    }
    if (freshFolder) {
        std::filesystem::remove_all(options.dataDir);
    }
    options.progress = &std::cerr;
    const soak::SoakReport report = soak::runKillSoak(options);
    std::cout << soak::describe(report) << "\n";
    if (!report.failures.empty()) {
        std::cout << "data folder kept for a look: " << options.dataDir << "\n";
        for (const std::string& failure : report.failures) {
            std::cout << "  " << failure << "\n";
        }
    }
    return report.failures.empty() ? 0 : 1;
}
