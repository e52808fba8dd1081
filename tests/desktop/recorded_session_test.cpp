// A session played in the window with real pointer events is recorded, then replayed without a
// window from the recording alone: the replay ends on the same screen with the same store.
//
// The window runs on the real clock, so these tests last as long as what they play: the splash,
// the app-open ad, a reward video and a whole spin (about 32 s of waits in the first, 24 s in the
// second, nearly all of their time). Shorter waits would cut a step of the game short; a clock
// the window does not own would no longer be a real session. They are separate tests, so ctest
// -j runs them side by side.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "piped_program.h"
#include "platform/desktop/desktop_panels.h"
#include "platform/desktop/video_overlay.h"
#include "tests/support/temp_dir.h"
#include "xvfb_display.h"

namespace desktop {
namespace {

using namespace desktop_test;
using namespace std::chrono_literals;
using Json = nlohmann::json;

const std::filesystem::path kBinaries = ROULETTE_BINARY_DIR;
const std::filesystem::path kSources = ROULETTE_SOURCE_DIR;
constexpr float kZoom = 0.5f;
constexpr PixelSize kPicture{640, 1136};
// Bounds for a slow, shared machine; no speed target.
constexpr auto kCommandTimeout = 120s;

// The configuration server ./dev play runs, on a port of its choosing.
class ConfigServer {
public:
    explicit ConfigServer(const TempDir& dir)
        : portFile_(dir / "port"),
          server_((kBinaries / "roulette_configserver").string(),
                  {"--config", (kSources / "tools/configserver/ads.json").string(), "--port", "0",
                   "--port-file", portFile_.string()},
                  (dir / "server.log").string()) {
        for (int i = 0; i < 100 && port_.empty(); ++i) {
            std::this_thread::sleep_for(50ms);
            std::ifstream in(portFile_);
            std::getline(in, port_);
        }
    }
    ~ConfigServer() { server_.terminate(); }
    const std::string& port() const { return port_; }

private:
    std::filesystem::path portFile_;
    PipedProgram server_;
    std::string port_;
};

// An environment variable set for the programs started while this lives.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Under the sanitizers, the window's X and GL libraries are unloaded before the leak check runs
// and leave allocations it can no longer name; the window's run is checked for everything but
// leaks (the headless replay, the game's own code, is checked for leaks too).
std::string windowSanitizerOptions() {
    const char* given = std::getenv("ASAN_OPTIONS");
    return std::string(given ? given : "") + (given && *given ? ":" : "") + "detect_leaks=0";
}

// The game in its window, driven by a script on standard input and by the pointer.
class WindowedGame {
public:
    WindowedGame(const std::vector<std::string>& arguments, const std::string& errorFile)
        : game_((kBinaries / "roulette").string(), arguments, errorFile) {}

    // Runs script lines and returns the JSON lines they printed.
    std::vector<Json> run(const std::string& lines) {
        const std::string mark = "done " + std::to_string(++marks_);
        std::vector<Json> printed;
        if (!game_.writeLine(lines + "echo " + mark))
            return printed;
        while (auto line = game_.readLine(kCommandTimeout)) {
            Json json = Json::parse(*line, nullptr, false);
            if (json.value("echo", "") == mark)
                return printed;
            printed.push_back(std::move(json));
        }
        ADD_FAILURE() << "the game stopped answering";
        return printed;
    }

    // A left click on the view point (x, y) of the running game.
    void click(float x, float y) {
        if (window_.empty())
            window_ = findWindow();
        const int windowX = static_cast<int>(x * kZoom);
        const int windowY = static_cast<int>((static_cast<float>(kPicture.height) - y) * kZoom);
        ASSERT_EQ(runProgram("xdotool", {"mousemove", "--window", window_, std::to_string(windowX),
                                         std::to_string(windowY), "click", "1"}),
                  0);
    }

    // A key pressed and released on the game's window (an X key name: "Tab", "Return").
    void press(const std::string& key) {
        if (window_.empty())
            window_ = findWindow();
        // The keyboard follows the pointer on a display without a window manager.
        ASSERT_EQ(runProgram("xdotool", {"mousemove", "--window", window_, "10", "10"}), 0);
        ASSERT_EQ(runProgram("xdotool", {"key", key}), 0);
    }

    int finish() { return game_.finish(60s); }

    // Destroys the window as another X client can (`xdotool windowclose`); Xlib then ends the
    // game on the X error that follows.
    void destroyWindowFromOutside() {
        if (window_.empty())
            window_ = findWindow();
        ASSERT_EQ(runProgram("xdotool", {"windowclose", window_}), 0);
    }

private:
    static std::string findWindow() {
        const std::string found = (std::filesystem::temp_directory_path() / "roulette-window-id");
        const std::string command = "xdotool search --sync --name Roulette > " + found;
        EXPECT_EQ(std::system(command.c_str()), 0);
        std::ifstream in(found);
        std::string id;
        in >> id;
        std::filesystem::remove(found);
        return id;
    }

    PipedProgram game_;
    std::string window_;
    int marks_ = 0;
};

// Where a point of the lobby's design is once the banner squeezes the scene above the strip.
engine::Vec2 squeezed(float x, float y) {
    const auto banner = static_cast<float>(bannerHeightFor(kPicture));
    return {x, banner + y * (static_cast<float>(kPicture.height) - banner) /
                            static_cast<float>(kPicture.height)};
}

// The view point at the centre of an ad video's close button.
engine::Vec2 videoCloseButton() {
    const VideoOverlay video(VideoKind::Rewarded, kPicture, 0, 1, {});
    const PixelRect box = video.closeButton();
    return {static_cast<float>(box.x) + static_cast<float>(box.width) / 2,
            static_cast<float>(kPicture.height) - static_cast<float>(box.y) -
                static_cast<float>(box.height) / 2};
}

Json first(const std::vector<Json>& lines, const std::string& key) {
    for (const auto& line : lines)
        if (line.contains(key))
            return line[key];
    ADD_FAILURE() << "no " << key << " line";
    return {};
}

TEST(RecordedSession, AReplayOfAWindowedSessionEndsWithTheSameScreenAndStore) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!XvfbDisplay::installed())
        GTEST_SKIP() << "Xvfb is not installed (./dev test installs it)";
    XvfbDisplay display;
    ASSERT_TRUE(display.ok()) << display.error();
    TempDir dir;
    std::optional<ConfigServer> server(std::in_place, dir);
    ASSERT_FALSE(server->port().empty()) << "the configuration server did not start";
    const auto settings = dir / "settings.json";
    std::ofstream(settings) << R"({"adConfigUrl":"http://127.0.0.1:)" << server->port()
                            << R"(/advertisement/ads/list","adSdkKey":"not-for-bug-reports"})";
    const auto recording = dir / "session.txt";
    // A data folder the player has played on before: the recording must carry its store.
    {
        PipedProgram earlier((kBinaries / "roulette").string(),
                             {"--headless", "--data", (dir / "data").string()},
                             (dir / "earlier.log").string());
        earlier.writeLine("frames 1\nset Balance int 3100");
        ASSERT_EQ(earlier.finish(60s), 0);
    }

    std::vector<Json> end;
    {
        std::optional<ScopedEnv> sanitizer(std::in_place, "ASAN_OPTIONS", windowSanitizerOptions());
        WindowedGame game({"--data", (dir / "data").string(), "--settings", settings.string(),
                           "--zoom", "0.5", "--record", recording.string(), "--script", "-"},
                          (dir / "window.log").string());
        sanitizer.reset();
        const engine::Vec2 close = videoCloseButton();
        game.run("wait 5.5\n"); // the splash, then the lobby under the app-open ad
        game.click(close.x, close.y);
        game.run("wait 0.5\n");
        const engine::Vec2 freeCoins = squeezed(64, 164);
        game.click(freeCoins.x, freeCoins.y);
        game.run("wait 0.5\n");
        const engine::Vec2 watch = squeezed(320, 498);
        game.click(watch.x, watch.y);
        game.run("wait 5.8\n"); // the rewarded video plays to its end
        game.click(close.x, close.y);
        const auto lobby = game.run("wait 0.5\ndump screen\n");
        ASSERT_EQ(first(lobby, "screen")["lobbyBalance"], 3300) << "the video was not watched";
        const engine::Vec2 closePopup = squeezed(587, 754);
        game.click(closePopup.x, closePopup.y);
        game.run("wait 1.2\n");
        const engine::Vec2 play = squeezed(320, 182);
        game.click(play.x, play.y);
        game.run("wait 2\n");
        // On the table: the chip panel, its first chip (10), then 17 and black, then spin.
        for (const auto& [x, y] : std::vector<std::pair<float, float>>{
                 {66, 227}, {171.8f, 267}, {319, 715}, {172, 591}, {543, 223}}) {
            game.click(x, y);
            game.run("wait 0.6\n");
        }
        end = game.run("wait 13\ndump store\ndump screen\n");
        EXPECT_EQ(game.finish(), 0);
    }
    const Json windowStore = first(end, "store");
    const Json windowScreen = first(end, "screen");
    ASSERT_EQ(windowScreen["name"], "Phase_1");
    ASSERT_EQ(windowStore["Total_spin"], 1) << "no round was played";
    ASSERT_EQ(windowStore["Career_bat"], 20);

    const std::string recorded = readFile(recording);
    EXPECT_NE(recorded.find("host call rewardAdSuccessCallback"), std::string::npos);
    EXPECT_NE(recorded.find("#! http {"), std::string::npos);
    EXPECT_EQ(recorded.find("not-for-bug-reports"), std::string::npos);

    // The replay knows nothing but the recording: no server, no data folder, no options.
    server.reset();
    const auto replayScript = dir / "replay.txt";
    writeFile(replayScript, recorded + "dump store\ndump screen\n");
    PipedProgram replay((kBinaries / "roulette").string(),
                        {"--headless", "--script", replayScript.string()},
                        (dir / "replay.log").string());
    std::vector<Json> replayed;
    while (auto line = replay.readLine(kCommandTimeout))
        replayed.push_back(Json::parse(*line, nullptr, false));
    EXPECT_EQ(replay.finish(60s), 0) << readFile(dir / "replay.log");
    EXPECT_EQ(first(replayed, "store"), windowStore);
    EXPECT_EQ(first(replayed, "screen"), windowScreen);
}

// A session played on the keyboard alone, once the launch's ad is closed: Tab and Enter in the
// lobby, then the chip, the focus, the placement and SPIN at the table. Its recording carries the
// keys, and the replay ends on the same screen and store.
TEST(RecordedSession, KeysPlayedInTheWindowReplayWithoutIt) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!XvfbDisplay::installed())
        GTEST_SKIP() << "Xvfb is not installed (./dev test installs it)";
    XvfbDisplay display;
    ASSERT_TRUE(display.ok()) << display.error();
    TempDir dir;
    const auto recording = dir / "session.txt";
    std::vector<Json> end;
    {
        std::optional<ScopedEnv> sanitizer(std::in_place, "ASAN_OPTIONS", windowSanitizerOptions());
        WindowedGame game({"--data", (dir / "data").string(), "--zoom", "0.5", "--record",
                           recording.string(), "--script", "-"},
                          (dir / "window.log").string());
        sanitizer.reset();
        game.run("wait 5.5\n"); // the splash, then the lobby under the app-open ad
        const engine::Vec2 close = videoCloseButton();
        game.click(close.x, close.y);
        game.run("wait 1.2\n");
        for (const char* key : {"Tab", "Return"}) {
            game.press(key);
            game.run("wait 0.3\n");
        }
        game.run("wait 2\n");
        for (const char* key : {"1", "Right", "Down", "Return", "Left", "Return", "space"}) {
            game.press(key);
            game.run("wait 0.3\n");
        }
        end = game.run("wait 13\ndump store\ndump screen\n");
        EXPECT_EQ(game.finish(), 0);
    }
    const Json windowStore = first(end, "store");
    const Json windowScreen = first(end, "screen");
    ASSERT_EQ(windowScreen["name"], "Phase_1") << "Tab and Enter did not reach the table";
    ASSERT_EQ(windowStore["Total_spin"], 1) << "Space did not spin";
    EXPECT_EQ(windowStore["Career_bat"], 20);

    const std::string recorded = readFile(recording);
    for (const char* line : {"key tab\n", "key enter\n", "key 1\n", "key right\n", "key down\n",
                             "key left\n", "key space\n"})
        EXPECT_NE(recorded.find(line), std::string::npos) << line;

    const auto replayScript = dir / "replay.txt";
    writeFile(replayScript, recorded + "dump store\ndump screen\n");
    PipedProgram replay((kBinaries / "roulette").string(),
                        {"--headless", "--script", replayScript.string()},
                        (dir / "replay.log").string());
    std::vector<Json> replayed;
    while (auto line = replay.readLine(kCommandTimeout))
        replayed.push_back(Json::parse(*line, nullptr, false));
    EXPECT_EQ(replay.finish(60s), 0) << readFile(dir / "replay.log");
    EXPECT_EQ(first(replayed, "store"), windowStore);
    EXPECT_EQ(first(replayed, "screen"), windowScreen);
}

// How the window is lost: destroyed by another X client (Xlib ends the game on the X error
// that follows) or its display gone (Xlib ends it on the I/O error).
enum class WindowLoss { DestroyedFromOutside, DisplayGone };

class LostWindowTest : public testing::TestWithParam<WindowLoss> {};

// The recording still holds every frame played and its end, and replays to the end.
TEST_P(LostWindowTest, LeavesAWholeRecording) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!XvfbDisplay::installed())
        GTEST_SKIP() << "Xvfb is not installed (./dev test installs it)";
    std::optional<XvfbDisplay> display(std::in_place);
    ASSERT_TRUE(display->ok()) << display->error();
    TempDir dir;
    const auto recording = dir / "session.txt";
    {
        std::optional<ScopedEnv> sanitizer(std::in_place, "ASAN_OPTIONS", windowSanitizerOptions());
        WindowedGame game({"--data", (dir / "data").string(), "--zoom", "0.5", "--record",
                           recording.string(), "--script", "-"},
                          (dir / "window.log").string());
        sanitizer.reset();
        game.run("wait 2.5\n");
        if (GetParam() == WindowLoss::DestroyedFromOutside)
            game.destroyWindowFromOutside();
        else
            display.reset();
        EXPECT_NE(game.finish(), 0) << "the window was expected to end on the X error";
    }
    const std::string recorded = readFile(recording);
    ASSERT_TRUE(recorded.ends_with("\n# end of the recording\n")) << recorded;

    const auto replayScript = dir / "replay.txt";
    writeFile(replayScript, recorded + "dump globals\n");
    PipedProgram replay((kBinaries / "roulette").string(),
                        {"--headless", "--script", replayScript.string()},
                        (dir / "replay.log").string());
    while (replay.readLine(kCommandTimeout)) {
    }
    EXPECT_EQ(replay.finish(60s), 0) << readFile(dir / "replay.log");
    long frames = 0;
    std::istringstream lines(recorded);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("frames "))
            frames += std::stol(line.substr(7));
    EXPECT_GE(frames, 150) << "the frames of the 2.5 s played are in the recording";
}

INSTANTIATE_TEST_SUITE_P(Ways, LostWindowTest,
                         testing::Values(WindowLoss::DestroyedFromOutside, WindowLoss::DisplayGone),
                         [](const auto& info) {
                             return info.param == WindowLoss::DestroyedFromOutside
                                        ? "destroyedFromOutside"
                                        : "displayGone";
                         });

} // namespace
} // namespace desktop
