/*
 * Reads the directives of a recorded session into a RecordingHeader and writes the same lines for
 * the recorder. readRecording goes through the whole script, because network answers may stand
 * anywhere in it, and hands each directive after the first to a DirectiveReader, which gathers the
 * header and remembers whether a command has been passed. The writers must produce what these
 * parsers accept, one directive to a line. withRecordingHeader then merges the outcome into the
 * command line's options.
 */
#include "platform/headless/recording_header.h"

#include <charconv>
#include <cmath>
#include <istream>

#include <nlohmann/json.hpp>

#include "engine/system/wall_clock.h"
#include "platform/headless/launch_options.h"

namespace runner {
namespace {

using Json = nlohmann::json;

// The result is a view into the argument, so the text behind it must outlive it. Text made up of
// blanks gives an empty view.
std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

template <class Int> std::optional<Int> toInteger(std::string_view text) {
    Int value{};
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc{} || ptr != end)
        return std::nullopt;
    return value;
}

// A directive's name and the text after it.
std::pair<std::string_view, std::string_view> splitDirective(std::string_view directive) {
    const auto space = directive.find_first_of(" \t");
    if (space == std::string_view::npos)
        return {directive, {}};
    return {directive.substr(0, space), trim(directive.substr(space))};
}

// Splits twice: "return NAME true" becomes the verb "return", the method "NAME" and the value
// "true". Extra words end up in the value and make it fail, as in "missing NAME true".
std::optional<RecordedHostAnswer> parseHostAnswer(std::string_view text) {
    const auto [verb, rest] = splitDirective(text);
    const auto [method, value] = splitDirective(rest);
    if (method.empty())
        return std::nullopt;
    if (verb == "missing" && value.empty())
        return RecordedHostAnswer{std::string(method), std::nullopt};
    if (verb == "return" && (value == "true" || value == "false"))
        return RecordedHostAnswer{std::string(method), value == "true"};
    return std::nullopt;
}

std::optional<RecordedHttpAnswer> parseHttpAnswer(std::string_view text) {
    // With exceptions turned off, malformed text yields a discarded value, which is not an object
    // and so is refused by the same test as an array or a number.
    const Json answer = Json::parse(text, nullptr, false);
    if (!answer.is_object())
        return std::nullopt;
    RecordedHttpAnswer parsed;
    const auto url = answer.find("url");
    const auto status = answer.find("status");
    if (url == answer.end() || !url->is_string() || status == answer.end() ||
        !status->is_number_integer())
        return std::nullopt;
    parsed.url = url->get<std::string>();
    parsed.status = status->get<int>();
    // Only url and status are required; an absent body or error becomes an empty string.
    parsed.body = answer.value("body", std::string{});
    parsed.error = answer.value("error", std::string{});
    return parsed;
}

// The state of one pass over a script. readRecording sets sawCommand and reads error after read()
// returns false; a header gathered up to a failure is thrown away.
struct DirectiveReader {
    RecordingHeader header;
    bool sawCommand = false;
    std::string error;

    // The directives of the header belong before the first command.
    bool inHeader(std::string_view name) {
        if (!sawCommand)
            return true;
        error = "the header directive \"" + std::string(name) + "\" comes after a command";
        return false;
    }

    bool read(std::string_view directive) {
        const auto [name, value] = splitDirective(directive);
        // Network answers are handled before the position check because they are recorded among
        // the commands, where they reached the game.
        if (name == "http") {
            auto answer = parseHttpAnswer(value);
            if (!answer)
                return fail("http takes a JSON object with url and status");
            header.httpAnswers.push_back(std::move(*answer));
            return true;
        }
        // From here on the position counts: after a command any directive but http is an error,
        // whatever its name.
        if (!inHeader(name))
            return false;
        if (name == "seed") {
            header.seed = toInteger<uint32_t>(value);
            // fail() sets the message and returns false, so the expression is true only when the
            // value was parsed.
            return header.seed || fail("seed takes a whole number from 0 to 4294967295");
        }
        if (name == "clock") {
            header.clockMs = toInteger<int64_t>(value);
            return (header.clockMs && *header.clockMs >= 0 &&
                    *header.clockMs <= engine::kLatestWallClockMs) ||
                   fail("clock takes milliseconds since the epoch");
        }
        if (name == "window") {
            header.window = parseWindowSize(std::string(value));
            return header.window || fail("window takes WxH");
        }
        if (name == "settings") {
            // Parsed only to check that it is an object; the text itself is kept.
            if (!Json::parse(value, nullptr, false).is_object())
                return fail("settings takes a JSON object");
            header.settingsJson = std::string(value);
            return true;
        }
        if (name == "host") {
            auto answer = parseHostAnswer(value);
            if (!answer)
                return fail("host takes return METHOD true|false or missing METHOD");
            header.hostAnswers.push_back(std::move(*answer));
            return true;
        }
        // Directives of later versions are left for the runners that know them.
        return true;
    }

    bool fail(std::string message) {
        error = std::move(message);
        return false;
    }
};

} // namespace

// There are three outcomes: a header for a recording, neither header nor error for an ordinary
// script, and an error with its line for a bad one. The header is filled in only after the last
// line, so an error never comes with half a header.
ReadRecording readRecording(std::istream& script) {
    ReadRecording result;
    DirectiveReader reader;
    bool isRecording = false;
    bool sawDirective = false;
    std::string rawLine;
    int lineNumber = 0;
    while (std::getline(script, rawLine)) {
        ++lineNumber;
        const auto line = trim(rawLine);
        if (line.empty())
            continue;
        if (!line.starts_with(kDirectivePrefix)) {
            // Ordinary comments do not end the header; the first line that is neither blank nor a
            // comment does, and the flag then stays set.
            reader.sawCommand = reader.sawCommand || line.front() != '#';
            continue;
        }
        const auto directive = trim(line.substr(std::string_view(kDirectivePrefix).size()));
        if (!sawDirective) {
            sawDirective = true;
            const auto [name, version] = splitDirective(directive);
            // The first directive decides. A script that opens with another one, such as a
            // "#!/bin/sh" line, is treated as no recording and not as an error.
            if (name != "recording")
                return result;
            isRecording = true;
            // Compared as text, so "01" or "1 beta" does not pass for version 1.
            if (version != std::to_string(kRecordingVersion)) {
                result.error = "a recording of another version: " + std::string(version);
                result.errorLine = lineNumber;
                return result;
            }
            continue;
        }
        if (!reader.read(directive)) {
            result.error = reader.error;
            result.errorLine = lineNumber;
            return result;
        }
    }
    if (isRecording)
        result.header = std::move(reader.header);
    return result;
}

LaunchOptions withRecordingHeader(LaunchOptions options, const RecordingHeader& header) {
    if (!options.seed)
        options.seed = header.seed;
    if (!options.clockMs)
        options.clockMs = header.clockMs;
    // The window always holds a value, its default if nothing else, so a flag has to tell whether
    // the command line chose it. For the seed and the clock the empty optional tells that.
    if (!options.windowGiven && header.window)
        options.window = *header.window;
    return options;
}

std::string recordingLine() {
    return std::string(kDirectivePrefix) + " recording " + std::to_string(kRecordingVersion);
}

std::string seedLine(uint32_t seed) {
    return std::string(kDirectivePrefix) + " seed " + std::to_string(seed);
}

std::string clockLine(int64_t ms) {
    return std::string(kDirectivePrefix) + " clock " + std::to_string(ms);
}

// The sides are rounded to whole numbers because parseWindowSize accepts no fraction: 640 by 1136
// becomes "640x1136".
std::string windowLine(engine::Size window) {
    return std::string(kDirectivePrefix) + " window " + std::to_string(std::lround(window.width)) +
           "x" + std::to_string(std::lround(window.height));
}

// The JSON must be free of line breaks: the reader works line by line and would take the rest for
// a command.
std::string settingsLine(const std::string& settingsJson) {
    return std::string(kDirectivePrefix) + " settings " + settingsJson;
}

// The method name must contain no blanks, since the reader splits at them.
std::string hostAnswerLine(const RecordedHostAnswer& answer) {
    if (!answer.value)
        return std::string(kDirectivePrefix) + " host missing " + answer.method;
    return std::string(kDirectivePrefix) + " host return " + answer.method +
           (*answer.value ? " true" : " false");
}

// An indent of -1 keeps the object on one line, and line breaks inside the body are escaped. Bytes
// that are not valid UTF-8 are replaced, where the default handler would throw.
std::string httpAnswerLine(const RecordedHttpAnswer& answer) {
    const Json json = {{"url", answer.url},
                       {"status", answer.status},
                       {"body", answer.body},
                       {"error", answer.error}};
    return std::string(kDirectivePrefix) + " http " +
           json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace runner
