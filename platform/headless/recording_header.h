#pragma once
// The directive lines of a recorded session ("#! ..."). To any runner they are comments; the
// runner that replays a recording reads them before the game is built: the header at the top
// (seed, start clock, window, settings, the host's answers at launch) and, wherever an answer of
// the network reached the game, that answer. Writer and reader share the forms below.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/geometry.h"
#include "platform/headless/launch_options.h"

namespace runner {

inline constexpr const char* kDirectivePrefix = "#!";
inline constexpr int kRecordingVersion = 1;

// A "()Z" answer of the host (`value`), or a method the host lacks (no `value`).
struct RecordedHostAnswer {
    std::string method;
    std::optional<bool> value;
};

// What the network answered to a POST to `url`, as the game received it.
struct RecordedHttpAnswer {
    std::string url;
    int status = 0;
    std::string body;
    std::string error;
};

struct RecordingHeader {
    std::optional<uint32_t> seed;
    std::optional<int64_t> clockMs;
    std::optional<engine::Size> window;
    std::optional<std::string> settingsJson; // a JSON object of game settings
    std::vector<RecordedHostAnswer> hostAnswers;
    std::vector<RecordedHttpAnswer> httpAnswers; // in the order they reached the game
};

struct ReadRecording {
    std::optional<RecordingHeader> header; // empty: the script is no recording
    std::string error;                     // set when a directive is malformed
    int errorLine = 0;
};

// Reads every directive of a script. A script is a recording when its first directive is
// "#! recording 1".
ReadRecording readRecording(std::istream& script);

// The options a replay runs with: the header's seed, clock and window where the command line
// gave none (the command line wins, so that a replay can be varied).
LaunchOptions withRecordingHeader(LaunchOptions options, const RecordingHeader& header);

// The directive lines, as the recorder writes them (without the line end).
std::string recordingLine();
std::string seedLine(uint32_t seed);
std::string clockLine(int64_t ms);
std::string windowLine(engine::Size window);
std::string settingsLine(const std::string& settingsJson);
std::string hostAnswerLine(const RecordedHostAnswer& answer);
std::string httpAnswerLine(const RecordedHttpAnswer& answer);

} // namespace runner
