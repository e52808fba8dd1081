#pragma once
// A run of the game for tests: a headless engine on a virtual clock, a settings store in a file
// of a fresh temporary folder, the scripted host, an HTTP client the test answers by hand, and
// the GameApp. relaunch() starts a new run on the same folder, as a second start of the app.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "bridge/game_settings.h"
#include "engine/scene/engine.h"
#include "engine/system/activity_log.h"
#include "engine/system/http_client.h"
#include "engine/system/settings_store.h"
#include "engine/system/wall_clock.h"
#include "platform/host/scripted_host.h"
#include "platform/http/curl_http_client.h"
#include "tests/support/store_bed.h"

namespace testbed {

// Records requests; the test answers them with answer(), on the game thread.
class ManualHttpClient final : public engine::HttpClient {
public:
    struct Pending {
        std::string url;
        std::string body;
        Completion onDone;
    };

    void post(std::string url, std::string body, Completion onDone) override;
    std::size_t outstanding() const override { return pending_.size(); }
    bool waitIdle(std::chrono::milliseconds) override { return pending_.empty(); }

    // Answers the oldest request.
    void answer(engine::HttpResponse response);
    const std::vector<Pending>& pending() const { return pending_; }
    int postCount() const { return posts_; }

private:
    std::vector<Pending> pending_;
    int posts_ = 0;
};

class GameTestBed {
public:
    explicit GameTestBed(engine::Size window = {640, 1136}, int64_t clockMs = kStartMs);
    // A run on the game's real asset pack (the folder ROULETTE_ASSETS names), whose level
    // file launch copies as it does for a player.
    struct AssetPack {};
    GameTestBed(AssetPack, engine::Size window = {640, 1136}, int64_t clockMs = kStartMs);
    // A run whose HTTP client is the real one (libcurl), built anew with every start.
    explicit GameTestBed(platform::CurlHttpClientOptions curl);
    ~GameTestBed();

    // Builds the engine and the app (not launched yet). The store file survives.
    void start(engine::Size window);
    // Ends the run (app, engine), keeping the folder.
    void stop();
    // stop(), then start() and launch() on the same folder and the clock's current time.
    void relaunch();

    engine::Engine& engine() { return *engine_; }
    engine::SettingsStore& store() { return engine_->store(); }
    engine::ActivityLog& activity() { return engine_->activity(); }
    engine::VirtualWallClock& clock() { return *clock_; }
    GameApp& app() { return *app_; }
    platform::ScriptedHost& host() { return host_; }
    ManualHttpClient& http() { return http_; }
    platform::CurlHttpClient& curl() { return *curl_; }
    GameSettings& settings() { return settings_; }
    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path assetFolder() const { return assetFolder_; }
    std::filesystem::path dataFolder() const { return folder_ / "data"; }

    // Steps `count` frames.
    void frames(int count);
    // The host calls so far, as "method signature=result" texts.
    std::vector<std::string> hostCalls() const;

private:
    std::filesystem::path folder_;
    std::filesystem::path assetFolder_;
    int64_t clockMs_;
    engine::VirtualWallClock* clock_ = nullptr;
    std::unique_ptr<engine::Engine> engine_;
    platform::ScriptedHost host_;
    ManualHttpClient http_;
    std::optional<platform::CurlHttpClientOptions> curlOptions_;
    std::unique_ptr<platform::CurlHttpClient> curl_;
    GameSettings settings_;
    std::unique_ptr<GameApp> app_;
};

// Ends the ad service and gives every process-wide value its starting value, so that tests do
// not see each other's runs.
void resetProcessGlobals();

} // namespace testbed
