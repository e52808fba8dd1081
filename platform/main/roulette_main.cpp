// The `roulette` executable: the game in a desktop window, or, with --headless, the scripted
// runner on a virtual clock. Both build the same game; only the backends differ, and they are
// chosen here.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/asset_pack.h"
#include "engine/scene/engine.h"
#include "engine/system/command_line_help.h"
#include "engine/system/data_folder_lock.h"
#include "engine/system/log.h"
#include "engine/system/settings_store.h"
#include "engine/system/wall_clock.h"
#include "platform/headless/headless_front_end.h"
#include "platform/headless/launch_options.h"
#include "platform/headless/recording_header.h"
#include "platform/headless/script_runner.h"
#include "platform/host/scripted_host.h"
#include "platform/http/curl_http_client.h"
#include "platform/http/replayed_http_client.h"
#include "platform/main/game_under_script.h"
#include "platform/main/replay_launch.h"

#ifdef ROULETTE_HAVE_DESKTOP
#include "platform/desktop/scene_png.h"
#include "platform/main/desktop_game.h"
#endif
#ifdef ROULETTE_HAVE_GLES
#include "platform/gles/offscreen/gles_scene_png.h"
#endif

namespace {

// Exit status for a run that could not start: bad options, an asset pack problem, a refused data
// folder, unreadable settings or script.
constexpr int kUsageError = 2;

// Milliseconds since the Unix epoch; stands in for clockMs when no start time is given.
int64_t realTimeMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Screenshots are drawn in software unless --renderer gles asks for the phone's renderer.
runner::HeadlessFrontEnd::Renderer headlessRenderer(engine::Engine& engine,
                                                    runner::RendererChoice choice) {
    // Asking for this renderer in a build without it fails each screenshot with a message; it does
    // not fall back to the software one.
    if (choice == runner::RendererChoice::Gles) {
#ifdef ROULETTE_HAVE_GLES
        // The engine is captured by reference, so it must outlive the renderer returned here.
        return [&engine](const std::string& file, std::string& error) {
            return gles::renderSceneToPngWithGles(engine, file, error);
        };
#else
        return [](const std::string&, std::string& error) {
            error = "this build has no OpenGL ES renderer";
            return false;
        };
#endif
    }
#ifdef ROULETTE_HAVE_DESKTOP
    return [&engine](const std::string& file, std::string& error) {
        return renderSceneToPng(engine, file, error);
    };
#else
    (void)engine;
    // An empty renderer: this build cannot draw screenshots in software.
    return {};
#endif
}

// A replay never reaches the network: the recording holds every answer the game received.
std::unique_ptr<engine::HttpClient> makeHttpClient(const runner::RecordingHeader* recording) {
    if (recording != nullptr)
        return std::make_unique<platform::ReplayedHttpClient>(recording->httpAnswers);
    return std::make_unique<platform::CurlHttpClient>(
        platform::CurlHttpClientOptions{.delivery = platform::HttpDelivery::HeldUntilWaitIdle});
}

// Builds the run from the bottom up: clock, folder lock, engine, host, game, front end, runner.
// The locals are destroyed in reverse, so the game goes while the engine and host still exist, and
// the folder lock is held until the engine is gone.
int runHeadless(const runner::LaunchOptions& options, GameSettings settings,
                const runner::RecordingHeader* recording) {
    const int64_t startMs = options.clockMs.value_or(realTimeMs());
    auto clock = std::make_unique<engine::VirtualWallClock>(startMs);
    // Taken before the clock moves into the setup. Only the owning pointer moves, so the reference
    // stays valid for as long as the new owner keeps the clock.
    engine::VirtualWallClock& clockRef = *clock;

    engine::DataFolderLock::Refusal refusal{};
    std::string why;
    // Must come before the settings store is opened, so that a refused run leaves settings.db
    // unopened.
    const auto folderLock = engine::DataFolderLock::take(options.dataDir, refusal, why);
    if (!folderLock) {
        std::fprintf(stderr, "roulette: %s\n", why.c_str());
        return kUsageError;
    }
    engine::EngineSetup setup;
    setup.assetDir = options.assetDir;
    setup.writableDir = options.dataDir;
    setup.windowSize = options.window;
    // Without a seed, the low 32 bits of the start time are used: 5000000000 gives 705032704. A
    // fixed clock therefore fixes the seed too.
    setup.seed = options.seed.value_or(static_cast<uint32_t>(startMs));
    setup.store = engine::SettingsStore::open(options.dataDir / "settings.db");
    setup.clock = std::move(clock);
    engine::Engine engine(std::move(setup));

    platform::ScriptedHost host;
    if (recording != nullptr) {
        // The recorded answers go in before the game is built, so it cannot ask the host anything
        // without them in place. An entry without a value marks the method as missing.
        for (const auto& answer : recording->hostAnswers) {
            if (answer.value)
                host.setReturn(answer.method, *answer.value);
            else
                host.setMissing(answer.method);
        }
    }
    GameUnderScript game(std::move(settings), makeHttpClient(recording), host, &host);
    runner::HeadlessFrontEnd frontEnd(
        engine, clockRef,
        [&game](double seconds) {
            // Seconds become whole milliseconds with the fraction cut off: 0.25 gives 250 and
            // 0.0015 gives 1.
            game.http().waitIdle(std::chrono::milliseconds(static_cast<long>(seconds * 1000)));
        },
        headlessRenderer(engine, options.renderer));
    runner::ScriptRunner scriptRunner(engine, game, frontEnd, std::cout);

    // No script file, or "-", means standard input.
    if (options.scriptFile.empty() || options.scriptFile == "-")
        return scriptRunner.run(std::cin);
    std::ifstream script(options.scriptFile);
    if (!script) {
        std::fprintf(stderr, "roulette: cannot read script %s\n", options.scriptFile.c_str());
        return kUsageError;
    }
    return scriptRunner.run(script);
}

// A script, or a recorded session replayed from its header.
int runReplayOrScript(runner::LaunchOptions options) {
    // Kept in this frame for the whole run: it owns the recording that runHeadless only points to,
    // and the temporary replay folder, which must not be removed while the engine uses it.
    auto launch = prepareHeadlessLaunch(std::move(options));
    if (!launch)
        return kUsageError;
    return runHeadless(launch->options, std::move(launch->settings),
                       launch->recording ? &*launch->recording : nullptr);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = runner::parseLaunchOptions(args, ROULETTE_DEFAULT_ASSETS);
    // Help and version are answered before the options are checked, so they need neither valid
    // options nor an asset pack.
    if (parsed.helpRequested) {
        std::fputs(runner::launchHelp().c_str(), stdout);
        return 0;
    }
    if (parsed.versionRequested) {
        std::fputs(engine::versionText("roulette").c_str(), stdout);
        return 0;
    }
    if (!parsed.options) {
        const std::string message =
            parsed.unknownOption.empty()
                ? "roulette: " + parsed.error + "; see roulette --help\n"
                : engine::unknownOptionText("roulette", parsed.unknownOption);
        std::fputs(message.c_str(), stderr);
        return kUsageError;
    }
    engine::setLogLevel(parsed.options->logLevel);
    // Checked for window and headless runs alike, before either starts.
    if (const std::string problem = assetPackProblem(parsed.options->assetDir); !problem.empty()) {
        std::fprintf(stderr, "roulette: %s\n", problem.c_str());
        return kUsageError;
    }
    if (parsed.options->headless) {
        if (!parsed.options->recordFile.empty()) {
            std::fputs("roulette: --record records a session in the window; a headless run is "
                       "already its script\n",
                       stderr);
            return kUsageError;
        }
        return runReplayOrScript(*parsed.options);
    }
    // Only the window run reads its settings here; a headless run gets them from
    // prepareHeadlessLaunch.
    auto settings = readSettings(*parsed.options);
    if (!settings)
        return kUsageError;
#ifdef ROULETTE_HAVE_DESKTOP
    return runDesktopGame(*parsed.options, std::move(*settings));
#else
    std::fputs("roulette: this build has no desktop window; run with --headless\n", stderr);
    return kUsageError;
#endif
}
