/*
 * Turns the text of one script line into a typed command or an error message. The line is trimmed,
 * blank and `#` lines yield neither, and the rest is cut into words that a LineParser dispatches
 * on by the first one. The parse methods check the word count before they index the arguments,
 * then convert and range-check them, leaving a message in the parser's shared `error` when they
 * return nothing. Words are views into the caller's text, so commands copy whatever text they keep
 * into strings of their own.
 */
#include "platform/headless/script_command.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/scene/key_names.h"
#include "engine/system/real_text.h"
#include "engine/system/wall_clock.h"

namespace runner {
namespace {

// Carriage returns count as blanks here, so a line from a file with CRLF endings parses like any
// other. A line of blanks alone gives an empty view.
std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Runs of spaces and tabs act as one separator, so no word is ever empty. The views point into
// `text`, which must outlive them.
std::vector<std::string_view> splitWords(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto start = text.find_first_not_of(" \t", pos);
        if (start == std::string_view::npos)
            break;
        auto end = text.find_first_of(" \t", start);
        // The last word has no blank behind it and ends with the text.
        if (end == std::string_view::npos)
            end = text.size();
        words.push_back(text.substr(start, end - start));
        pos = end;
    }
    return words;
}

// The text after the first `skip` words, as written (inner spaces kept).
std::string_view restAfterWords(std::string_view text, std::size_t skip) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < skip; ++i) {
        // Each round steps over one word: first to its start, then to the blank behind it. When
        // the text ends first there is no rest, so skipping three words of `set k string` gives an
        // empty view.
        pos = text.find_first_not_of(" \t", pos);
        if (pos == std::string_view::npos)
            return {};
        pos = text.find_first_of(" \t", pos);
        if (pos == std::string_view::npos)
            return {};
    }
    const auto start = text.find_first_not_of(" \t", pos);
    return start == std::string_view::npos ? std::string_view{} : text.substr(start);
}

// Accepts a word only when the number fills it completely, so `1.5x` is refused. Infinities and
// NaN are refused too, which lets callers compare ranges without a NaN case.
std::optional<double> toNumber(std::string_view word) {
    double value = 0;
    const auto* end = word.data() + word.size();
    auto [ptr, ec] = engine::readReal(word.data(), end, value);
    if (ec != std::errc{} || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// View points are floats: a coordinate beyond their range would become infinite.
bool fitsFloat(double value) {
    return std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max());
}

// The number must fill the whole word, as in toNumber. std::from_chars takes a minus sign but no
// plus, refuses an empty word and reports a value beyond long long as an error instead of
// wrapping.
std::optional<long long> toInteger(std::string_view word) {
    long long value = 0;
    const auto* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc{} || ptr != end)
        return std::nullopt;
    return value;
}

// The largest surface side `resize` takes, as `--window` does.
constexpr int kMaxSurfaceSide = 16384;

// "WxH" in whole pixels.
std::optional<engine::Size> windowPixels(std::string_view word) {
    // The split is at the first x, so `800x600x2` leaves `600x2` as the height, which toInteger
    // refuses.
    const auto x = word.find_first_of("xX");
    if (x == std::string_view::npos)
        return std::nullopt;
    const auto width = toInteger(word.substr(0, x)), height = toInteger(word.substr(x + 1));
    if (!width || !height || *width < 1 || *height < 1 || *width > kMaxSurfaceSide ||
        *height > kMaxSurfaceSide)
        return std::nullopt;
    return engine::Size(static_cast<float>(*width), static_cast<float>(*height));
}

// Working state for a single line. `words` must hold at least one entry, because expectArgs and
// parse read words[0]; parseScriptLine ensures this by passing only trimmed, non-empty lines.
// `line` is kept beside the words for commands whose last argument may contain spaces.
struct LineParser {
    std::string_view line;
    std::vector<std::string_view> words;
    std::string error;

    // Counts the arguments without the command word: `tap 10 20` has three words and passes for 2.
    // A mismatch sets the message here, so callers just return.
    bool expectArgs(std::size_t count) {
        if (words.size() - 1 == count)
            return true;
        error = std::string(words[0]) + " takes " + std::to_string(count) + " argument" +
                (count == 1 ? "" : "s");
        return false;
    }

    // Reads the words at `at` and `at + 1`, so the caller must have checked the count first.
    std::optional<engine::Vec2> point(std::size_t at) {
        auto x = toNumber(words[at]);
        auto y = toNumber(words[at + 1]);
        if (!x || !y || !fitsFloat(*x) || !fitsFloat(*y)) {
            error = "coordinates must be numbers";
            return std::nullopt;
        }
        return engine::Vec2(static_cast<float>(*x), static_cast<float>(*y));
    }

    std::optional<Command> parseTouch(TouchPhase phase) {
        if (!expectArgs(2))
            return std::nullopt;
        if (auto p = point(1))
            return TouchCommand{phase, *p};
        return std::nullopt;
    }

    std::optional<Command> parseWait() {
        if (!expectArgs(1))
            return std::nullopt;
        auto seconds = toNumber(words[1]);
        if (!seconds || *seconds < 0) {
            error = "wait takes a number of seconds, 0 or more";
            return std::nullopt;
        }
        // The limit is tested in frames, before any rounding: kMaxScriptFrames is 1,892,160,000,
        // so the longest wait is 31,536,000 seconds. Staying below it also keeps the later frame
        // count within a 32-bit long.
        if (*seconds * 60.0 > static_cast<double>(kMaxScriptFrames)) {
            error = "wait takes at most " + std::to_string(kMaxScriptFrames / 60) + " seconds";
            return std::nullopt;
        }
        return WaitCommand{*seconds};
    }

    std::optional<Command> parseFrames() {
        if (!expectArgs(1))
            return std::nullopt;
        auto frames = toInteger(words[1]);
        if (!frames || *frames < 0 || *frames > kMaxScriptFrames) {
            error = "frames takes a whole number from 0 to " + std::to_string(kMaxScriptFrames);
            return std::nullopt;
        }
        return FramesCommand{static_cast<long>(*frames)};
    }

    std::optional<Command> parseDrag() {
        if (!expectArgs(5))
            return std::nullopt;
        auto from = point(1);
        // The second point is read only when the first one is good.
        auto to = from ? point(3) : std::nullopt;
        auto moves = toInteger(words[5]);
        // Coordinates are judged before the move count, so a line with both wrong reports the
        // coordinates.
        if (!from || !to)
            return std::nullopt;
        if (!moves || *moves < 1 || *moves > 100000) {
            error = "drag takes a move count from 1 to 100000";
            return std::nullopt;
        }
        return DragCommand{*from, *to, static_cast<int>(*moves)};
    }

    std::optional<Command> parseKey() {
        if (!expectArgs(1))
            return std::nullopt;
        const std::optional<engine::Key> key = engine::keyNamed(words[1]);
        if (!key) {
            error = "unknown key: " + std::string(words[1]) + "; keys are";
            for (std::string_view name : engine::keyNames()) {
                error += " " + std::string(name);
            }
            return std::nullopt;
        }
        return KeyCommand{*key};
    }

    std::optional<Command> parseClock() {
        if (!expectArgs(1))
            return std::nullopt;
        const auto arg = words[1];
        // `+5000` moves the clock on by five seconds, `=5000` sets it. A lone sign, a malformed
        // number, a negative step such as `+-5` and a value past the limit all fall through to the
        // one message below. A negative `=` value passes here; applyClockCommand is where it is
        // refused.
        if (arg.size() >= 2 && (arg[0] == '+' || arg[0] == '=')) {
            auto ms = toInteger(arg.substr(1));
            if (ms && (arg[0] == '=' || *ms >= 0) && *ms <= engine::kLatestWallClockMs)
                return ClockCommand{arg[0] == '=', *ms};
        }
        error = "clock takes +MS or =MS, MS at most " + std::to_string(engine::kLatestWallClockMs);
        return std::nullopt;
    }

    std::optional<Command> parseHost() {
        // This minimum makes words[1] and words[2] readable in the branches below.
        if (words.size() < 3) {
            error = "host takes return, missing or call with a name";
            return std::nullopt;
        }
        const auto verb = words[1];
        if (verb == "return") {
            if (words.size() != 4 || (words[3] != "true" && words[3] != "false")) {
                error = "host return takes METHOD true|false";
                return std::nullopt;
            }
            return HostReturnCommand{std::string(words[2]), words[3] == "true"};
        }
        if (verb == "missing" && words.size() == 3)
            return HostMissingCommand{std::string(words[2])};
        if (verb == "call" && words.size() <= 4) {
            // The argument is a single word; without it the field stays std::nullopt, which
            // differs from an empty string.
            HostCallCommand call{std::string(words[2]), std::nullopt};
            if (words.size() == 4)
                call.argument = std::string(words[3]);
            return call;
        }
        error = "unknown host command: " + std::string(verb);
        return std::nullopt;
    }

    std::optional<Command> parseSet() {
        // Only a string may come without a value: `set name string` stores an empty text. The size
        // test stands before words[2] so that short lines are not indexed past their end.
        if (words.size() < 4 && !(words.size() == 3 && words[2] == "string")) {
            error = "set takes KEY TYPE VALUE";
            return std::nullopt;
        }
        const std::string type(words[2]);
        if (type != "int" && type != "bool" && type != "float" && type != "string") {
            error = "set type must be int, bool, float or string";
            return std::nullopt;
        }
        // A string value is cut from the line rather than from the words, so its inner spaces
        // survive. Values of the other types stay text here and are checked by
        // ScriptRunner::writeSetting.
        if (type == "string")
            return SetCommand{std::string(words[1]), type, std::string(restAfterWords(line, 3))};
        if (words.size() != 4) {
            error = "set takes KEY TYPE VALUE";
            return std::nullopt;
        }
        return SetCommand{std::string(words[1]), type, std::string(words[3])};
    }

    std::optional<Command> parseGlobal() {
        if (words.size() < 3) {
            error = "global takes NAME VALUE";
            return std::nullopt;
        }
        // The value is the rest of the line, so it may contain spaces.
        return GlobalCommand{std::string(words[1]), std::string(restAfterWords(line, 2))};
    }

    std::optional<Command> parseOpen() {
        if (words.size() != 2 && words.size() != 3) {
            error = "open takes SCREEN [ARG]";
            return std::nullopt;
        }
        OpenCommand open{std::string(words[1]), std::nullopt};
        if (words.size() == 3)
            open.argument = std::string(words[2]);
        return open;
    }

    std::optional<Command> parseResize() {
        if (!expectArgs(1))
            return std::nullopt;
        if (auto pixels = windowPixels(words[1]))
            return ResizeCommand{*pixels};
        error = "resize takes WxH, each from 1 to " + std::to_string(kMaxSurfaceSide);
        return std::nullopt;
    }

    std::optional<Command> parseDump() {
        if (!expectArgs(1))
            return std::nullopt;
        const auto what = words[1];
        // These names must match the branches of ScriptRunner::dump, whose last branch takes
        // whatever is left as `host`. A name added only here would print the host's activity.
        if (what == "store" || what == "globals" || what == "scene" || what == "screen" ||
            what == "host")
            return DumpCommand{std::string(what)};
        error = "unknown dump: " + std::string(what);
        return std::nullopt;
    }

    // Command names are matched exactly, case included. Each branch returns, so only a name that
    // matches none reaches the error at the end.
    std::optional<Command> parse() {
        const auto name = words[0];
        if (name == "wait")
            return parseWait();
        if (name == "frames")
            return parseFrames();
        if (name == "down")
            return parseTouch(TouchPhase::Down);
        if (name == "move")
            return parseTouch(TouchPhase::Move);
        if (name == "up")
            return parseTouch(TouchPhase::Up);
        if (name == "cancel")
            return parseTouch(TouchPhase::Cancel);
        if (name == "tap") {
            if (!expectArgs(2))
                return std::nullopt;
            if (auto p = point(1))
                return TapCommand{*p};
            return std::nullopt;
        }
        if (name == "drag")
            return parseDrag();
        if (name == "key")
            return parseKey();
        if (name == "clock")
            return parseClock();
        if (name == "background" || name == "foreground" || name == "quit") {
            if (!expectArgs(0))
                return std::nullopt;
            if (name == "background")
                return BackgroundCommand{};
            if (name == "foreground")
                return ForegroundCommand{};
            return QuitCommand{};
        }
        if (name == "host")
            return parseHost();
        if (name == "http") {
            if (words.size() == 2 && words[1] == "wait")
                return HttpWaitCommand{};
            error = "http takes wait";
            return std::nullopt;
        }
        if (name == "set")
            return parseSet();
        if (name == "global")
            return parseGlobal();
        if (name == "dump")
            return parseDump();
        if (name == "screenshot") {
            // The file name is everything after the command word, so it may contain spaces.
            const auto file = restAfterWords(line, 1);
            if (file.empty()) {
                error = "screenshot takes FILE";
                return std::nullopt;
            }
            return ScreenshotCommand{std::string(file)};
        }
        // A bare `echo` is valid and carries an empty text.
        if (name == "echo")
            return EchoCommand{std::string(restAfterWords(line, 1))};
        if (name == "open")
            return parseOpen();
        if (name == "resize")
            return parseResize();
        error = "unknown command: " + std::string(name);
        return std::nullopt;
    }
};

} // namespace

ParsedLine parseScriptLine(std::string_view rawLine) {
    const auto line = trim(rawLine);
    // `#` opens a comment only as the first character after trimming; further on it belongs to an
    // argument. The empty result has neither command nor error, and the runner passes over it.
    if (line.empty() || line.front() == '#')
        return {};
    LineParser parser{line, splitWords(line), {}};
    ParsedLine parsed;
    parsed.command = parser.parse();
    // A line without a command must leave here with a non-empty error, since the runner would
    // otherwise skip it like a blank one. The general text covers a parse method that set no
    // message.
    if (!parsed.command)
        parsed.error = parser.error.empty() ? "cannot run this line" : parser.error;
    return parsed;
}

} // namespace runner
