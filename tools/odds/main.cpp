// roulette_odds: plays seeded rounds of the real table headless for every wager and table the
// report covers, and prints what they paid beside the fair and the predicted figures.
#include <unistd.h>

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "engine/system/command_line_help.h"
#include "engine/system/log.h"
#include "table/bet_layout.h"
#include "tools/odds/odds_options.h"
#include "tools/odds/odds_report.h"
#include "tools/odds/rtp_chart.h"

namespace {

// Exit status for a command line that can't be parsed; kRunError is for a report that failed to
// run or to be written.
constexpr int kUsageError = 2;
constexpr int kRunError = 1;

int cores() {
    // sysconf gives -1 when it can't tell, which must not become a worker count.
    const long online = ::sysconf(_SC_NPROCESSORS_ONLN);
    return online > 0 ? static_cast<int>(online) : 1;
}

bool writeOutputs(const odds::OddsOptions& options, const std::string& markdown,
                  const std::vector<odds::ReportRow>& rows, std::string& error) {
    std::error_code made;
    // The error code keeps this call from throwing. If the directory can't be made, the file below
    // fails to open and the stream check reports that.
    std::filesystem::create_directories(options.outDir, made);
    std::ofstream file(options.outDir / "odds.md");
    file << markdown << "\n![Return to player by wager](odds.png)\n";
    if (!file) {
        error = "cannot write " + (options.outDir / "odds.md").string();
        return false;
    }
    // The chart comes last, so odds.md is already there when the chart fails.
    return odds::writeRtpChart(rows, options.outDir / "odds.png", error);
}

int run(int argc, char** argv) {
    std::string error;
    std::string unknownOption;
    const auto options =
        odds::parseOddsOptions(std::vector<std::string>(argv + 1, argv + argc),
                               ROULETTE_DEFAULT_ASSETS, cores(), error, unknownOption);
    if (!options) {
        // Parsing fills unknownOption only for a name it doesn't know; other mistakes leave it
        // empty and are described by error.
        const std::string message = unknownOption.empty()
                                        ? "roulette_odds: " + error + "; see roulette_odds --help\n"
                                        : engine::unknownOptionText("roulette_odds", unknownOption);
        std::fputs(message.c_str(), stderr);
        return kUsageError;
    }
    // Parsing reads the whole line before returning, so a later mistake beats --help, and --help
    // beats --version when both are given.
    if (options->help) {
        std::fputs(odds::oddsHelp().c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::fputs(engine::versionText("roulette_odds").c_str(), stdout);
        return 0;
    }
    engine::setLogLevel(options->logLevel);
    // Loaded before the clock starts, so the rate printed below leaves out reading the level file.
    const BetLayout layout = BetLayout::fromLevelFile(options->report.assets / "LevelInfo.plist");
    const auto start = std::chrono::steady_clock::now();
    std::size_t lastShown = 0;
    const auto progress = [&](std::size_t done, std::size_t count) {
        // Reports about every twentieth of the work, and the last block in any case. With 200
        // blocks the step is 10, so lines appear at 10, 20 and so on; with 7 blocks, 7 / 20 is 0
        // and the floor of 1 shows each one.
        if (done == count || done >= lastShown + std::max<std::size_t>(1, count / 20)) {
            lastShown = done;
            std::fprintf(stderr, "roulette_odds: %zu of %zu blocks\n", done, count);
        }
    };
    const auto report = odds::runReport(options->report, error, progress);
    if (!report) {
        std::fprintf(stderr, "roulette_odds: %s\n", error.c_str());
        return kRunError;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    uint64_t rounds = 0;
    for (const odds::SessionResult& session : report->sessions) {
        // First spins are tallied apart from the other rounds, so they are added to get the number
        // played.
        rounds += session.tally.all().rounds + session.tally.firstSpins.rounds;
    }
    // Timing, progress and errors go to stderr, which leaves standard output holding just the
    // Markdown for a pipe or a redirect.
    std::fprintf(stderr, "roulette_odds: %llu rounds in %.1f s with %d workers (%.0f rounds/s)\n",
                 static_cast<unsigned long long>(rounds), seconds, options->report.workers,
                 static_cast<double>(rounds) / seconds);

    const std::vector<odds::ReportRow> rows = odds::reportRows(*report, layout);
    const std::string markdown = odds::markdownReport(*report, rows);
    std::cout << markdown;
    // The report is already on standard output by now, so a failure to write the files changes the
    // exit status but does not lose the figures.
    if (!options->outDir.empty() && !writeOutputs(*options, markdown, rows, error)) {
        std::fprintf(stderr, "roulette_odds: %s\n", error.c_str());
        return kRunError;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // The work sits in run so that its local objects are destroyed before the library cleanup
    // below.
    const int status = run(argc, argv);
    // The chart's text brings in fontconfig through cairo: cairo's static data and then
    // fontconfig's go before the exit, so that a leak checker sees a clean end.
    cairo_debug_reset_static_data();
    FcFini();
    return status;
}
