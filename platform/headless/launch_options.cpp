/*
 * Turns the command line into LaunchOptions and holds the help text that describes it. The parser
 * walks the arguments once from left to right and stops at the first error or at a request for
 * help or the version; options are handed out only when the whole line was accepted. Values are
 * checked as they are met, and a later option overrides an earlier one of the same name. The data
 * directory is settled last, from the environment, when none was given.
 */
#include "platform/headless/launch_options.h"

#include <charconv>
#include <cstdlib>

#include "engine/system/command_line_help.h"
#include "engine/system/wall_clock.h"

namespace runner {
namespace {

// The whole text must be one decimal number that fits Int. from_chars skips no spaces and takes no
// plus sign, and a minus only for signed types, so "-1" is refused for an unsigned seed.
template <class Int> std::optional<Int> parseInteger(const std::string& text) {
    Int value{};
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The error code covers empty text and overflow; the pointer check covers leftovers, such as
    // the "px" of "640px".
    if (ec != std::errc{} || ptr != end)
        return std::nullopt;
    return value;
}

// Must agree with the branches in parseLaunchOptions: a name missing here is reported as unknown
// before its branch is reached, and a name without a branch would have its value silently dropped.
bool takesValue(const std::string& option) {
    for (const char* known : {"--data", "--assets", "--window", "--seed", "--clock", "--settings",
                              "--script", "--record", "--zoom", "--renderer", "--log-level"}) {
        if (option == known)
            return true;
    }
    return false;
}

} // namespace

std::optional<engine::Size> parseWindowSize(const std::string& text) {
    // Splits at the first x of either case: "640x1136" gives "640" and "1136". In "640x1136x2" the
    // second part is "1136x2", which parseInteger refuses, as it does an empty part.
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos)
        return std::nullopt;
    auto w = parseInteger<int>(text.substr(0, x));
    auto h = parseInteger<int>(text.substr(x + 1));
    if (!w || !h || *w < 1 || *h < 1 || *w > 16384 || *h > 16384)
        return std::nullopt;
    return engine::Size(static_cast<float>(*w), static_cast<float>(*h));
}

std::filesystem::path defaultDataDirectory() {
    // A relative XDG_DATA_HOME is ignored, as the XDG rules ask, and HOME is tried next. The path
    // is only composed here; no directory is created.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "roulette";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "roulette";
    return std::filesystem::current_path() / "roulette-data";
}

namespace {

// Each row is the option, its meaning and its default. The parser does not read this table, so a
// new option also needs its branch below, a place in takesValue() if it has a value, and a mention
// in the usage text of launchHelp().
constexpr engine::OptionHelp kLaunchOptions[] = {
    {"--headless", "no window and no audio device; a script steps the frames",
     "the desktop window"},
    {"--data DIR", "the writable directory: the saved game and the level-file copy",
     "$XDG_DATA_HOME/roulette or ~/.local/share/roulette"},
    {"--assets DIR", "the asset folder", "the asset pack built with the game"},
    {"--window WxH", "window size in pixels reported to the game at launch", "640x1136"},
    {"--seed N", "seeds every random source", "taken from the clock"},
    {"--clock MS",
     "wall-clock time at start, ms since the epoch; headless, only the script moves it",
     "the real time"},
    {"--settings FILE",
     "settings file (ad endpoint, package name, page addresses, host classes, keys)",
     "built-in settings, with no ad endpoint"},
    {"--script FILE", "runner commands to run; - is standard input", "standard input"},
    {"--record FILE", "window only: writes the session as a script that replays it headless",
     "no recording"},
    {"--zoom Z", "window only: scale of the window, 0.05 to 8", "fit the screen"},
    {"--show-fps", "window only: start with the frame counter shown (F3 toggles it)", "hidden"},
    {"--renderer R", "software or gles: what draws the window and the runner's screenshots",
     "window: gles when the desktop offers an OpenGL ES context, else software; "
     "headless: software"},
    {"--log-level L", "error, warning, info or debug: the least important log lines written",
     "info"},
    {"--help", "print this and exit", ""},
    {"--version", "print the version and the build's commit and exit", ""},
};

} // namespace

std::string launchHelp() {
    return engine::formatHelp(
        "usage: roulette [--headless] [--data DIR] [--assets DIR] [--window WxH] [--seed N]\n"
        "                [--clock MS] [--settings FILE] [--script FILE|-] [--record FILE]\n"
        "                [--zoom Z] [--show-fps] [--renderer software|gles] [--log-level L]\n"
        "                [--help] [--version]\n"
        "The game in a desktop window, or with --headless the scripted runner (docs/runner.md).\n"
        "The window plays from the keyboard too: Tab and Enter in the lobby; at the table the\n"
        "arrows move the focus, 1-5 choose a chip, Enter places it, U undo, C clear, D double,\n"
        "Space spin; Escape is the back key. A script presses them with `key NAME` (up, down,\n"
        "left, right, 1-5, enter, space, tab, u, c, d, back).\n",
        kLaunchOptions);
}

// Does not throw on a wrong command line: the outcome is in the result. Callers must look at the
// help and version flags as well as `error`, because in those cases `options` is empty with no
// error set.
ParsedOptions parseLaunchOptions(const std::vector<std::string>& args,
                                 const std::filesystem::path& defaultAssets) {
    LaunchOptions options;
    options.assetDir = defaultAssets;
    ParsedOptions result;
    // Returns a copy of the result while its `options` is still empty, so the settings gathered
    // before the error do not get out. Fields set earlier, such as unknownOption, are kept.
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--headless") {
            options.headless = true;
            continue;
        }
        // Ends the parse at once: what follows is not checked, but an error before it wins.
        // "--help --bogus" asks for help, while "--bogus --help" is an unknown option.
        if (arg == "--help" || arg == "-h") {
            result.helpRequested = true;
            return result;
        }
        if (arg == "--version") {
            result.versionRequested = true;
            return result;
        }
        if (arg == "--show-fps") {
            options.showFps = true;
            continue;
        }
        // The options without a value were handled above, so any other name, and any stray word,
        // ends here.
        if (!takesValue(arg)) {
            result.unknownOption = arg;
            return fail("unknown option " + arg);
        }
        if (i + 1 >= args.size())
            return fail(arg + " needs a value");
        // Moves past the value so that the loop does not read it as an option. The value is taken
        // whatever it looks like, which is what lets "--script -" name standard input.
        const std::string& value = args[++i];
        if (arg == "--data") {
            options.dataDir = value;
            options.dataDirGiven = true;
        } else if (arg == "--assets") {
            options.assetDir = value;
        } else if (arg == "--window") {
            auto window = parseWindowSize(value);
            if (!window)
                return fail("--window takes WxH, for example 640x1136");
            options.window = *window;
            options.windowGiven = true;
        } else if (arg == "--seed") {
            auto seed = parseInteger<uint32_t>(value);
            if (!seed)
                return fail("--seed takes a whole number from 0 to 4294967295");
            options.seed = *seed;
        } else if (arg == "--clock") {
            auto ms = parseInteger<int64_t>(value);
            // The type is signed, so a minus sign parses and negative times have to be refused
            // here.
            if (!ms || *ms < 0 || *ms > engine::kLatestWallClockMs)
                return fail("--clock takes milliseconds since the epoch, up to the year 9999");
            options.clockMs = *ms;
        } else if (arg == "--settings") {
            options.settingsFile = value;
        } else if (arg == "--script") {
            options.scriptFile = value;
        } else if (arg == "--record") {
            // An empty recordFile is the default and stands for no recording, so an empty name is
            // an error and not a silent way to record nothing.
            if (value.empty())
                return fail("--record takes a file name");
            options.recordFile = value;
        } else if (arg == "--renderer") {
            if (value == "software")
                options.renderer = RendererChoice::Software;
            else if (value == "gles")
                options.renderer = RendererChoice::Gles;
            else
                return fail("--renderer takes software or gles");
        } else if (arg == "--log-level") {
            const auto level = engine::parseLogLevel(value);
            if (!level)
                return fail("--log-level takes error, warning, info or debug");
            options.logLevel = *level;
        } else if (arg == "--zoom") {
            char* end = nullptr;
            const float zoom = std::strtof(value.c_str(), &end);
            // Refuses text with no number and leftovers, as in "1.5x". The range test is written
            // negated so that "nan", which strtof accepts, fails it too: comparisons with NaN are
            // false.
            if (end == value.c_str() || *end != '\0' || !(zoom > 0.05f && zoom <= 8.0f))
                return fail("--zoom takes a factor between 0.05 and 8");
            options.zoom = zoom;
        }
    }
    // Done after the loop so that the environment is consulted only when needed; an empty --data
    // value gets the default as well.
    if (options.dataDir.empty())
        options.dataDir = defaultDataDirectory();
    // The one place where `options` is filled: its presence tells the caller that the whole
    // command line was accepted.
    result.options = std::move(options);
    return result;
}

} // namespace runner
