#pragma once
// One line of a runner script, parsed. Parsing is pure: it knows the commands' shapes, not the
// game.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/scene/geometry.h"
#include "engine/scene/input_dispatcher.h"

namespace runner {

enum class TouchPhase { Down, Move, Up, Cancel };

// The most frames one `wait` or `frames` line steps: a year of game time at 60 frames a second.
inline constexpr long long kMaxScriptFrames = 365LL * 24 * 3600 * 60;

struct WaitCommand {
    double seconds;
};
struct FramesCommand {
    long frames;
};
struct TouchCommand {
    TouchPhase phase;
    engine::Vec2 point;
};
struct TapCommand {
    engine::Vec2 point;
};
struct DragCommand {
    engine::Vec2 from;
    engine::Vec2 to;
    int moves;
};
// `key NAME`: the key is pressed and released (`key back` is the phone's back key).
struct KeyCommand {
    engine::Key key = engine::Key::Back;
};
struct ClockCommand {
    bool absolute;
    long long ms;
};
struct BackgroundCommand {};
struct ForegroundCommand {};
struct HostReturnCommand {
    std::string method;
    bool value;
};
struct HostMissingCommand {
    std::string method;
};
struct HostCallCommand {
    std::string name;
    std::optional<std::string> argument;
};
struct HttpWaitCommand {};
struct SetCommand {
    std::string key;
    std::string type;
    std::string value;
};
struct GlobalCommand {
    std::string name;
    std::string value;
};
struct DumpCommand {
    std::string what;
}; // store, globals, scene, screen, host
struct ScreenshotCommand {
    std::string file;
};
struct EchoCommand {
    std::string text;
};
struct QuitCommand {};
// `resize WxH`: the surface's new size in pixels.
struct ResizeCommand {
    engine::Size pixels;
};
struct OpenCommand {
    std::string screen;
    std::optional<std::string> argument;
};

using Command =
    std::variant<WaitCommand, FramesCommand, TouchCommand, TapCommand, DragCommand, KeyCommand,
                 ClockCommand, BackgroundCommand, ForegroundCommand, HostReturnCommand,
                 HostMissingCommand, HostCallCommand, HttpWaitCommand, SetCommand, GlobalCommand,
                 DumpCommand, ScreenshotCommand, EchoCommand, QuitCommand, OpenCommand,
                 ResizeCommand>;

struct ParsedLine {
    std::optional<Command> command; // empty for blank lines and comments
    std::string error;              // non-empty when the line cannot be run
};

ParsedLine parseScriptLine(std::string_view line);

} // namespace runner
