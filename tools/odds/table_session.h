#pragma once
// A launched game on the asset pack with one table open, played through its touches as a player
// plays it: the panel's smallest chip chosen, dropped on each spot of the wager, SPIN, and the
// round's whole timeline until the touches come back. What the round did is read back from the
// table and the store, never worked out beside them.
//
// The game keeps process-wide state (singletons, globals); one session per process at a time.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/odds/tally.h"

class Phase_1;
namespace engine {
class Engine;
}

namespace odds {

struct SessionSetup {
    std::filesystem::path assets;
    int table = 1;
    uint32_t seed = 1;
    bool maxAmountFlag = false;
    // The balance the table opens with; big enough that no chip of a session is refused.
    int32_t balance = 1'000'000'000;
};

class TableSession {
public:
    // Launches the game and opens the table; nothing, with `error`, when that fails.
    static std::unique_ptr<TableSession> open(const SessionSetup& setup, std::string& error);
    ~TableSession();
    TableSession(const TableSession&) = delete;
    TableSession& operator=(const TableSession&) = delete;

    // One round with a chip on each of `spots`; nothing, with `error`, when the table did not
    // take every chip or its result does not add up.
    std::optional<RoundOutcome> playRound(const std::vector<int>& spots, std::string& error);

    Phase_1& table();
    engine::Engine& engine();
    // The value of the chip each spot gets.
    uint64_t chipValue() const { return chipValue_; }

private:
    struct Game;
    explicit TableSession(const SessionSetup& setup);

    void tap(float x, float y);
    void frames(int count);
    void chooseSmallestChip();
    bool placeChips(const std::vector<int>& spots, std::string& error);
    bool waitForTheTable(std::string& error);
    // Steps until the table has run `count` frames and is on top: while a screen is pushed over
    // it (an interstitial every tenth spin) the table is paused and its round waits.
    bool tableFrames(int count, std::string& error);

    SessionSetup setup_;
    uint64_t chipValue_ = 0;
    std::unique_ptr<Game> game_;
};

} // namespace odds
