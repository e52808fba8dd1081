// The soak's rule for the daily wheel's SPIN: after a kill the spin is still there with the
// balance as it was, or the prize, the spin used and the next wait are all stored.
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
