// The soak's rules for the lobby's flows: after a kill at the daily wheel's SPIN the spin is
// still there with the balance as it was, or the prize, the spin used and the next wait are all
// stored; after a kill at a chips video's reward, the chips and the allowance used likewise.
#include <gtest/gtest.h>

#include "tools/soak/store_rules.h"

namespace {

using soak::Store;

Store before() {
    return {{"Balance", 20000}, {"isSpinEnable", true}, {"nextSpinTime", "0"}};
}

struct PrizeCase {
    const char* what;
    int64_t balance;
    bool spinThere;
    const char* wait;
    bool sound;
};

class DailyPrizeRule : public ::testing::TestWithParam<PrizeCase> {};

TEST_P(DailyPrizeRule, TheSpinAndItsPrizeGoTogether) {
    const PrizeCase& c = GetParam();
    Store after = before();
    after["Balance"] = c.balance;
    after["isSpinEnable"] = c.spinThere;
    after["nextSpinTime"] = c.wait;
    soak::Window window;
    window.dailySpinMayHaveRun = true;
    const soak::RestartVerdict verdict = soak::checkRestart(before(), window, after);
    EXPECT_EQ(verdict.problems.empty(), c.sound) << c.what;
    EXPECT_EQ(verdict.prizePaid, c.sound && !c.spinThere) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Kills, DailyPrizeRule,
    ::testing::Values(PrizeCase{"untouched", 20000, true, "0", true},
                      PrizeCase{"paid whole", 20500, false, "1766563200000", true},
                      PrizeCase{"spin used, no prize", 20000 - 1, false, "1766563200000", false},
                      PrizeCase{"prize without the spin used", 20500, true, "0", false},
                      PrizeCase{"paid without the next wait", 20500, false, "0", false},
                      PrizeCase{"no prize of the wheel", 20001, false, "1766563200000", false}));

} // namespace

namespace {

struct VideoCase {
    const char* what;
    int64_t balance;
    int64_t allowance;
    bool sound;
};

class ChipsVideoRule : public ::testing::TestWithParam<VideoCase> {};

// A chips video's chips and its allowance used go together too.
TEST_P(ChipsVideoRule, TheChipsAndTheAllowanceUsedGoTogether) {
    const VideoCase& c = GetParam();
    const Store seen = {{"Balance", 20000}, {"avalableNoOfChanceToViewVideo", 5}};
    Store after = seen;
    after["Balance"] = c.balance;
    after["avalableNoOfChanceToViewVideo"] = c.allowance;
    soak::Window window;
    window.videoMayHavePaid = true;
    const soak::RestartVerdict verdict = soak::checkRestart(seen, window, after);
    EXPECT_EQ(verdict.problems.empty(), c.sound) << c.what;
    EXPECT_EQ(verdict.videoPaid, c.sound && c.allowance == 4) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Kills, ChipsVideoRule,
                         ::testing::Values(VideoCase{"untouched", 20000, 5, true},
                                           VideoCase{"paid whole", 20200, 4, true},
                                           VideoCase{"allowance used, no chips", 20000, 4, false},
                                           VideoCase{"chips without the allowance", 20200, 5,
                                                     false},
                                           VideoCase{"two allowances for one", 20200, 3, false}));

} // namespace
