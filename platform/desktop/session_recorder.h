#pragma once
// Writes a session played in the window as a runner script that replays it without a window:
// a header (seed, start clock, window, settings, the store and the host's answers at launch),
// then every touch, key, focus change, host callback, host answer and network answer at
// the frame where the game received it.
//
// While recording, the game's wall clock follows the frames as the headless runner's does; when
// real time has run ahead of the frames by more than kClockSlackMs (a slow frame, a stall), the
// clock catches up and a `clock +MS` line says so. The game thus sees the very clock the replay
// gives it.
//
// Lines are kept until their frame can no longer receive anything that must come before them,
// then written in the order the replay needs: within the gap between two frames, the lines that
// step no frame first, then the one that steps the next frame. A second line that steps a frame
// in the same gap runs one frame late in the replay (a warning is logged). The file is flushed
// after every frame that wrote a line and every kFramesPerWrite frames without one; a process
// ending through exit() (Xlib ends it so when the window is destroyed or the display lost)
// finishes the recording on its way out.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/geometry.h"
#include "engine/scene/input_dispatcher.h"
#include "engine/system/settings_store.h"
#include "platform/headless/recording_header.h"
#include "platform/headless/script_command.h"

namespace desktop {

class SessionRecorder {
public:
    using RealMs = std::function<int64_t()>; // real milliseconds, any origin, never going back

    struct Start {
        uint32_t seed = 0;
        int64_t clockMs = 0;
        engine::Size window{640, 1136};
        std::string settingsJson = "{}";
        std::vector<engine::StoredEntry> store; // the store as the game will find it at launch
    };

    // Creates `file`; nullptr with `error` when it cannot be written.
    static std::unique_ptr<SessionRecorder> open(const std::filesystem::path& file, Start start,
                                                 std::string& error, RealMs realMs = {});
    SessionRecorder(std::unique_ptr<std::ostream> out, Start start, RealMs realMs);
    ~SessionRecorder();
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    // What the game's wall clock has moved since the start, in ms.
    int64_t gameTimeMs() const;

    // The frame loop: a frame begins (before its events), its engine step begins and ends.
    void frameBegins();
    void frameStepBegins();
    void frameStepEnds();

    // The window's input that reached the game (view points).
    void touch(runner::TouchPhase phase, engine::Vec2 point);
    void backKey();            // pressed and released
    void key(engine::Key key); // any key the game hears, pressed and released
    void background();
    void foreground();

    // The host answered a call of the game (`value` counts for "()Z" methods only).
    void hostAnswered(std::string_view method, bool returnsBool, bool found, bool value);
    // The host delivered a native callback. Whether the game ran it at once (between frames) or
    // queued it (it came inside a host call, so the next frame's step runs it first), it ran
    // before the next frame's game logic: that is where its line goes.
    void callbackDelivered(std::string_view name, std::string_view argument);
    // A network answer reached the game.
    void httpAnswered(runner::RecordedHttpAnswer answer);

    // Writes what is left and the frames since the last line. Called by the destructor too.
    void finish();

    static constexpr int64_t kClockSlackMs = 50;
    // Frames without a line are written once this many have passed (and at the end).
    static constexpr long kFramesPerWrite = 60;

private:
    struct Line {
        long boundary; // frames the game has stepped when the line runs
        std::string text;
        bool stepsFrame;
    };

    void add(long boundary, std::string text, bool stepsFrame);
    long stepBoundary() const; // for what the step now running must already see
    void writeHeader();
    void writeLinesUpTo(long boundary);
    void writeLine(const std::string& text);

    std::unique_ptr<std::ostream> out_;
    Start start_;
    RealMs realMs_;
    int64_t realStart_;
    std::vector<std::string> launchAnswers_; // host answers before the first frame
    std::vector<Line> pending_;
    std::map<std::string, bool, std::less<>> answers_; // what the replay's host answers now
    std::set<std::string, std::less<>> missing_;
    long frames_ = 0;  // frames whose step has begun
    long written_ = 0; // frames the written lines step
    int64_t caughtUpMs_ = 0;
    bool inStep_ = false;
    bool headerWritten_ = false;
    bool finished_ = false;
};

// The settings file's JSON object as a recording keeps it: without the secret keys, which a
// replay does not need and a bug report must not carry. "{}" when there is no readable file.
std::string settingsForRecording(const std::filesystem::path& settingsFile);

} // namespace desktop
