#include "platform/headless/launch_options.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/system/wall_clock.h"

namespace runner {

std::optional<engine::Size> parseWindowSize(const std::string& text) {
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos)
        return std::nullopt;
    auto w = engine::wholeNumber<int>(std::string_view(text).substr(0, x), 1, 16384);
    auto h = engine::wholeNumber<int>(std::string_view(text).substr(x + 1), 1, 16384);
    if (!w || !h)
        return std::nullopt;
    return engine::Size(static_cast<float>(*w), static_cast<float>(*h));
}

std::filesystem::path defaultDataDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "roulette";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "roulette";
    return std::filesystem::current_path() / "roulette-data";
}

namespace {

constexpr char kAbout[] =
    "The game in a desktop window, or with --headless the scripted runner (docs/runner.md).\n"
    "The window plays from the keyboard too: Tab and Enter in the lobby; at the table the\n"
    "arrows move the focus, 1-5 choose a chip, Enter places it, U undo, C clear, D double,\n"
    "Space spin; Escape is the back key. A script presses them with `key NAME` (up, down,\n"
    "left, right, 1-5, enter, space, tab, u, c, d, back).\n";

engine::CommandLine::TakeValue windowInto(LaunchOptions& options) {
    return [&options](const std::string& text) -> std::string {
        auto window = parseWindowSize(text);
        if (!window)
            return "--window takes WxH, for example 640x1136";
        options.window = *window;
        options.windowGiven = true;
        return {};
    };
}

engine::CommandLine::TakeValue clockInto(LaunchOptions& options) {
    return [&options](const std::string& text) -> std::string {
        auto ms = engine::wholeNumber<int64_t>(text, 0, engine::kLatestWallClockMs);
        if (!ms)
            return "--clock takes milliseconds since the epoch, up to the year 9999";
        options.clockMs = *ms;
        return {};
    };
}

engine::CommandLine::TakeValue rendererInto(LaunchOptions& options) {
    return [&options](const std::string& text) -> std::string {
        if (text == "software")
            options.renderer = RendererChoice::Software;
        else if (text == "gles")
            options.renderer = RendererChoice::Gles;
        else
            return "--renderer takes software or gles";
        return {};
    };
}

engine::CommandLine::TakeValue zoomInto(LaunchOptions& options) {
    return [&options](const std::string& text) -> std::string {
        char* end = nullptr;
        const float zoom = std::strtof(text.c_str(), &end);
        if (end == text.c_str() || *end != '\0' || !(zoom > 0.05f && zoom <= 8.0f))
            return "--zoom takes a factor between 0.05 and 8";
        options.zoom = zoom;
        return {};
    };
}

// Every option of the game, each writing into `options`.
void describeOptions(engine::CommandLine& line, LaunchOptions& options) {
    line.flag("--headless", "no window and no audio device; a script steps the frames",
              "the desktop window", options.headless)
        .value("--data", "DIR", "the writable directory: the saved game and the level-file copy",
               "$XDG_DATA_HOME/roulette or ~/.local/share/roulette",
               [&options](const std::string& text) {
                   options.dataDir = text;
                   options.dataDirGiven = true;
                   return std::string();
               })
        .value("--assets", "DIR", "the asset folder", "the asset pack built with the game",
               engine::textInto(options.assetDir))
        .value("--window", "WxH", "window size in pixels reported to the game at launch",
               "640x1136", windowInto(options))
        .value("--seed", "N", "seeds every random source", "taken from the clock",
               [&options](const std::string& text) -> std::string {
                   auto seed = engine::wholeNumber<uint32_t>(text, 0, UINT32_MAX);
                   if (!seed)
                       return "--seed takes a whole number from 0 to 4294967295";
                   options.seed = *seed;
                   return {};
               })
        .value("--clock", "MS",
               "wall-clock time at start, ms since the epoch; headless, only the script moves it",
               "the real time", clockInto(options))
        .value("--settings", "FILE",
               "settings file (ad endpoint, package name, page addresses, host classes, keys)",
               "built-in settings, with no ad endpoint", engine::textInto(options.settingsFile))
        .value("--script", "FILE", "runner commands to run; - is standard input", "standard input",
               engine::textInto(options.scriptFile))
        .value("--record", "FILE",
               "window only: writes the session as a script that replays it headless",
               "no recording",
               [&options](const std::string& text) -> std::string {
                   if (text.empty())
                       return "--record takes a file name";
                   options.recordFile = text;
                   return {};
               })
        .value("--zoom", "Z", "window only: scale of the window, 0.05 to 8", "fit the screen",
               zoomInto(options))
        .flag("--show-fps", "window only: start with the frame counter shown (F3 toggles it)",
              "hidden", options.showFps)
        .value(
            "--renderer", "R",
            "software or gles: what draws the window and the runner's screenshots",
            "window: gles when the desktop offers an OpenGL ES context drawn by a graphics card, "
            "else software; headless: software",
            rendererInto(options))
        .value("--log-level", "L", engine::kLogLevelMeaning, "info",
               engine::logLevelInto(options.logLevel));
}

} // namespace

ParsedOptions parseLaunchOptions(const std::vector<std::string>& args,
                                 const std::filesystem::path& defaultAssets) {
    LaunchOptions options;
    options.assetDir = defaultAssets;
    engine::CommandLine line("roulette", kAbout);
    describeOptions(line, options);
    ParsedOptions result;
    result.verdict = line.parse(args);
    if (result.verdict.exitStatus)
        return result;
    if (options.dataDir.empty())
        options.dataDir = defaultDataDirectory();
    result.options = std::move(options);
    return result;
}

} // namespace runner
