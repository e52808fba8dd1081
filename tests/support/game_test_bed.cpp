/*
 * Builds, ends and rebuilds a complete game run inside one temporary folder. Each constructor
 * makes the folder, fixes the time zone, resets the process-wide values and then calls start(),
 * which creates the engine first and the app on top of it. stop() takes them down in the opposite
 * order and saves the clock's time, so the next start() carries on from there with the same store
 * file. The app is launched here only by relaunch(); after construction that is left to the test.
 */
#include "tests/support/game_test_bed.h"
#include "app/game_app.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <random>

#include "ads/ad_network.h"
#include "ads/ad_sequences.h"
#include "engine/scene/view.h"
#include "engine/system/audio_device.h"
#include "engine/system/platform_services.h"
#include "layout/screen_adaptation.h"
#include "state/countdowns.h"
#include "state/game_globals.h"
#include "state/process_values.h"

namespace testbed {
namespace {

std::filesystem::path freshFolder() {
    std::random_device seed;
    const auto name = "roulette-game-test-" + std::to_string(seed()) + std::to_string(seed());
    auto folder = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(folder / "assets");
    std::filesystem::create_directories(folder / "data");
    return folder;
}

void writeLevelFile(const std::filesystem::path& assets) {
    std::ofstream out(assets / "LevelInfo.plist");
    out << R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict><key>1</key><string>1,2</string></dict></plist>
)";
}

} // namespace

void ManualHttpClient::post(std::string url, std::string body, Completion onDone) {
    ++posts_;
    pending_.push_back({std::move(url), std::move(body), std::move(onDone)});
}

// The request leaves the queue before its callback runs, because the callback may post again and
// so change `pending_`. With nothing pending, the assertion records a failure and returns from
// this function only.
void ManualHttpClient::answer(engine::HttpResponse response) {
    ASSERT_FALSE(pending_.empty());
    Pending first = std::move(pending_.front());
    pending_.erase(pending_.begin());
    first.onDone(*this, response);
}

void resetProcessGlobals() {
    freshProcessValues();
}

GameTestBed::GameTestBed(engine::Size window, int64_t clockMs)
    : folder_(freshFolder()), assetFolder_(folder_ / "assets"), clockMs_(clockMs) {
    useUtc();
    resetProcessGlobals();
    writeLevelFile(assetFolder());
    start(window);
}

// Writes no level file, since the pack brings its own. Without ROULETTE_ASSETS the asset folder is
// the fresh, empty one.
GameTestBed::GameTestBed(AssetPack, engine::Size window, int64_t clockMs)
    : folder_(freshFolder()), clockMs_(clockMs) {
    const char* pack = std::getenv("ROULETTE_ASSETS");
    assetFolder_ = pack != nullptr ? std::filesystem::path(pack) : folder_ / "assets";
    useUtc();
    resetProcessGlobals();
    start(window);
}

GameTestBed::GameTestBed(platform::CurlHttpClientOptions curl)
    : folder_(freshFolder()), assetFolder_(folder_ / "assets"), clockMs_(kStartMs),
      curlOptions_(curl) {
    useUtc();
    resetProcessGlobals();
    writeLevelFile(assetFolder());
    start({640, 1136});
}

// The run ends before its folder is deleted, as the store file lives there. The error_code
// overload keeps a failed removal from throwing out of the destructor.
GameTestBed::~GameTestBed() {
    stop();
    resetProcessGlobals();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void GameTestBed::start(engine::Size window) {
    auto clock = std::make_unique<engine::VirtualWallClock>(clockMs_);
    // Kept as a raw pointer because the engine takes ownership below; it is valid until stop()
    // destroys the engine.
    clock_ = clock.get();
    engine::EngineSetup setup;
    setup.assetDir = assetFolder();
    setup.writableDir = dataFolder();
    setup.windowSize = window;
    setup.store = engine::SettingsStore::open(dataFolder() / "settings.db");
    setup.clock = std::move(clock);
    engine_ = std::make_unique<engine::Engine>(std::move(setup));
    engine::HttpClient* http = &http_;
    if (curlOptions_) {
        curl_ = std::make_unique<platform::CurlHttpClient>(*curlOptions_);
        http = curl_.get();
    }
    app_ = std::make_unique<GameApp>(host_, *http, settings_);
}

void GameTestBed::stop() {
    if (clock_ != nullptr) {
        // Read while the engine still owns the clock: a run started at 1000 and advanced by 500
        // restarts at 1500.
        clockMs_ = clock_->nowMs();
    }
    app_.reset();
    curl_.reset(); // before the engine: its transfers post to the engine's queue
    engine_.reset();
    clock_ = nullptr;
}

void GameTestBed::relaunch() {
    // Needs a running engine, and must come before stop() destroys it.
    const engine::Size window = engine_->view().frameSize();
    stop();
    resetProcessGlobals();
    start(window);
    app_->launch();
}

void GameTestBed::frames(int count) {
    for (int i = 0; i < count; ++i) {
        engine_->stepFrame();
    }
}

std::vector<std::string> GameTestBed::hostCalls() const {
    std::vector<std::string> out;
    for (const auto& call : engine_->activity().hostCalls()) {
        std::string text = call.method + " " + call.signature;
        if (call.result) {
            text += *call.result ? "=true" : "=false";
        }
        // An entry with a count of 3 becomes three equal texts, so tests can count calls by lines.
        for (int i = 0; i < call.count; ++i) {
            out.push_back(text);
        }
    }
    return out;
}

} // namespace testbed
