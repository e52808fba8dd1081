#pragma once
// The odds report: every session played, its rows (after a loss, after a win, or with the
// max-amount flag set), the figures beside what is fair and what the steer rules predict, and
// the unsteered pockets against a uniform wheel.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/odds/predictions.h"
#include "tools/odds/session_blocks.h"
#include "tools/odds/statistics.h"
#include "tools/odds/tally.h"
#include "tools/odds/wagers.h"

class BetLayout;

namespace odds {

struct ReportOptions {
    std::filesystem::path assets;
    uint64_t roundsPerSession = 100'000;
    uint32_t seed = 1;
    int workers = 1;
    // Only the sessions whose key contains this text (empty: all).
    std::string sessionFilter;
    // Rounds a block: a block's seed is drawn from its index, so this is part of what a seed
    // means; the command line keeps the default.
    uint64_t roundsPerBlock = kRoundsPerBlock;
};

struct SessionResult {
    Session session;
    SessionTally tally;
};

struct Report {
    uint32_t seed = 0;
    uint64_t roundsPerSession = 0;
    std::vector<SessionResult> sessions;
};

// Plays every session; nothing, with `error`, when a round could not be played.
std::optional<Report> runReport(const ReportOptions& options, std::string& error,
                                const std::function<void(std::size_t, std::size_t)>& progress = {});

// One line of the report.
struct ReportRow {
    std::string wager;
    int table = 1;
    // "loss", "win", "any" on a session with the flag set, or "first" for the first spin of each
    // freshly opened table (whose lastRoundWon is 0, as after a loss)
    std::string previousRound;
    bool maxAmountFlag = false;
    Tally tally;
    Figures fair;
    Figures predicted;         // the steer rules on a uniform wheel
    Figures predictedOnWheel;  // the steer rules on the wheel the report measured
    bool hasPrediction = true; // false for "any" rows that mix states with different odds

    double winRate() const;
    Interval winRateInterval() const;
    double rtp() const;
    Interval rtpInterval() const;
    double steerRate() const;
};

std::vector<ReportRow> reportRows(const Report& report, const BetLayout& layout);

// Every unsteered pocket of the report's counted rounds, and of the first spins apart; and every
// pair of consecutive spins.
Tally pooledRounds(const Report& report);
Tally pooledFirstSpins(const Report& report);
SerialTally pooledSerial(const Report& report);

// The report as Markdown.
std::string markdownReport(const Report& report, const std::vector<ReportRow>& rows);

} // namespace odds
