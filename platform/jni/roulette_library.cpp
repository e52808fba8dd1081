// The library's C entry and its JNI load hook.
#include "platform/jni/roulette_library.h"

#include <jni.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "app/game_settings.h"
#include "engine/system/log.h"
#include "platform/jni/java_vm.h"
#include "platform/jni/jni_game.h"
#include "platform/jni/native_registration.h"
#include "platform/jni/surface_renderer.h"

struct RouletteGame {
    std::unique_ptr<platform::jni::JniGame> game;
    std::unique_ptr<platform::jni::SurfaceRenderer>
        surface; // goes before the game, whose engine it draws
};

namespace {

using platform::jni::JniGame;
using platform::jni::JniLaunch;

// The one game of the process. Atomic because a stray call from another thread reads it.
std::atomic<RouletteGame*> liveGame{nullptr};
// The game created on this thread; strangers never look inside a handle.
thread_local RouletteGame* gameOfThisThread = nullptr;
// Two threads creating a game at once must not both find none, nor one find the last game
// half-destroyed.
std::mutex creation;

// The calls of the C entry belong to the game thread; a call from elsewhere is refused rather
// than let touch the game's state.
JniGame* gameFor(RouletteGame* handle, const char* entry) {
    if (handle == nullptr || handle != liveGame) {
        engine::logWarning("%s: no such game", entry);
        return nullptr;
    }
    if (handle != gameOfThisThread) {
        engine::logWarning("%s: called off the game thread; ignored", entry);
        return nullptr;
    }
    return handle->game.get();
}

std::optional<JniLaunch> readLaunch(const RouletteLaunch& launch) {
    if (launch.windowWidth <= 0 || launch.windowHeight <= 0 || launch.assetDir == nullptr ||
        launch.dataDir == nullptr) {
        engine::logWarning("roulette_create: needs a window size and both folders");
        return std::nullopt;
    }
    std::optional<GameSettings> settings = GameSettings{};
    if (launch.settingsJson != nullptr) {
        std::string error;
        settings = parseGameSettings(launch.settingsJson, "the host's settings", error);
        if (!settings) {
            engine::logWarning("roulette_create: %s", error.c_str());
            return std::nullopt;
        }
    }
    JniLaunch read;
    read.window = {static_cast<float>(launch.windowWidth), static_cast<float>(launch.windowHeight)};
    read.assetDir = launch.assetDir;
    read.dataDir = launch.dataDir;
    read.settings = std::move(*settings);
    read.seed = launch.seed;
    return read;
}

template <class Body> void guarded(const char* entry, Body&& body) {
    try {
        body();
    } catch (const std::exception& failure) {
        engine::logWarning("%s failed: %s", entry, failure.what());
    } catch (...) {
        engine::logWarning("%s failed", entry);
    }
}

} // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    platform::jni::setJavaVm(vm);
    guarded("JNI_OnLoad", [] { platform::jni::registerNativesFor(GameSettings{}); });
    return JNI_VERSION_1_6;
}

RouletteGame* roulette_create(const RouletteLaunch* launch) {
    if (launch == nullptr) {
        return nullptr;
    }
    if (platform::jni::javaVm() == nullptr) {
        engine::logWarning("roulette_create: the library was not loaded by a JVM");
        return nullptr;
    }
    std::lock_guard lock(creation);
    if (liveGame != nullptr) {
        engine::logWarning("roulette_create: a game exists already");
        return nullptr;
    }
    auto read = readLaunch(*launch);
    if (!read) {
        return nullptr;
    }
    guarded("roulette_create", [&] {
        auto handle = std::make_unique<RouletteGame>();
        handle->game = std::make_unique<JniGame>(std::move(*read));
        gameOfThisThread = handle.get();
        liveGame = handle.release();
    });
    return liveGame.load();
}

void roulette_step_frame(RouletteGame* handle) {
    if (JniGame* game = gameFor(handle, "roulette_step_frame")) {
        guarded("roulette_step_frame", [&] {
            game->stepFrame();
            if (handle->surface) {
                handle->surface->drawFrame();
            }
        });
    }
}

void roulette_surface_created(RouletteGame* handle) {
    if (JniGame* game = gameFor(handle, "roulette_surface_created")) {
        guarded("roulette_surface_created", [&] {
            if (!handle->surface) {
                handle->surface = std::make_unique<platform::jni::SurfaceRenderer>(game->engine());
            }
            handle->surface->surfaceCreated();
        });
    }
}

void roulette_surface_changed(RouletteGame* handle, int width, int height) {
    if (gameFor(handle, "roulette_surface_changed") != nullptr && handle->surface) {
        guarded("roulette_surface_changed",
                [&] { handle->surface->surfaceChanged(width, height); });
    }
}

void roulette_touch(RouletteGame* handle, int phase, int touchId, float x, float y) {
    using Phase = engine::InputDispatcher::Phase;
    JniGame* game = gameFor(handle, "roulette_touch");
    if (game == nullptr) {
        return;
    }
    if (phase < ROULETTE_TOUCH_BEGAN || phase > ROULETTE_TOUCH_CANCELLED || !std::isfinite(x) ||
        !std::isfinite(y)) {
        engine::logWarning("roulette_touch: no such phase or no point; ignored");
        return;
    }
    guarded("roulette_touch", [&] {
        game->touch(static_cast<Phase>(phase), touchId, engine::Vec2{x, y});
    });
}

void roulette_back_key(RouletteGame* handle) {
    if (JniGame* game = gameFor(handle, "roulette_back_key")) {
        guarded("roulette_back_key", [&] { game->backKey(); });
    }
}

void roulette_pause(RouletteGame* handle) {
    if (JniGame* game = gameFor(handle, "roulette_pause")) {
        guarded("roulette_pause", [&] { game->pause(); });
    }
}

void roulette_resume(RouletteGame* handle) {
    if (JniGame* game = gameFor(handle, "roulette_resume")) {
        guarded("roulette_resume", [&] { game->resume(); });
    }
}

void roulette_destroy(RouletteGame* handle) {
    if (handle == nullptr || gameFor(handle, "roulette_destroy") == nullptr) {
        return;
    }
    std::lock_guard lock(creation);
    guarded("roulette_destroy", [&] { delete handle; });
    gameOfThisThread = nullptr;
    liveGame = nullptr;
}

char* roulette_dump(RouletteGame* handle, const char* what) {
    JniGame* game = gameFor(handle, "roulette_dump");
    if (game == nullptr || what == nullptr) {
        return nullptr;
    }
    char* text = nullptr;
    guarded("roulette_dump", [&] {
        const auto json = game->dump(what);
        if (!json) {
            return;
        }
        text = static_cast<char*>(std::malloc(json->size() + 1));
        if (text != nullptr) {
            std::memcpy(text, json->c_str(), json->size() + 1);
        }
    });
    return text;
}

void roulette_release_text(char* text) {
    std::free(text);
}

} // extern "C"
