// The saved game through 200 SIGKILLs of the headless game: at launch, while chips are placed,
// in the middle of spins, inside the frame that settles and during the round's end. Every restart
// must find a store that opened without recovery, typed keys, the balance of the last settled
// round, lifetime counters that never ran backwards and a recent-numbers column that matches.
#include <gtest/gtest.h>

#include <iostream>

#include "kill_soak.h"
#include "tests/support/temp_dir.h"

TEST(KillSoak, TwoHundredKillsLeaveASoundStore) {
    TempDir folder;
    soak::SoakOptions options;
    options.game = ROULETTE_EXECUTABLE;
    options.dataDir = folder / "data";
    options.kills = 200;
    options.seed = 20251223;
    options.progress = &std::cerr;
    const soak::SoakReport report = soak::runKillSoak(options);
    std::cout << soak::describe(report) << std::endl;
    for (const std::string& failure : report.failures) {
        ADD_FAILURE() << failure;
    }
    EXPECT_EQ(report.kills, 200);
    // The moments are drawn from the seed: each kind of kill happens in every run.
    for (const char* moment : {"launch", "placement", "mid-spin", "settlement", "round end"}) {
        EXPECT_GT(report.byMoment.count(moment) ? report.byMoment.at(moment) : 0, 0) << moment;
    }
}
