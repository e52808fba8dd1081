// Scripts run in-process against the scripted host, for what only the host sees: the texts the
// game answers to the callbacks that ask it for a value.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "engine/scene/engine.h"
#include "engine/system/settings_store.h"
#include "engine/system/wall_clock.h"
#include "platform/headless/headless_front_end.h"
#include "platform/headless/script_runner.h"
#include "platform/host/scripted_host.h"
#include "platform/http/curl_http_client.h"
#include "platform/main/game_under_script.h"
#include "tests/support/temp_dir.h"

namespace {

// The virtual clock begins at this fixed instant, so the script doesn't depend on the machine's
// time.
constexpr int64_t kStart = 1'766'476'800'000;

// The optionals keep "the host got no answer" distinct from an answer that is an empty text.
struct InProcessRun {
    std::string output;
    std::optional<std::string> scaleVal;
    std::optional<std::string> startApp;
};

InProcessRun runScript(const GameSettings& settings, const std::string& script) {
    // Declared first, so it is destroyed last, after the engine that was given the settings store
    // opened inside this folder.
    const TempDir folder;
    auto clock = std::make_unique<engine::VirtualWallClock>(kStart);
    // Taken before the clock is moved into the setup. The move passes on ownership but leaves the
    // object where it is, so the front end can use the reference while the engine lives.
    engine::VirtualWallClock& clockRef = *clock;
    engine::EngineSetup setup;
    // `getenv` returns null when the variable is unset; the setup then keeps its default asset
    // folder.
    if (const char* assets = std::getenv("ROULETTE_ASSETS"))
        setup.assetDir = assets;
    setup.writableDir = folder.path();
    setup.store = engine::SettingsStore::open(folder.path() / "settings.db");
    setup.clock = std::move(clock);
    engine::Engine engine(std::move(setup));

    platform::ScriptedHost host;
    GameUnderScript game(settings, std::make_unique<platform::CurlHttpClient>(), host, &host);
    runner::HeadlessFrontEnd frontEnd(
        engine, clockRef, [](double) {}, nullptr);
    std::ostringstream out;
    runner::ScriptRunner scriptRunner(engine, game, frontEnd, out);
    std::istringstream in(script);
    // EXPECT rather than ASSERT, as this function returns a value; a failing script has its output
    // printed with the failure.
    EXPECT_EQ(scriptRunner.run(in), 0) << out.str();
    return {out.str(), host.callbackAnswer("initScaleVal"), host.callbackAnswer("initStartApp")};
}

TEST(NativeAnswerScript, TheHostReceivesTheTextsAndNoDumpShowsThem) {
    GameSettings settings;
    settings.adSdkKey = "sdk-key-7f3a";
    settings.startAppId = "startapp-204861";
    const auto run = runScript(settings, "host call initScaleVal\n"
                                         "host call initStartApp\n"
                                         "dump host\ndump globals\ndump store\nquit\n");
    EXPECT_EQ(run.scaleVal, "sdk-key-7f3a");
    EXPECT_EQ(run.startApp, "startapp-204861");
    // Shows that the dump did record the call, so the two searches below can't pass merely because
    // the output is empty.
    EXPECT_NE(run.output.find("initScaleVal"), std::string::npos) << "the call itself is listed";
    EXPECT_EQ(run.output.find("sdk-key-7f3a"), std::string::npos);
    EXPECT_EQ(run.output.find("startapp-204861"), std::string::npos);
}

TEST(NativeAnswerScript, ACallbackWithoutTextLeavesTheHostEmpty) {
    // This callback is neither of the two whose answers are read, so both must stay unset.
    const auto run = runScript(GameSettings{}, "host call whenCloseFullAd\nquit\n");
    EXPECT_FALSE(run.scaleVal);
    EXPECT_FALSE(run.startApp);
}

} // namespace
