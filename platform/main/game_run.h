#pragma once
// One run of the game as a front door assembles it: the engine with the chosen backends, the
// host, the HTTP client, the settings and the application object. Members are declared in the
// order they must be built; they are torn down in reverse.
#include <memory>

#include "app/game_app.h"
#include "app/game_settings.h"
#include "engine/scene/engine.h"
#include "platform/host_bridge.h"
#include "platform/http_client.h"

struct GameRun {
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<platform::HostBridge> host;
    std::unique_ptr<platform::HttpClient> http;
    GameSettings settings;
    std::unique_ptr<GameApp> app;

    ~GameRun() {
        app.reset();
        http.reset(); // stops the worker before the engine's queue goes away
        host.reset();
        engine.reset();
    }
};
