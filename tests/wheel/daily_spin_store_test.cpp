// The daily wheel's writes to the store, on a store and a clock of their own.
#include <gtest/gtest.h>

#include <string>

#include "state/countdowns.h"
#include "state/game_globals.h"
#include "tests/support/store_bed.h"
#include "wheel/daily_spin_store.h"

namespace {

using testbed::StoreBed;

constexpr int64_t kHourMs = 3'600'000;

// A new bed has no wait recorded, so the prize starts one of exactly kHourMs from the bed's clock,
// and the balance goes from 2000 to 2000 + 800 = 2800.
TEST(DailySpinStore, APrizeIsCreditedWithTheSpinUsedAndTheNextWaitStarted) {
    StoreBed bed;
    Allowances allowances;
    bed.store().setInt("Balance", 2000);
    allowances.isSpinEnable = true;
    storeDailySpinPrize(800, bed.bridge(), allowances);
    EXPECT_EQ(bed.store().getInt("Balance"), 2800);
    EXPECT_FALSE(allowances.isSpinEnable);
    EXPECT_FALSE(bed.store().getBool("isSpinEnable"));
    EXPECT_TRUE(bed.bridge().countdowns().isSpinTimerStart);
    EXPECT_EQ(bed.bridge().countdowns().nextSpinSeconds, kHourMs);
    EXPECT_EQ(bed.bridge().countdowns().nextSpinTime, bed.clock().nowMs() + kHourMs);
    // The store keeps both times as decimal text, so they are read back with getString.
    EXPECT_EQ(bed.store().getString("nextSpinSeconds"), "3600000");
    EXPECT_EQ(bed.store().getString("nextSpinTime"),
              std::to_string(bed.bridge().countdowns().nextSpinTime));
}

// An extra spin granted during a wait leaves the wait recorded: the next prize lengthens it.
TEST(DailySpinStore, APrizeDuringARecordedWaitLengthensIt) {
    StoreBed bed;
    Allowances allowances;
    // A prize of 0 leaves the balance alone and is here to start a wait of 60 minutes.
    storeDailySpinPrize(0, bed.bridge(), allowances);
    bed.clock().advance(20 * 60'000);
    // Pausing 20 minutes in leaves 40 minutes in nextSpinSeconds; the next prize adds a whole wait
    // to that remainder, 40 + 60 = 100 minutes.
    bed.bridge().pauseSpinTimer();
    storeDailySpinPrize(100, bed.bridge(), allowances);
    EXPECT_EQ(bed.bridge().countdowns().nextSpinSeconds, 40 * 60'000 + kHourMs);
    EXPECT_EQ(bed.bridge().countdowns().nextSpinTime,
              bed.clock().nowMs() + bed.bridge().countdowns().nextSpinSeconds);
    EXPECT_EQ(bed.store().getInt("Balance"), 100);
}

TEST(DailySpinStore, AnAmountBeyondTheStoredRangeIsKeptAtItsLargest) {
    StoreBed bed;
    Allowances allowances;
    // Adding 5,000 would pass the largest 32-bit int by 4,353, so the sum must be capped rather
    // than wrap to a negative balance.
    bed.store().setInt("Balance", 2'147'483'000);
    storeDailySpinPrize(5000, bed.bridge(), allowances);
    EXPECT_EQ(bed.store().getInt("Balance"), 2'147'483'647);
}

TEST(DailySpinStore, AnExtraSpinUsesOneAllowanceNeverBelowNothing) {
    // Pairs of videos left before and after the grant. At 0 the count stays 0 and the spin is
    // still granted; a new bed per pair keeps their writes apart.
    for (const auto& [before, after] : {std::pair{7, 6}, std::pair{1, 0}, std::pair{0, 0}}) {
        StoreBed bed;
        Allowances allowances;
        allowances.avalableNoOfChanceToViewVideoForSpin = before;
        allowances.isSpinEnable = false;
        grantExtraDailySpin(bed.bridge(), allowances);
        EXPECT_EQ(allowances.avalableNoOfChanceToViewVideoForSpin, after) << before;
        EXPECT_EQ(bed.store().getInt("avalableNoOfChanceToViewVideoForSpin"), after) << before;
        EXPECT_TRUE(allowances.isSpinEnable);
        EXPECT_TRUE(bed.store().getBool("isSpinEnable"));
    }
}

} // namespace
