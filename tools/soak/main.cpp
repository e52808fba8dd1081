// roulette_soak [--kills N] [--seed N] [--data DIR] [--game PATH] [--log-level L]: the kill soak of
// the saved game, as long as asked. Exits 0 when every restart found the store sound.
#include <charconv>
#include <cstdio>
#include <iostream>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "engine/system/command_line_help.h"
#include "engine/system/log.h"
#include "kill_soak.h"

namespace {

// Kept apart from the 1 that main returns when the soak has findings, so a script can tell a
// mistyped command from a store that failed its checks.
constexpr int kUsageError = 64;

constexpr engine::OptionHelp kSoakOptions[] = {
    {"--kills N", "how many times the game is killed and started again, 0 to 100000000", "200"},
    {"--seed N", "seeds the rounds played and the moments of the kills, 0 to 4294967295", "1"},
    {"--data DIR", "the data folder every life shares, kept as it is found",
     "a fresh roulette-soak folder in the temporary directory"},
    {"--game PATH", "the roulette executable", "the one built with the tool"},
    {"--log-level L",
     "error, warning, info or debug: the least important lines the games log (to a file)",
     "warning"},
    {"--help", "print this and exit", ""},
    {"--version", "print the version and the build's commit and exit", ""},
};

std::string soakHelp() {
    return engine::formatHelp(
        "usage: roulette_soak [--kills N] [--seed N] [--data DIR] [--game PATH] [--log-level L]\n"
        "                     [--help] [--version]\n"
        "Kills the headless game mid-round again and again and checks the saved game after "
        "every restart.\n",
        kSoakOptions);
}

// Takes plain decimal digits from 0 to high and nothing else. from_chars stops at the first
// character it can't use, so "12x" is caught by comparing end with the end of the text, and
// "4294967296" fails as out of range for a 32-bit number. The sign test matters for signed types,
// where "-5" parses well. On failure out keeps its old value.
template <class Number> bool parseNumber(std::string_view text, Number high, Number& out) {
    Number value{};
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || failure != std::errc{} || end != text.data() + text.size() ||
        std::cmp_less(value, 0) || value > high)
        return false;
    out = value;
    return true;
}

// Returns the exit code instead of exiting, so main can hand it straight back from the middle of
// its loop.
int refuse(const std::string& message) {
    std::cerr << "roulette_soak: " << message << "; see roulette_soak --help\n";
    return kUsageError;
}

} // namespace

int main(int argc, char** argv) {
    soak::SoakOptions options;
    options.game = ROULETTE_EXECUTABLE;
    options.dataDir = std::filesystem::temp_directory_path() / "roulette-soak";
    // Stays true only while the default folder is in use; any --data clears it, and the folder
    // named there is then not emptied.
    bool freshFolder = true;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help" || option == "-h") {
            std::cout << soakHelp();
            return 0;
        }
        if (option == "--version") {
            std::cout << engine::versionText("roulette_soak");
            return 0;
        }
        // Names are checked before values, so an unknown last word is reported as unknown and not
        // as lacking a value. It also lets the final else below stand for --game alone.
        if (option != "--kills" && option != "--seed" && option != "--data" && option != "--game" &&
            option != "--log-level") {
            std::cerr << engine::unknownOptionText("roulette_soak", option);
            return kUsageError;
        }
        if (i + 1 >= argc)
            return refuse(option + " needs a value");
        const std::string value = argv[++i];
        if (option == "--kills") {
            if (!parseNumber(value, 100'000'000, options.kills))
                return refuse("--kills takes 0 to 100000000, not " + value);
        } else if (option == "--seed") {
            if (!parseNumber(value, std::numeric_limits<uint32_t>::max(), options.seed))
                return refuse("--seed takes 0 to 4294967295, not " + value);
        } else if (option == "--data") {
            options.dataDir = value;
            freshFolder = false;
        } else if (option == "--log-level") {
            if (!engine::parseLogLevel(value))
                return refuse("--log-level takes error, warning, info or debug, not " + value);
            options.logLevel = value;
        } else {
            options.game = value;
        }
    }
    // Emptied only once every argument has been accepted, so a refused command leaves the last
    // run's data in place. A folder that doesn't exist is no error for remove_all.
    if (freshFolder) {
        std::filesystem::remove_all(options.dataDir);
    }
    // Progress goes to stderr, which leaves stdout to the report and its list of failures.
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
