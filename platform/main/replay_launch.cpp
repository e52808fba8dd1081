/*
 * Settles what a headless run starts from, before any engine exists. The script file is opened
 * once just for a recording header; a header found there is merged into the options, and a replay
 * without a given data folder gets a temporary one. Settings are read last, from the merged
 * options. The returned launch owns that folder, so it must outlive the run.
 */
#include "platform/main/replay_launch.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/system/temporary_folder.h"

namespace {

// An empty name or "-" means standard input, which cannot be read twice: looking for a header
// there would eat lines the runner needs.
bool isScriptFile(const runner::LaunchOptions& options) {
    return !options.scriptFile.empty() && options.scriptFile != "-";
}

runner::ReadRecording readRecordingOf(const runner::LaunchOptions& options) {
    if (!isScriptFile(options))
        return {};
    std::ifstream script(options.scriptFile);
    if (!script)
        return {}; // the runner reports it
    auto read = runner::readRecording(script);
    if (!read.error.empty()) {
        const nlohmann::json line = {{"error", read.error}, {"line", read.errorLine}};
        std::cout << line.dump() << '\n';
    }
    return read;
}

std::optional<GameSettings> settingsOf(const runner::LaunchOptions& options,
                                       const std::optional<runner::RecordingHeader>& recording) {
    // A settings file given in the options wins over the recorded settings; with neither,
    // readSettings falls back to the built-in ones.
    if (!recording || !recording->settingsJson || !options.settingsFile.empty())
        return readSettings(options);
    std::string error;
    auto settings = parseGameSettings(*recording->settingsJson, "the recording's settings", error);
    if (!settings)
        std::fprintf(stderr, "roulette: %s\n", error.c_str());
    return settings;
}

} // namespace

ReplayDataDir::ReplayDataDir() {
    path_ = engine::makeTemporaryFolder("roulette-replay");
}

ReplayDataDir::~ReplayDataDir() {
    std::error_code ignored;
    // The error_code overload reports a failed removal without throwing, which a destructor must
    // not do. An empty path means no folder was made.
    if (!path_.empty())
        std::filesystem::remove_all(path_, ignored);
}

std::optional<GameSettings> readSettings(const runner::LaunchOptions& options) {
    if (options.settingsFile.empty())
        return GameSettings{};
    std::string error;
    auto settings = loadGameSettings(options.settingsFile, error);
    if (!settings)
        std::fprintf(stderr, "roulette: %s\n", error.c_str());
    return settings;
}

std::optional<HeadlessLaunch> prepareHeadlessLaunch(runner::LaunchOptions options) {
    runner::ReadRecording read = readRecordingOf(options);
    if (!read.error.empty())
        return std::nullopt;
    HeadlessLaunch launch;
    launch.recording = std::move(read.header);
    if (launch.recording) {
        options = runner::withRecordingHeader(std::move(options), *launch.recording);
        if (!options.dataDirGiven) {
            launch.replayData = std::make_unique<ReplayDataDir>();
            if (launch.replayData->path().empty()) {
                std::fputs("roulette: cannot make a data folder for the replay\n", stderr);
                return std::nullopt;
            }
            options.dataDir = launch.replayData->path();
        }
    }
    auto settings = settingsOf(options, launch.recording);
    // Leaving here destroys `launch`, which also removes a replay folder made above.
    if (!settings)
        return std::nullopt;
    launch.options = std::move(options);
    launch.settings = std::move(*settings);
    return launch;
}
