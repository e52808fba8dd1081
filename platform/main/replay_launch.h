#pragma once
// What a headless run starts from when its script is a recorded session: the header's seed,
// clock, window, settings and launch answers (the command line still wins), and a data folder
// of its own unless one was given, so that a replay never touches the player's store.
#include <filesystem>
#include <memory>
#include <optional>

#include "bridge/game_settings.h"
#include "platform/headless/launch_options.h"
#include "platform/headless/recording_header.h"

// A fresh temporary folder, removed with everything in it when this goes.
class ReplayDataDir {
public:
    ReplayDataDir();
    ~ReplayDataDir();
    ReplayDataDir(const ReplayDataDir&) = delete;
    ReplayDataDir& operator=(const ReplayDataDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct HeadlessLaunch {
    runner::LaunchOptions options;
    GameSettings settings;
    std::optional<runner::RecordingHeader> recording; // set when the script is a recording
    std::unique_ptr<ReplayDataDir> replayData;        // the data folder a replay made itself
};

// Reads the script file's header and settles the options and settings; nullopt after an
// error, which is printed (a malformed header as the runner prints a line it cannot run).
std::optional<HeadlessLaunch> prepareHeadlessLaunch(runner::LaunchOptions options);

// The settings of --settings FILE, or the built-in ones; nullopt (printed) when unreadable.
std::optional<GameSettings> readSettings(const runner::LaunchOptions& options);
