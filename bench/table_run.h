#pragma once
// A launched game on the real asset pack with the table open, for the benchmarks: a settings
// store on disk, the scripted host, no configuration server.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/game_app.h"
#include "bridge/game_settings.h"
#include "engine/scene/engine.h"
#include "engine/scene/input_dispatcher.h"
#include "engine/system/activity_log.h"
#include "engine/system/http_client.h"
#include "engine/system/settings_store.h"
#include "engine/system/wall_clock.h"
#include "platform/host/scripted_host.h"
#include "router/screen_entry.h"
#include "state/comman_bridge.h"

namespace bench {

namespace fs = std::filesystem;

// No configuration server in this run: the game sends nothing without an endpoint.
class NoHttp final : public engine::HttpClient {
public:
    void post(std::string, std::string, Completion) override {}
    std::size_t outstanding() const override { return 0; }
    bool waitIdle(std::chrono::milliseconds) override { return true; }
};

class TableRun {
public:
    explicit TableRun(const fs::path& assets, int table = 5)
        : folder_(fs::temp_directory_path() /
                  ("roulette-bench-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(folder_);
        engine::EngineSetup setup;
        setup.assetDir = assets;
        setup.writableDir = folder_;
        setup.store = engine::SettingsStore::open(folder_ / "settings.db");
        setup.clock = std::make_unique<engine::VirtualWallClock>(1'700'000'000'000);
        engine_ = std::make_unique<engine::Engine>(std::move(setup));
        app_ = std::make_unique<GameApp>(host_, http_, settings_);
        app_->launch();
        GameApp::current().session().bridge().SetIntUserDefault("Balance", 2'000'000'000);
        std::string error;
        openScreenByName(GameApp::current().screens(), "table", std::to_string(table), error);
        engine_->stepFrame();
    }
    ~TableRun() {
        app_.reset();
        engine_.reset();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    engine::Engine& engine() { return *engine_; }

    void tap(engine::Vec2 at) {
        engine_->input().touchBegan(0, at);
        engine_->stepFrame();
        engine_->input().touchEnded(0, at);
        engine_->stepFrame();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            engine_->stepFrame();
    }
    // Forgets what the game asked of the host so far, as a runner's `dump host` does, so that a
    // long run does not gather it.
    void forgetHostCalls() { engine_->activity().clear(); }
    // How many calls the game made to the host since they were last forgotten.
    int64_t hostCallCount() const {
        int64_t calls = 0;
        for (const auto& call : engine_->activity().hostCalls())
            calls += call.count;
        return calls;
    }
    // Takes the panel's first chip and drops it on a number, a box and a dozen.
    void placeChips() {
        tap({66, 227}); // open the chip panel
        frames(31);
        tap({171.8f, 267}); // its first chip
        frames(31);
        for (engine::Vec2 spot :
             {engine::Vec2{319, 715}, engine::Vec2{172, 591}, engine::Vec2{471, 839}})
            tap(spot);
    }
    void tapSpin() { tap({543, 223}); }

    // A spin takes 12.25 s from the SPIN tap until touches come back.
    static constexpr int kRoundFrames = 735;

private:
    fs::path folder_;
    std::unique_ptr<engine::Engine> engine_;
    platform::ScriptedHost host_;
    NoHttp http_;
    GameSettings settings_;
    std::unique_ptr<GameApp> app_;
};

} // namespace bench
