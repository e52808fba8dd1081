#pragma once
// What a run of rounds added up to, split by how the round before each one went. Integer
// counts only, so that tallies merge to the same figures in any order.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace odds {

inline constexpr int kPockets = 38; // 0..36, 37 for 00

// One settled round as the table shows it.
struct RoundOutcome {
    uint64_t stakeUnits = 0;  // the chips bet, in the table's smallest chip
    uint64_t payoutUnits = 0; // what the settlement paid back, stakes included, in the same unit
    bool previousWon = false; // the table's lastRoundWon when SPIN was tapped
    bool won = false;         // some spot won
    bool steered = false;     // the landing check replaced the pocket under the ball
    int unsteeredPocket = 0;  // the pocket under the ball before any steer
    int resultPocket = 0;     // the pocket shown as the result
};

struct Tally {
    uint64_t rounds = 0;
    uint64_t wins = 0;
    uint64_t steered = 0;
    uint64_t stakeUnits = 0;
    uint64_t payoutUnits = 0;
    uint64_t payoutUnitsSquared = 0;
    std::array<uint64_t, kPockets> unsteeredPockets{};

    void add(const RoundOutcome& round);
    void merge(const Tally& other);
    bool operator==(const Tally&) const = default;
};

// One spin after another at the same table (a block's first spin included), by the pockets under
// the ball before any steer: how far round the wheel the next lay from the one before, and
// which pocket followed which. On a wheel with no memory both are uniform.
struct SerialTally {
    std::array<uint64_t, kPockets> distances{}; // [clockwise steps along the wheel's order]
    std::array<uint64_t, kPockets * kPockets> followers{}; // [previous * kPockets + next]

    void add(int previousPocket, int nextPocket);
    void merge(const SerialTally& other);
    bool operator==(const SerialTally&) const = default;
};

// Clockwise steps along the wheel's order from pocket `from` to pocket `to` (0 ... 37).
int wheelDistance(int from, int to);

// A session's rounds: after a losing round (or none) and after a winning one, and the first
// spin of each freshly opened table, which is played but counted apart; and its spins in pairs.
struct SessionTally {
    std::array<Tally, 2> byPrevious; // [0] after a loss, [1] after a win
    Tally firstSpins;
    SerialTally serial;

    Tally all() const;
    void merge(const SessionTally& other);
    bool operator==(const SessionTally&) const = default;
};

// A line of numbers, and back; nothing for a line that is not one.
std::string serialize(const SessionTally& tally);
std::optional<SessionTally> parseSessionTally(const std::string& text);

} // namespace odds
