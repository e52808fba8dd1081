// The library's C entry and its JNI load hook.
#include "platform/jni/roulette_library.h"

#include <jni.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "bridge/game_settings.h"
#include "engine/system/data_folder_lock.h"
#include "engine/system/log.h"
#include "platform/jni/callback_gate.h"
#include "platform/jni/frame_pacer.h"
#include "platform/jni/game_turn.h"
#include "platform/jni/host_strings.h"
#include "platform/jni/java_vm.h"
#include "platform/jni/jni_audio_device.h"
#include "platform/jni/jni_game.h"
#include "platform/jni/native_registration.h"
#include "platform/jni/surface_renderer.h"

struct RouletteGame {
    std::unique_ptr<engine::DataFolderLock> folderLock; // held until the game is gone
    std::unique_ptr<platform::jni::JniGame> game;
    std::unique_ptr<platform::jni::SurfaceRenderer>
        surface; // goes before the game, whose engine it draws
};

namespace {

using platform::jni::GameTurn;
using platform::jni::JniGame;
using platform::jni::JniLaunch;

// The one game of the process. Read by any thread; written in a turn.
std::atomic<RouletteGame*> liveGame{nullptr};
// A destroy asked for from inside a turn, done when the outermost turn ends.
std::atomic<bool> destroyWhenTheTurnEnds{false};

// Logs whatever the body throws and goes on, because a C++ exception must not unwind through the C
// entry points into the JVM's frames. The caller is not told of a failure: one that needs to know
// sets a variable before the call and looks at it afterwards, as roulette_load_settings does with
// `loaded` and roulette_dump with `text`.
template <class Body> void guarded(const char* entry, Body&& body) {
    try {
        body();
    } catch (const std::exception& failure) {
        engine::logWarning("%s failed: %s", entry, failure.what());
    } catch (...) {
        engine::logWarning("%s failed", entry);
    }
}

// Null text is no error and gives the default settings; text that cannot be parsed gives nullopt
// after a log line, so callers must keep the two cases apart.
std::optional<GameSettings> readSettings(const char* json, const char* entry) {
    if (json == nullptr) {
        return GameSettings{};
    }
    std::string error;
    auto settings = parseGameSettings(json, "the host's settings", error);
    if (!settings) {
        engine::logWarning("%s: %s", entry, error.c_str());
    }
    return settings;
}

// Every asset pack holds the level file; a folder without it is not the pack.
constexpr const char* kAssetPackMark = "LevelInfo.plist";

bool holdsAssetPack(const char* folder) {
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::path(folder) / kAssetPackMark, error);
}

std::optional<JniLaunch> readLaunch(const RouletteLaunch& launch) {
    if (launch.windowWidth <= 0 || launch.windowHeight <= 0 || launch.assetDir == nullptr ||
        launch.dataDir == nullptr) {
        engine::logWarning("roulette_create: needs a window size and both folders");
        return std::nullopt;
    }
    if (!holdsAssetPack(launch.assetDir)) {
        engine::logWarning("roulette_create: the asset folder %s does not exist or holds no asset "
                           "pack (no %s); no game is made",
                           launch.assetDir, kAssetPackMark);
        return std::nullopt;
    }
    auto settings = readSettings(launch.settingsJson, "roulette_create");
    if (!settings) {
        return std::nullopt;
    }
    JniLaunch read;
    read.window = {static_cast<float>(launch.windowWidth), static_cast<float>(launch.windowHeight)};
    read.assetDir = launch.assetDir;
    read.dataDir = launch.dataDir;
    read.settings = std::move(*settings);
    read.seed = launch.seed;
    return read;
}

// In a turn: `handle` is the running game.
bool isLive(RouletteGame* handle, const char* entry) {
    if (handle == nullptr || handle != liveGame.load()) {
        engine::logWarning("%s: no such game", entry);
        return false;
    }
    return true;
}

// In a turn: the game ends here and now, on this thread; what waited for it is dropped.
void destroyLiveGame() {
    RouletteGame* handle = liveGame.load();
    guarded("roulette_destroy", [&] { delete handle; });
    liveGame.store(nullptr);
    platform::jni::forgetGameThread();
}

void endTurn(const GameTurn& turn) {
    // The order of the tests matters. An inner turn, such as a dump taken from inside a frame,
    // stops at the first test and leaves the request standing for the outermost turn; exchange
    // then reads and clears it in one step, so one request ends one game.
    if (turn.outermost() && destroyWhenTheTurnEnds.exchange(false) && liveGame.load()) {
        destroyLiveGame();
    }
}

// In a turn of the game thread, first of all: what other threads handed over, in its order.
void runWaitingWork(const char* entry) {
    guarded(entry, [] { platform::jni::runWaitingWork(); });
}

// Work of the game thread's own calls: refused on any other thread.
template <class Work> void onTheGameThread(RouletteGame* handle, const char* entry, Work&& work) {
    if (platform::jni::insideGameTurn()) {
        engine::logWarning("%s: called from inside the game's own call; ignored", entry);
        return;
    }
    GameTurn turn;
    if (!isLive(handle, entry)) {
        return;
    }
    if (!platform::jni::onGameThread()) {
        engine::logWarning("%s: called off the surface's thread; ignored", entry);
        return;
    }
    runWaitingWork(entry);
    guarded(entry, [&] { work(*handle->game); });
    endTurn(turn);
}

// Work that may come from any thread, handed to the game by its one rule (callback_gate.h): at
// once on the game thread, after what waits; otherwise it waits in the game's queue. The work is
// only ever run by the game it was handed to, so the handle it uses is alive then.
void onTheGameThreadOrQueued(RouletteGame* handle, const char* entry,
                             std::function<void(JniGame&)> work, bool droppable = false) {
    auto task = [handle, entry, work = std::move(work)] {
        guarded(entry, [&] { work(*handle->game); });
    };
    if (platform::jni::onGameThread() && !platform::jni::insideGameTurn()) {
        GameTurn turn;
        if (isLive(handle, entry)) {
            runWaitingWork(entry);
            platform::jni::handToGame(handle, entry, std::move(task), droppable);
        }
        endTurn(turn);
        return;
    }
    platform::jni::handToGame(handle, entry, std::move(task), droppable);
}

} // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    platform::jni::setJavaVm(vm);
    // No host settings exist yet at load time, so the natives are bound for the default ones. A
    // failure is logged and the version is still returned, so it does not by itself make
    // System.loadLibrary fail.
    guarded("JNI_OnLoad", [] { platform::jni::registerNativesFor(GameSettings{}); });
    return JNI_VERSION_1_6;
}

int roulette_load_settings(const char* settingsJson) {
    int loaded = 0;
    guarded("roulette_load_settings", [&] {
        if (const auto settings = readSettings(settingsJson, "roulette_load_settings")) {
            platform::jni::answerHostStringsFrom(*settings);
            // The host's own classes answer from now on: its ad SDKs may ask in onCreate.
            platform::jni::registerNativesFor(*settings);
            loaded = 1;
        }
    });
    return loaded;
}

RouletteGame* roulette_create(const RouletteLaunch* launch) {
    if (launch == nullptr) {
        return nullptr;
    }
    if (platform::jni::javaVm() == nullptr) {
        engine::logWarning("roulette_create: the library was not loaded by a JVM");
        return nullptr;
    }
    if (platform::jni::insideGameTurn()) {
        engine::logWarning("roulette_create: called from inside the game's own call; ignored");
        return nullptr;
    }
    GameTurn turn; // waits for a game ending on another thread
    if (liveGame.load() != nullptr) {
        engine::logWarning("roulette_create: a game exists already");
        return nullptr;
    }
    auto read = readLaunch(*launch);
    if (!read) {
        return nullptr;
    }
    // A folder the game cannot write is played on in memory; one another game holds is not.
    engine::DataFolderLock::Refusal refusal{};
    std::string why;
    auto folderLock = engine::DataFolderLock::take(read->dataDir, refusal, why);
    if (refusal == engine::DataFolderLock::Refusal::HeldByAnother) {
        engine::logWarning("roulette_create: %s", why.c_str());
        return nullptr;
    }
    guarded("roulette_create", [&] {
        auto handle = std::make_unique<RouletteGame>();
        handle->folderLock = std::move(folderLock);
        platform::jni::answerHostStringsFrom(read->settings);
        platform::jni::makeThisTheGameThread();
        handle->game = std::make_unique<JniGame>(std::move(*read));
        platform::jni::openCallbackGate(handle.get(), handle->game->callbacks());
        liveGame.store(handle.release());
    });
    if (liveGame.load() == nullptr) {
        platform::jni::forgetGameThread();
    }
    return liveGame.load();
}

void roulette_surface_created(RouletteGame* handle) {
    if (platform::jni::insideGameTurn()) {
        engine::logWarning("roulette_surface_created: called from inside the game's own call");
        return;
    }
    GameTurn turn;
    if (!isLive(handle, "roulette_surface_created")) {
        return;
    }
    if (!platform::jni::glContextIsCurrent()) {
        // Only the surface's own thread has its context; any other would take the game from it.
        engine::logWarning("roulette_surface_created: no GL context is current on this thread "
                           "(call it from the renderer's onSurfaceCreated); ignored");
        return;
    }
    platform::jni::makeThisTheGameThread();
    runWaitingWork("roulette_surface_created");
    guarded("roulette_surface_created", [&] {
        handle->game->surfaceCreated();
        if (!handle->surface) {
            handle->surface =
                std::make_unique<platform::jni::SurfaceRenderer>(handle->game->engine());
        }
        handle->surface->surfaceCreated(); // this thread's context is current: GL objects anew
    });
    endTurn(turn);
}

void roulette_surface_changed(RouletteGame* handle, int width, int height) {
    onTheGameThread(handle, "roulette_surface_changed", [&](JniGame& game) {
        if (!handle->surface) {
            handle->surface = std::make_unique<platform::jni::SurfaceRenderer>(game.engine());
        }
        handle->surface->surfaceChanged(width, height); // 0 x 0: nothing is drawn
        if (width <= 0 || height <= 0) {
            engine::logWarning("roulette_surface_changed: %d x %d is no size; ignored", width,
                               height);
            return;
        }
        game.resize({static_cast<float>(width), static_cast<float>(height)});
    });
}

void roulette_step_frame(RouletteGame* handle) {
    roulette_step_frame_at(handle, 0);
}

void roulette_step_frame_at(RouletteGame* handle, int64_t frameTimeNanos) {
    onTheGameThread(handle, "roulette_step_frame", [=](JniGame& game) {
        game.frameAt(frameTimeNanos != 0 ? frameTimeNanos : platform::jni::monotonicNanos());
        if (!handle->surface) {
            handle->surface = std::make_unique<platform::jni::SurfaceRenderer>(game.engine());
        }
        handle->surface->drawFrame();
    });
}

void roulette_touch(RouletteGame* handle, int phase, int touchId, float x, float y) {
    using Phase = engine::InputDispatcher::Phase;
    // Checked on the calling thread, before anything is queued: phases 0 to 3 pass, -1 and 4 are
    // logged and dropped, as is a NaN or infinite coordinate.
    if (phase < ROULETTE_TOUCH_BEGAN || phase > ROULETTE_TOUCH_CANCELLED || !std::isfinite(x) ||
        !std::isfinite(y)) {
        engine::logWarning("roulette_touch: no such phase or no point; ignored");
        return;
    }
    onTheGameThreadOrQueued(
        handle, "roulette_touch",
        [=](JniGame& game) {
            // The phase is cast by number, so the ROULETTE_TOUCH_ values and the engine's Phase
            // must keep the same order. The lambda captures by value because it may run long after
            // roulette_touch has returned.
            game.touch(static_cast<Phase>(phase), touchId, engine::Vec2{x, y});
        },
        true);
}

void roulette_back_key(RouletteGame* handle) {
    onTheGameThreadOrQueued(handle, "roulette_back_key", [](JniGame& game) { game.backKey(); });
}

void roulette_pause(RouletteGame* handle) {
    if (handle != nullptr && handle == liveGame.load() &&
        (!platform::jni::onGameThread() || platform::jni::insideGameTurn())) {
        // The rest of the pause waits for the game thread, which a paused view may not give a
        // turn before it resumes: the music stops now.
        platform::jni::JniAudioDevice::pauseHostMusicNow();
    }
    onTheGameThreadOrQueued(handle, "roulette_pause", [](JniGame& game) { game.pause(); });
}

void roulette_resume(RouletteGame* handle) {
    onTheGameThreadOrQueued(handle, "roulette_resume", [](JniGame& game) { game.resume(); });
}

void roulette_destroy(RouletteGame* handle) {
    if (handle == nullptr) {
        return;
    }
    if (platform::jni::insideGameTurn()) {
        // Deleting here would pull the game from under the call that is still on the stack, so
        // only a request is left for endTurn. A handle that is not the live one leaves no request.
        if (handle == liveGame.load()) {
            destroyWhenTheTurnEnds.store(true);
        }
        return;
    }
    GameTurn turn; // waits for the game thread's call in progress
    if (isLive(handle, "roulette_destroy")) {
        destroyLiveGame();
    }
}

char* roulette_dump(RouletteGame* handle, const char* what) {
    if (what == nullptr) {
        return nullptr;
    }
    // May be nested in a turn of the same thread, so a host call can take a dump. Calls still
    // waiting in the queue are not run first, and the dump does not show their effect.
    GameTurn turn;
    if (!isLive(handle, "roulette_dump")) {
        return nullptr;
    }
    char* text = nullptr;
    guarded("roulette_dump", [&] {
        const auto json = handle->game->dump(what);
        if (!json) {
            return;
        }
        // Allocated with malloc to match the free in roulette_release_text. The extra byte holds
        // the terminating zero, so "{}" takes 3 bytes; if memory runs out the caller gets null.
        text = static_cast<char*>(std::malloc(json->size() + 1));
        if (text != nullptr) {
            std::memcpy(text, json->c_str(), json->size() + 1);
        }
    });
    endTurn(turn);
    return text;
}

void roulette_release_text(char* text) {
    std::free(text);
}

} // extern "C"
