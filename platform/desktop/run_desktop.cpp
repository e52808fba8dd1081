/*
 * Takes the game from launch options to an exit status. The data folder is locked first, then the
 * display is checked and the session opened; each of these that fails prints its reason on stderr
 * and returns before the next begins. With a session open, either a script drives the game or the
 * frame loop runs it until the window closes.
 */
#include "platform/desktop/run_desktop.h"

#include <cstdio>
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "engine/system/data_folder_lock.h"
#include "platform/desktop/desktop_front_end.h"
#include "platform/desktop/desktop_session.h"
#include "platform/desktop/display_check.h"
#include "platform/desktop/frame_loop.h"

namespace desktop {
namespace {

constexpr int kFailure = 1;
constexpr int kUsageError = 2;

int runScript(const std::string& file, engine::Engine& engine, DesktopGame& game, FrameLoop& loop,
              AdjustableWallClock& clock) {
    DesktopFrontEnd frontEnd(loop, clock, game.waitForHttp);
    runner::ScriptRunner script(engine, *game.app, frontEnd, std::cout);
    if (file == "-") {
        return script.run(std::cin);
    }
    std::ifstream in(file);
    if (!in) {
        std::fprintf(stderr, "roulette: cannot read script %s\n", file.c_str());
        // script.run is not reached on this path, so the game is torn down here.
        game.app->teardown();
        return 2;
    }
    return script.run(in);
}

} // namespace

bool readOfflineSetting(const std::filesystem::path& settingsFile) {
    if (settingsFile.empty()) {
        return false;
    }
    std::ifstream in(settingsFile);
    // With exceptions off, an absent file or malformed JSON parses to a discarded value, which is
    // no object, so both end in false below.
    const nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
    if (!settings.is_object()) {
        return false;
    }
    const auto found = settings.find(kOfflineSettingKey);
    // get<bool> throws on another type, so the type is tested first: a value of 1 or "true" counts
    // as false.
    return found != settings.end() && found->is_boolean() && found->get<bool>();
}

int runDesktop(const runner::LaunchOptions& options, const DesktopGameFactory& makeGame) {
    engine::DataFolderLock::Refusal refusal{};
    std::string why;
    // Locals are destroyed in reverse order, so the lock, taken before the session, is held until
    // the session is gone.
    const auto folderLock = engine::DataFolderLock::take(options.dataDir, refusal, why);
    if (!folderLock) {
        std::fprintf(stderr, "roulette: %s\n", why.c_str());
        return kUsageError;
    }
    if (const auto missing = missingDisplay()) {
        std::fprintf(stderr, "roulette: %s\n", missing->c_str());
        return kFailure;
    }
    std::string error;
    auto session = DesktopSession::open(options, makeGame, error);
    if (!session) {
        std::fprintf(stderr, "roulette: %s\n", error.c_str());
        return kFailure;
    }
    DesktopGame& game = session->game();
    if (!options.scriptFile.empty()) {
        return runScript(options.scriptFile, session->engine(), game, session->loop(),
                         session->clock());
    }
    session->loop().setForgetActivity(true);
    game.app->launch();
    session->loop().runUntilClosed();
    game.app->teardown();
    return 0;
}

} // namespace desktop
