// roulette_soak [--kills N] [--seed N] [--data DIR] [--game PATH] [--log-level L]: the kill soak of
// the saved game, as long as asked. Exits 0 when every restart found the store sound.
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <limits>
#include <string>
#include <system_error>

#include "engine/command_line/command_line.h"
#include "engine/command_line/program_files.h"
#include "engine/system/temporary_folder.h"
#include "kill_soak.h"

namespace {

constexpr int kDefaultKills = 1000;

constexpr char kAbout[] = "Kills the headless game mid-round again and again and checks the "
                          "saved game after every restart.\n";

void describeOptions(engine::CommandLine& line, soak::SoakOptions& options) {
    line.value("--kills", "N",
               "how many times the game is killed and started again, 0 to 100000000",
               std::to_string(kDefaultKills),
               engine::wholeNumberInto(options.kills, "--kills", 0, 100'000'000))
        .value("--seed", "N",
               "seeds the rounds played and the moments of the kills, 0 to 4294967295", "1",
               engine::wholeNumberInto<uint32_t>(options.seed, "--seed", 0,
                                                 std::numeric_limits<uint32_t>::max()))
        .value("--data", "DIR", "the data folder every life shares, kept as it is found",
               "a new roulette-soak-XXXXXX folder in the temporary directory, removed when the "
               "soak passes",
               engine::textInto(options.dataDir))
        .value("--game", "PATH", "the roulette executable", "the one built with the tool",
               engine::textInto(options.game))
        .value("--log-level", "L",
               "error, warning, info or debug: the least important lines the games log (to a file)",
               "warning", engine::logLevelInto(options.logLevel));
}

int soakIn(soak::SoakOptions options, bool freshFolder) {
    std::cerr << "roulette_soak: data folder " << options.dataDir.string() << "\n";
    options.progress = &std::cerr;
    const soak::SoakReport report = soak::runKillSoak(options);
    std::cout << soak::describe(report) << "\n";
    if (!report.failures.empty()) {
        std::cout << "data folder kept for a look: " << options.dataDir << "\n";
        for (const std::string& failure : report.failures) {
            std::cout << "  " << failure << "\n";
        }
        return 1;
    }
    if (freshFolder) {
        std::error_code ignored;
        std::filesystem::remove_all(options.dataDir, ignored);
        std::filesystem::remove(options.dataDir.string() + "-game.log", ignored);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    soak::SoakOptions options;
    options.game = engine::installedOrBuilt("roulette", ROULETTE_EXECUTABLE);
    options.kills = kDefaultKills;
    engine::CommandLine line("roulette_soak", kAbout);
    describeOptions(line, options);
    if (const auto status = engine::answer(line.parse(argc, argv)))
        return *status;
    // A game that dies closes its end of the command pipe: the next command then fails and the
    // soak reports the death, rather than being ended by SIGPIPE without a word.
    std::signal(SIGPIPE, SIG_IGN);
    // Each soak its own folder: two soaks side by side, or a rerun of a failed one, never meet.
    const bool freshFolder = options.dataDir.empty();
    if (freshFolder) {
        options.dataDir = engine::makeTemporaryFolder("roulette-soak");
        if (options.dataDir.empty()) {
            std::cerr << "roulette_soak: cannot make a data folder in the temporary directory\n";
            return 1;
        }
    }
    return soakIn(std::move(options), freshFolder);
}
