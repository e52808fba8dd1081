#pragma once
// What a kill may and may not leave in the settings store, judged from `dump store` objects.
//
// The soak never computes a payout. It knows what it last saw in the store and what the game
// could have done since (placed chips, started a spin). A round is stored at SPIN (the stake
// out of "Balance", the spin, the bet and the result counted, the result as the newest recent
// number, the round kept unpaid) and paid later; a launch pays a kept round before anything
// else. So after any kill a round is found in exactly two shapes: untouched, or whole, where
// "whole" is read from the game's own figures: one more spin and recent number, the counter of
// that number one up and that of its dozen (none for 0 and 00), "Career_bat" up by the round's bet
// (the table's own `totalBet` at SPIN), the win is what "Career_money_won" grew by, the balance is
// the one seen minus the bet plus that win, "Last_win" and "Biggets_win" agree with it, and the
// per-colour and per-parity counters moved together. Anything in between is a torn round, and a
// kept round found after a launch is an unpaid one.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace soak {

using Store = nlohmann::json; // the object of one `dump store`

// What the game may have done to the store after the driver last saw it.
struct Window {
    bool spinMayHaveStarted = false;   // SPIN was tapped
    bool spinStarted = false;          // ... and the driver saw it run
    bool settlementMayHaveRun = false; // the frame that settles was (perhaps) stepped
    int64_t bet = 0;                   // the table's totalBet when SPIN was tapped
    bool dailySpinMayHaveRun = false;  // the daily wheel's SPIN was tapped in the lobby
    bool videoMayHavePaid = false;     // a lobby chips video was reported watched
};

struct RestartVerdict {
    std::vector<std::string> problems;
    bool settled = false;     // a whole round was found
    bool spun = false;        // "Total_spin" moved
    bool recentAdded = false; // "Display_tag" moved
    bool prizePaid = false;   // the daily wheel's prize was found paid, with its spin used
    bool videoPaid = false;   // the video's chips were found paid, with its allowance used
};

// A lobby chips video stores its chips and one allowance used together.
inline constexpr int64_t kVideoChips = 200;

// Every key has the type the game writes it with (an unknown key is a problem too).
std::vector<std::string> keyTypeProblems(const Store& store);

// "Display_tag" names the newest recent number; every tag from the first to it has its pocket
// (0-37) stored, and none after it.
std::vector<std::string> recentNumberProblems(const Store& store);

// The daily wheel's SPIN stores the prize, the spin used and the next wait together: after a
// kill the spin is still there and the balance as it was, or all three are stored.
// The store found after a kill, against the one last seen and what could have happened since.
RestartVerdict checkRestart(const Store& seen, const Window& window, const Store& after);

// The lifetime counters, which no kill may take back.
const std::vector<std::string>& lifetimeCounters();

} // namespace soak
