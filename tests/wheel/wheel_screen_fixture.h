#pragma once
// A run of the game with the daily wheel pushed over a plain scene, driven like a player: taps
// at design points, the back key, frames, the host's callbacks.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "tests/support/game_test_bed.h"

class Daily_Coin;

namespace wheel_tests {

// What a node shows, with whether every node above it has area (scale above 0).
struct ShownNode {
    std::string type;
    std::string image; // sprites and buttons
    std::string text;  // labels
    int tag = -1;
    bool shown = false;
    bool enabled = true; // buttons
};

class WheelScreenTest : public ::testing::Test {
protected:
    WheelScreenTest();

    testbed::GameTestBed bed;

    // Pushes a new daily wheel over the running scene.
    void openWheel();
    // Pops the running scene, as a closed screen does.
    void popWheel();
    Daily_Coin* wheel();
    nlohmann::json members();
    std::size_t stackSize();

    void tap(float x, float y);
    void backKey();
    void seconds(double s);
    void frames(int count) { bed.frames(count); }
    void hostCallback(const std::string& name);

    // Makes the next draw of the shared generator in [50, 70] give `speed`.
    void nextStartSpeedIs(int speed);
    // Taps the spin button and lets the spin run until its popup is open.
    void spinAndWaitForPopup();

    std::vector<ShownNode> nodesOfWheel();
    // The first node that shows `imageOrTextPrefix`; a node with type "" when none.
    ShownNode find(const std::string& imageOrTextPrefix);
    bool videoPopupOpen();
    int effectsPlayed(const std::string& file);
    int hostCallCount(const std::string& method);

    int storedBalance();
    int64_t now();
};

} // namespace wheel_tests
