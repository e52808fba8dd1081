#pragma once
// The kill soak: the headless game is played through seeded rounds of random placements, undos,
// clears, doubles and spins, killed with SIGKILL at chosen moments (while it launches, while
// chips are placed, in the middle of a spin, inside the frame that settles, during the round's
// end), started again on the same data folder, and the store it finds is judged every time.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace soak {

struct SoakOptions {
    std::filesystem::path game;    // the roulette executable
    std::filesystem::path dataDir; // the data folder every life shares (created when absent)
    int kills = 200;
    uint32_t seed = 1;
    // How long one command may take to answer (sanitizer builds on a busy machine are slow).
    std::chrono::milliseconds replyTimeout{60000};
    std::ostream* progress = nullptr; // a line now and then, and every finding
    std::string logLevel = "warning"; // the games' --log-level: their lines go to a log file
};

struct SoakReport {
    int kills = 0;                       // lives ended by SIGKILL and checked afterwards
    std::map<std::string, int> byMoment; // kills per moment of the round
    int settlementKillsSettled = 0;      // kills in the settling frame that found it whole
    int settlementKillsUntouched = 0;    // ... that found it not yet begun
    int dailySpinKillsPaid = 0;          // kills at the daily wheel's SPIN that found it paid
    int dailySpinKillsUntouched = 0;     // ... that found the spin still there
    int videoKillsPaid = 0;              // kills at a chips video's reward that found it paid
    int videoKillsUntouched = 0;         // ... that found it not yet paid
    int lives = 0;                       // every start of the game, the checked ones included
    std::vector<std::string> failures;
    double seconds = 0;
};

SoakReport runKillSoak(const SoakOptions& options);
std::string describe(const SoakReport& report);

} // namespace soak
