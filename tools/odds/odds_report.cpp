/*
 * Plays the chosen sessions in blocks spread over child processes, merges their tallies and lays
 * the result out as Markdown. runReport flattens sessions and blocks into one job list, and each
 * job's answer comes back as text at the same index. reportRows then measures the wheel from the
 * pooled rounds and splits each session into rows with fair and predicted figures. markdownReport
 * prints those rows, followed by pocket and serial tests pooled over the same report. Tallies hold
 * counts, and rates and intervals are worked out from them when asked for.
 */
#include "tools/odds/odds_report.h"

#include <cstdio>
#include <sstream>

#include "table/bet_layout.h"
#include "tools/odds/session_blocks.h"
#include "tools/odds/worker_pool.h"

namespace odds {

namespace {

// One unit of work for a child process: an index into the chosen sessions and the number of a
// block within that session.
struct BlockJob {
    std::size_t session = 0;
    uint64_t block = 0;
};

// Keeps the order of reportSessions, which becomes the order of the report's rows. The filter is a
// plain, case-sensitive substring of the key, so one text can pick several sessions.
std::vector<Session> chosenSessions(const std::string& filter) {
    std::vector<Session> chosen;
    for (const Session& session : reportSessions()) {
        if (filter.empty() || session.key().find(filter) != std::string::npos) {
            chosen.push_back(session);
        }
    }
    return chosen;
}

// Takes a fraction, not a percentage: 0.9474 becomes "94.74 %".
std::string percent(double share) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f %%", 100 * share);
    return text;
}

// Value and bounds are all fractions: 0.47 with bounds 0.46 and 0.48 gives "47.00 %
// (46.00–48.00)".
std::string withInterval(double value, Interval interval) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %% (%.2f–%.2f)", 100 * value, 100 * interval.low,
                  100 * interval.high);
    return text;
}

// The mark compares the unrounded numbers, so a prediction that looks equal to a printed bound can
// still get a cross.
std::string predictedCell(double predicted, Interval measured) {
    return percent(predicted) + (measured.contains(predicted) ? " ✓" : " ✗");
}

std::string pValueText(double p) {
    char text[32];
    // Four decimals would show a tiny p as 0.0000, so below 0.0001 it switches to scientific form:
    // 0.00002 prints as 2.0e-05.
    std::snprintf(text, sizeof text, p < 0.0001 ? "%.1e" : "%.4f", p);
    return text;
}

std::string pocketName(int pocket) {
    // Pocket numbers are plain integers, with 37 standing for the double zero, which has no
    // integer of its own.
    return pocket == 37 ? "00" : std::to_string(pocket);
}

// Builds one line from a tally that is already split by the previous round. The label
// previousRound is more than text: it selects the state the prediction assumes, so it must match
// the tally passed with it.
ReportRow rowOf(const Session& session, const BetLayout& layout, const PocketChances& wheel,
                const Tally& tally, const std::string& previousRound) {
    ReportRow row;
    row.wager = session.wager->name;
    row.table = session.table;
    row.previousRound = previousRound;
    row.maxAmountFlag = session.maxAmountFlag;
    row.tally = tally;
    const std::vector<int>& spots = session.wager->spots;
    row.fair = fairFigures(layout, spots);
    // "loss", "first" and "any" are all predicted as after a loss; an "any" row is checked against
    // the other state below.
    const bool afterWin = previousRound == "win";
    row.predicted = predictedFigures(layout, spots, session.table, afterWin, session.maxAmountFlag);
    row.predictedOnWheel =
        predictedFigures(layout, spots, session.table, afterWin, session.maxAmountFlag, wheel);
    // An "any" row mixes rounds after a loss and after a win. Its single prediction holds only if
    // both states give the same return and win rate, so the after-win figures are worked out too
    // and compared exactly. If they differ, the table shows dashes instead.
    if (previousRound == "any") {
        const Figures other =
            predictedFigures(layout, spots, session.table, true, session.maxAmountFlag);
        row.hasPrediction =
            other.rtp == row.predicted.rtp && other.winRate == row.predicted.winRate;
    }
    return row;
}

// The header, the alignment line and each row must keep the same 15 columns in the same order, or
// the Markdown table breaks.
void appendMainTable(std::ostringstream& out, const std::vector<ReportRow>& rows) {
    out << "| Wager | Table | Flag | After | Rounds | Win rate (95 % interval) | Fair | "
           "Predicted, uniform wheel | Predicted, this wheel | RTP (95 % interval) | Fair | "
           "Predicted, uniform wheel | Predicted, this wheel | Steered (predicted) | "
           "Unsteered χ² p |\n";
    out << "|---|---|---|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n";
    for (const ReportRow& row : rows) {
        const Interval win = row.winRateInterval();
        const Interval rtp = row.rtpInterval();
        // Tests the pockets recorded before steering, so a row's p-value speaks of the wheel and
        // not of the steer rules.
        const ChiSquare chi = chiSquareAgainstUniform(row.tally.unsteeredPockets);
        out << "| " << row.wager << " | " << row.table << " | "
            << (row.maxAmountFlag ? "set" : "clear") << " | "
            << (row.previousRound == "first" ? "first spin" : row.previousRound) << " | "
            << row.tally.rounds << " | " << withInterval(row.winRate(), win) << " | "
            << percent(row.fair.winRate) << " | "
            << (row.hasPrediction ? predictedCell(row.predicted.winRate, win) : "–") << " | "
            << (row.hasPrediction ? predictedCell(row.predictedOnWheel.winRate, win) : "–") << " | "
            << withInterval(row.rtp(), rtp) << " | " << percent(row.fair.rtp) << " | "
            << (row.hasPrediction ? predictedCell(row.predicted.rtp, rtp) : "–") << " | "
            << (row.hasPrediction ? predictedCell(row.predictedOnWheel.rtp, rtp) : "–") << " | "
            << percent(row.steerRate()) << " ("
            << (row.hasPrediction ? percent(row.predicted.steerChance) : "–") << ") | "
            << pValueText(chi.pValue) << " |\n";
    }
}

// Sets the two tallies side by side, each with its own total, since first spins are far from the
// same number as the other rounds and raw counts would not compare.
void appendPocketTable(std::ostringstream& out, const Tally& pooled, const Tally& firstSpins) {
    const ChiSquare chi = chiSquareAgainstUniform(pooled.unsteeredPockets);
    const ChiSquare firstChi = chiSquareAgainstUniform(firstSpins.unsteeredPockets);
    char line[256];
    std::snprintf(line, sizeof line,
                  "Every counted round: χ² = %.1f with %d degrees of freedom, p = %s.  \n"
                  "First spins after the table opens: χ² = %.1f, p = %s.\n\n",
                  chi.statistic, chi.degreesOfFreedom, pValueText(chi.pValue).c_str(),
                  firstChi.statistic, pValueText(firstChi.pValue).c_str());
    out << line;
    out << "| Pocket | Rounds | Share | First spins | Share |\n|---|---:|---:|---:|---:|\n";
    const double total = static_cast<double>(pooled.rounds);
    const double firstTotal = static_cast<double>(firstSpins.rounds);
    for (int pocket = 0; pocket < kPockets; ++pocket) {
        const uint64_t count = pooled.unsteeredPockets[static_cast<std::size_t>(pocket)];
        const uint64_t first = firstSpins.unsteeredPockets[static_cast<std::size_t>(pocket)];
        out << "| " << pocketName(pocket) << " | " << count << " | "
            << percent(total > 0 ? static_cast<double>(count) / total : 0) << " | " << first
            << " | " << percent(firstTotal > 0 ? static_cast<double>(first) / firstTotal : 0)
            << " |\n";
    }
}

// The serial test: from each spin to the next at the same table, how far round the wheel the
// ball's pocket moved, and which pocket followed which.
void appendSerialTable(std::ostringstream& out, const SerialTally& serial) {
    const ChiSquare distance = chiSquareAgainstUniform(serial.distances);
    // The followers are one flat list read as rows of kPockets counts, one row for each pocket
    // that came before.
    const ChiSquare followers = chiSquareOfRowsAgainstUniform(serial.followers, kPockets);
    // The distance counts add up to the number of pairs, which is also the divisor for the shares
    // below.
    uint64_t pairs = 0;
    for (uint64_t count : serial.distances) {
        pairs += count;
    }
    char line[512];
    std::snprintf(line, sizeof line,
                  "%llu pairs of consecutive spins at one table. Distance round the wheel from "
                  "one pocket to the next: χ² = %.1f with %d degrees of freedom, p = %s.  \n"
                  "The pocket after each pocket (each pocket's followers against equal shares): "
                  "χ² = %.1f with %d degrees of freedom, p = %s.\n\n",
                  static_cast<unsigned long long>(pairs), distance.statistic,
                  distance.degreesOfFreedom, pValueText(distance.pValue).c_str(),
                  followers.statistic, followers.degreesOfFreedom,
                  pValueText(followers.pValue).c_str());
    out << line;
    out << "| Pockets on, clockwise | Pairs | Share |\n|---:|---:|---:|\n";
    const double total = static_cast<double>(pairs);
    // Step 0 is the same pocket twice running, so the table runs from 0 to kPockets - 1.
    for (int steps = 0; steps < kPockets; ++steps) {
        const uint64_t count = serial.distances[static_cast<std::size_t>(steps)];
        out << "| " << steps << " | " << count << " | "
            << percent(total > 0 ? static_cast<double>(count) / total : 0) << " |\n";
    }
}

} // namespace

double ReportRow::winRate() const {
    // An empty tally is possible, for example when no round followed a win, and gives 0 here
    // instead of a division by zero.
    return tally.rounds == 0 ? 0
                             : static_cast<double>(tally.wins) / static_cast<double>(tally.rounds);
}

Interval ReportRow::winRateInterval() const {
    return wilsonInterval(tally.wins, tally.rounds);
}

double ReportRow::rtp() const {
    // Guards on the stake and not on the rounds, because the stake is the divisor. Payouts include
    // the returned stake, so 1 means breaking even.
    return tally.stakeUnits == 0
               ? 0
               : static_cast<double>(tally.payoutUnits) / static_cast<double>(tally.stakeUnits);
}

// Every round stakes the same, so the return's interval is that of the mean payout per round
// over the stake of one round.
Interval ReportRow::rtpInterval() const {
    if (tally.rounds == 0 || tally.stakeUnits == 0) {
        return {0, 0};
    }
    // Worked example: 200 units staked over 100 rounds is 2 a round, so a mean payout between 1.8
    // and 2.0 becomes a return between 0.9 and 1.0. The sum of squared payouts gives meanInterval
    // the spread it needs.
    const double stakePerRound =
        static_cast<double>(tally.stakeUnits) / static_cast<double>(tally.rounds);
    const Interval payout =
        meanInterval(static_cast<double>(tally.payoutUnits),
                     static_cast<double>(tally.payoutUnitsSquared), tally.rounds);
    return {payout.low / stakePerRound, payout.high / stakePerRound};
}

double ReportRow::steerRate() const {
    return tally.rounds == 0
               ? 0
               : static_cast<double>(tally.steered) / static_cast<double>(tally.rounds);
}

// Goes from options to jobs, from jobs to text answers, and from answers to merged tallies.
// Nothing is returned unless every block was played and read back, so a report never holds part of
// a run.
std::optional<Report> runReport(const ReportOptions& options, std::string& error,
                                const std::function<void(std::size_t, std::size_t)>& progress) {
    Report report;
    report.seed = options.seed;
    report.roundsPerSession = options.roundsPerSession;
    const std::vector<Session> sessions = chosenSessions(options.sessionFilter);
    // A filter that matches nothing is an error, since an empty report would look like a finished
    // run.
    if (sessions.empty()) {
        error = "no session matches \"" + options.sessionFilter + "\"";
        return std::nullopt;
    }
    // Jobs are listed session by session, so the pool can hand out blocks of one long session to
    // several workers.
    std::vector<BlockJob> jobs;
    for (std::size_t s = 0; s < sessions.size(); ++s) {
        const uint64_t blocks = blockCount(options.roundsPerSession, options.roundsPerBlock);
        for (uint64_t block = 0; block < blocks; ++block) {
            jobs.push_back({s, block});
        }
    }
    // Meant for a child process, so the tally goes back as serialized text and not through
    // captured variables. The captured jobs and sessions must stay unchanged until the pool
    // returns.
    const Job playOneBlock = [&](std::size_t index,
                                 std::string& jobError) -> std::optional<std::string> {
        const BlockJob& job = jobs[index];
        const Session& session = sessions[job.session];
        // The seed comes from the report's seed, the session and the block number, not from the
        // job index or the worker. Neither --jobs nor --only therefore changes the seed a given
        // block gets.
        const auto tally =
            playBlock(options.assets, session,
                      roundsInBlock(options.roundsPerSession, job.block, options.roundsPerBlock),
                      blockSeed(options.seed, session, job.block), jobError);
        if (!tally) {
            return std::nullopt;
        }
        return serialize(*tally);
    };
    const auto answers =
        runInChildProcesses(jobs.size(), options.workers, playOneBlock, error, progress);
    if (!answers) {
        return std::nullopt;
    }
    // Same order as sessions, so a job's session index is good for both lists. Each tally starts
    // empty and is filled by the merge below.
    for (const Session& session : sessions) {
        report.sessions.push_back({session, {}});
    }
    for (std::size_t index = 0; index < jobs.size(); ++index) {
        // An answer is text from another process, so it is parsed and checked before it is merged.
        const auto tally = parseSessionTally((*answers)[index]);
        if (!tally) {
            error = "a worker answered something that is no tally";
            return std::nullopt;
        }
        report.sessions[jobs[index].session].tally.merge(*tally);
    }
    return report;
}

// A session with the flag clear gives three rows (loss, win, first); one with the flag set gives
// two (any, first).
std::vector<ReportRow> reportRows(const Report& report, const BetLayout& layout) {
    std::vector<ReportRow> rows;
    // Measured once over all the report's counted rounds, before any row is built, so every row is
    // predicted on the same wheel. With a session filter the wheel rests on the chosen sessions
    // alone.
    const PocketChances wheel = measuredWheel(pooledRounds(report));
    for (const SessionResult& result : report.sessions) {
        const Session& session = result.session;
        if (session.maxAmountFlag) {
            rows.push_back(rowOf(session, layout, wheel, result.tally.all(), "any"));
        } else {
            // Index 0 of byPrevious holds the rounds after a loss and index 1 those after a win;
            // swapping them would set each tally beside the wrong prediction.
            rows.push_back(rowOf(session, layout, wheel, result.tally.byPrevious[0], "loss"));
            rows.push_back(rowOf(session, layout, wheel, result.tally.byPrevious[1], "win"));
        }
        rows.push_back(rowOf(session, layout, wheel, result.tally.firstSpins, "first"));
    }
    return rows;
}

// Leaves the first spins out; they are pooled by pooledFirstSpins so that the two can be tested
// apart.
Tally pooledRounds(const Report& report) {
    Tally pooled;
    for (const SessionResult& result : report.sessions) {
        pooled.merge(result.tally.all());
    }
    return pooled;
}

SerialTally pooledSerial(const Report& report) {
    SerialTally pooled;
    for (const SessionResult& result : report.sessions) {
        // Merges finished pair counts, so no pair is formed between the last spin of one session
        // and the first of the next.
        pooled.merge(result.tally.serial);
    }
    return pooled;
}

Tally pooledFirstSpins(const Report& report) {
    Tally pooled;
    for (const SessionResult& result : report.sessions) {
        pooled.merge(result.tally.firstSpins);
    }
    return pooled;
}

// The rows must come from reportRows on this same report: the pocket tables are pooled from the
// report again, and the text says the predictions use the wheel they show.
std::string markdownReport(const Report& report, const std::vector<ReportRow>& rows) {
    std::ostringstream out;
    out << "# What the table pays\n\n";
    out << "Seed " << report.seed << ", " << report.roundsPerSession
        << " rounds a session, played on the game's own table screen through its touches, one "
           "chip of the table's smallest denomination on each spot of the wager. A session "
           "whose table has the max-amount flag clear splits its rounds by how the round before "
           "went; the first spin of each freshly opened table is counted apart, in a row of its "
           "own (\"first spin\"). Fair: "
           "a double-zero wheel, every pocket 1/38, nothing steered. Predicted: the landing "
           "check's steer rules, on a uniform wheel and on this wheel (the unsteered pockets "
           "measured below); ✓ when the figure lies inside the measured 95 % interval. RTP is "
           "payouts (stakes included) over stakes.\n\n";
    appendMainTable(out, rows);
    out << "\n## Pockets under the ball before any steer\n\n";
    appendPocketTable(out, pooledRounds(report), pooledFirstSpins(report));
    out << "\n## From one spin to the next\n\n";
    appendSerialTable(out, pooledSerial(report));
    return out.str();
}

} // namespace odds
