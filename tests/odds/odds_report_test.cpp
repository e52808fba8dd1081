// A small odds report on the real table: what it measures lies where the landing check's rules
// say, and a seed gives the same figures whatever the number of workers.
#include <gtest/gtest.h>

#include "odds_test_support.h"
#include "tools/odds/odds_report.h"

namespace {

// Each figure is checked against the prediction with a 99.9 % interval (z = 3.29) rather than
// the report's 95 %: a change in the order of the random draws elsewhere in the game reshuffles
// every figure, and a dozen checks at 95 % would then fail a correct table every other time.
constexpr double kZ = 3.290527;

// The sanitizer build plays some fifty times slower: there the report runs, with wide intervals.
#if defined(__SANITIZE_ADDRESS__)
constexpr uint64_t kRounds = 60;
constexpr uint64_t kRoundsPerBlock = 20;
#else
// At 100 rounds a block, 1500 rounds make 15 blocks a session.
constexpr uint64_t kRounds = 1500;
constexpr uint64_t kRoundsPerBlock = 100;
#endif

// The seed is fixed, so a failing figure comes back on the next run. Three workers are the default
// here; the test about worker counts overrides both the workers and the block size.
odds::ReportOptions options(const std::string& sessions, uint64_t rounds) {
    odds::ReportOptions out;
    out.assets = odds_test::assetPack();
    out.roundsPerSession = rounds;
    out.seed = 20261223;
    out.workers = 3;
    out.sessionFilter = sessions;
    out.roundsPerBlock = kRoundsPerBlock;
    return out;
}

// Passes when the prediction lies inside the Wilson interval around the observed rate. With 750
// trials at a rate near 4/9 that interval reaches about 0.06 to each side, so the check catches a
// wrong rule, not a small drift.
void expectRate(uint64_t hits, uint64_t trials, double predicted, const char* what) {
    const odds::Interval interval = odds::wilsonInterval(hits, trials, kZ);
    EXPECT_TRUE(interval.contains(predicted))
        << what << ": " << hits << " of " << trials << " against " << predicted;
}

// Takes the mean stake as a fixed number and only the payout as random: the interval of the mean
// payout is divided by the stake. A mean payout between 1.6 and 2.2 on a stake of 2 gives an RTP
// of 0.8 to 1.1. The tally must hold at least one round.
void expectReturn(const odds::Tally& tally, double predicted, const char* what) {
    const double stake = static_cast<double>(tally.stakeUnits) / static_cast<double>(tally.rounds);
    const odds::Interval payout =
        odds::meanInterval(static_cast<double>(tally.payoutUnits),
                           static_cast<double>(tally.payoutUnitsSquared), tally.rounds, kZ);
    const odds::Interval rtp{payout.low / stake, payout.high / stake};
    EXPECT_TRUE(rtp.contains(predicted)) << what << ": RTP " << payout.low / stake << "-"
                                         << payout.high / stake << " against " << predicted;
}

class OddsReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running. With ROULETTE_ASSETS unset
        // the pack path is empty, and the file is then looked for in the working directory.
        ASSERT_TRUE(std::filesystem::exists(odds_test::assetPack() / "LevelInfo.plist"))
            << "the asset pack is not built (ROULETTE_ASSETS)";
    }
};

TEST_F(OddsReportTest, AStraightAtTableOneIsSteeredAsTheRulesSay) {
    std::string error;
    const auto report = odds::runReport(options("straight 17 @ 1", kRounds), error);
    ASSERT_TRUE(report) << error;
    ASSERT_EQ(report->sessions.size(), 1u);
    const odds::SessionTally& tally = report->sessions[0].tally;
    EXPECT_EQ(tally.all().rounds, kRounds);

    const auto rows = odds::reportRows(*report, odds_test::packLayout());
    ASSERT_EQ(rows.size(), 3u) << "after a loss, after a win, and the first spins";
    EXPECT_EQ(rows[2].previousRound, "first");
    EXPECT_EQ(rows[2].tally.rounds, kRounds / kRoundsPerBlock) << "one a block";
    for (const odds::ReportRow& row : rows) {
        SCOPED_TRACE(row.previousRound);
        ASSERT_GT(row.tally.rounds, 0u);
        const double steer = row.previousRound == "win" ? 2.0 / 9 : 4.0 / 9;
        EXPECT_DOUBLE_EQ(row.predicted.steerChance, steer);
        expectRate(row.tally.steered, row.tally.rounds, steer, "steered");
        expectRate(row.tally.wins, row.tally.rounds, row.predicted.winRate, "win rate");
        expectReturn(row.tally, row.predicted.rtp, "return");
    }
    EXPECT_DOUBLE_EQ(rows[0].predicted.winRate, 4.0 / 9 + 5.0 / 9 / 38);
}

TEST_F(OddsReportTest, WithTheFlagSetTablesThreeToFiveNeverSteer) {
    std::string error;
    const auto report = odds::runReport(options("mixed", kRounds / 6), error);
    ASSERT_TRUE(report) << error;
    const auto rows = odds::reportRows(*report, odds_test::packLayout());
    ASSERT_EQ(rows.size(), 12u) << "table 1 and 5 after a loss and a win, tables 3-5 flagged, "
                                   "and the first spins of each of the five sessions";
    for (const odds::ReportRow& row : rows) {
        SCOPED_TRACE(std::to_string(row.table) + " " + row.previousRound);
        if (row.maxAmountFlag) {
            EXPECT_EQ(row.tally.steered, 0u);
            EXPECT_EQ(row.predicted.rtp, row.fair.rtp);
            if (row.previousRound == "first") {
                continue; // a first spin a block: too few for an interval
            }
            expectRate(row.tally.wins, row.tally.rounds, row.fair.winRate, "win rate");
            expectReturn(row.tally, row.fair.rtp, "return");
        }
    }
}

TEST_F(OddsReportTest, ASeedGivesTheSameFiguresWhateverTheWorkers) {
    std::string error;
    odds::ReportOptions alone = options("straight 17 @ 5", 12);
    // Twelve rounds in blocks of four make three blocks, enough to give each of the three workers
    // one. Random draws that depended on the worker rather than the block would show as different
    // tallies.
    alone.roundsPerBlock = 4;
    alone.workers = 1;
    odds::ReportOptions shared = alone;
    shared.workers = 3;
    const auto first = odds::runReport(alone, error);
    ASSERT_TRUE(first) << error;
    const auto second = odds::runReport(shared, error);
    ASSERT_TRUE(second) << error;
    ASSERT_EQ(first->sessions.size(), 2u) << "table 5 with the flag clear and set";
    for (std::size_t i = 0; i < first->sessions.size(); ++i) {
        EXPECT_EQ(first->sessions[i].tally, second->sessions[i].tally);
    }
    EXPECT_EQ(first->sessions[0].tally.firstSpins.rounds, 3u) << "one a block";

    odds::ReportOptions reseeded = alone;
    // Without this half the test would also pass if the seed were ignored.
    reseeded.seed += 1;
    const auto third = odds::runReport(reseeded, error);
    ASSERT_TRUE(third) << error;
    EXPECT_NE(first->sessions[0].tally, third->sessions[0].tally);
}

TEST_F(OddsReportTest, TheMarkdownShowsEveryRowAndThePocketTest) {
    std::string error;
    const auto report = odds::runReport(options("even @ 1", 20), error);
    ASSERT_TRUE(report) << error;
    const auto rows = odds::reportRows(*report, odds_test::packLayout());
    const std::string markdown = odds::markdownReport(*report, rows);
    EXPECT_NE(markdown.find("| even | 1 | clear | loss |"), std::string::npos) << markdown;
    EXPECT_NE(markdown.find("| even | 1 | clear | win |"), std::string::npos);
    EXPECT_NE(markdown.find("| even | 1 | clear | first spin | 1 |"), std::string::npos);
    EXPECT_NE(markdown.find("## From one spin to the next"), std::string::npos);
    EXPECT_NE(markdown.find("The pocket after each pocket"), std::string::npos);
    EXPECT_NE(markdown.find("37 degrees of freedom"), std::string::npos);
    EXPECT_NE(markdown.find("| 00 |"), std::string::npos);
}

// The serial test on the real table: from one spin to the next the distance round the wheel is
// uniform. Against the 99.9 % point of chi-square with 37 degrees of freedom (69.35), so a fair
// wheel fails once in a thousand seeds; a wheel that starts each spin where it stopped and turns
// about three revolutions fails it by far (chi-square in the hundreds over these rounds).
TEST_F(OddsReportTest, FromOneSpinToTheNextTheWheelKeepsNoMemory) {
    std::string error;
    const auto report = odds::runReport(options("red @ 5", kRounds), error);
    ASSERT_TRUE(report) << error;
    const odds::SerialTally serial = odds::pooledSerial(*report);
    uint64_t pairs = 0;
    for (uint64_t count : serial.distances) {
        pairs += count;
    }
    EXPECT_EQ(pairs, 2 * kRounds) << "the flag clear and set, one pair a counted round";
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(odds::chiSquareAgainstUniform(serial.distances).statistic, 69.35);
#endif
}

TEST_F(OddsReportTest, AnUnknownSessionIsAnError) {
    std::string error;
    // The filter matches nothing, which has to give no report and a message quoting the filter,
    // rather than an empty report.
    EXPECT_FALSE(odds::runReport(options("no such wager", 10), error));
    EXPECT_EQ(error, "no session matches \"no such wager\"");
}

} // namespace
