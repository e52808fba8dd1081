/*
 * Plays a script against the game: each line is parsed, executed and, where it has something to
 * report, answered with one line of JSON. The game is launched lazily, before the first command
 * that is not a `set`, so settings can be in the store by then. Input goes straight to the
 * engine's dispatcher, while time, the clock, HTTP and screenshots go through the front end. An
 * error string passed by reference decides whether the script goes on; the first error ends it.
 */
#include "platform/headless/script_runner.h"

#include <cmath>
#include <cstdlib>
#include <istream>
#include <ostream>

#include "engine/scene/engine.h"
#include "engine/scene/input_dispatcher.h"
#include "engine/system/activity_log.h"
#include "engine/system/log.h"
#include "engine/system/settings_store.h"
#include "platform/headless/dump_json.h"
#include "platform/headless/scene_dump.h"
#include "platform/headless/session.h"

namespace runner {
namespace {

// Scripted touches share this one id, so a script drives a single finger.
constexpr int kTouchId = 0;
constexpr double kHttpWaitSeconds = 15.0;

// Gathers the call operators of several lambdas in one object for std::visit. A Command
// alternative that no lambda accepts is a compile error, so a new command needs its lambda in
// execute.
template <class... Fs> struct Overloaded : Fs... { using Fs::operator()...; };
template <class... Fs> Overloaded(Fs...) -> Overloaded<Fs...>;

bool isSetLine(const Command& command) {
    return std::holds_alternative<SetCommand>(command);
}

} // namespace

// Halves round away from zero, and very short waits vanish: 0.01 s is 0.6 and gives one frame,
// 0.008 s is 0.48 and gives none.
long framesForSeconds(double seconds) {
    return std::lround(seconds * 60.0);
}

// Only references are stored, so all four objects must outlive the runner.
ScriptRunner::ScriptRunner(engine::Engine& engine, ScriptedGame& game, FrontEnd& frontEnd,
                           std::ostream& out)
    : engine_(engine), game_(game), frontEnd_(frontEnd), out_(out) {}

int ScriptRunner::run(std::istream& script) {
    std::string line;
    int lineNumber = 0;
    int status = 0;
    while (!quit_ && std::getline(script, line)) {
        // Blank and comment lines count too, so the reported number matches the script file.
        ++lineNumber;
        ParsedLine parsed = parseScriptLine(line);
        std::string error = parsed.error;
        if (parsed.command) {
            // A `set` line does not launch the game, so settings at the head of a script are
            // written before launch() runs.
            if (!isSetLine(*parsed.command))
                ensureLaunched();
            // The returned bool is not looked at; a command fails the script by filling `error`.
            execute(*parsed.command, error);
        }
        if (!error.empty()) {
            print({{"error", error}, {"line", lineNumber}});
            status = 2;
            break;
        }
    }
    // A script that fails before any other command ran leaves the data folder as it found it,
    // so that the corrected script still gets a first launch there.
    if (status == 0)
        ensureLaunched();
    // Runs even when the game was never launched, as after a bad first line, so teardown() has to
    // cope with that.
    game_.teardown();
    return status;
}

void ScriptRunner::ensureLaunched() {
    if (launched_)
        return;
    launched_ = true;
    game_.launch();
}

void ScriptRunner::passFrames(long frames) {
    frontEnd_.passFrames(frames);
}

// Only delivers the event. No frame passes here; callers decide when the game gets to react.
void ScriptRunner::touch(TouchPhase phase, engine::Vec2 point) {
    auto& input = engine_.input();
    switch (phase) {
    case TouchPhase::Down:
        input.touchBegan(kTouchId, point);
        break;
    case TouchPhase::Move:
        input.touchMoved(kTouchId, point);
        break;
    case TouchPhase::Up:
        input.touchEnded(kTouchId, point);
        break;
    case TouchPhase::Cancel:
        input.touchCancelled(kTouchId, point);
        break;
    }
}

// The value is checked in full before the store is touched, so a refused line changes nothing. The
// last branch is float, as the parser lets only four types through.
bool ScriptRunner::writeSetting(const SetCommand& set, std::string& error) {
    auto& store = engine_.store();
    char* end = nullptr;
    if (set.type == "string") {
        store.setString(set.key, set.value);
    } else if (set.type == "bool") {
        if (set.value != "true" && set.value != "false") {
            error = "a bool is true or false";
            return false;
        }
        store.setBool(set.key, set.value == "true");
    } else if (set.type == "int") {
        // std::strtoll sets errno on overflow but never clears it, so an old ERANGE would make a
        // good number fail.
        errno = 0;
        const long long value = std::strtoll(set.value.c_str(), &end, 10);
        if (end == set.value.c_str() || *end != '\0' || errno == ERANGE) {
            error = "an int is a whole number within 64 bits";
            return false;
        }
        store.setInt64(set.key, static_cast<int64_t>(value));
    } else {
        const float value = std::strtof(set.value.c_str(), &end);
        // The first test catches text with no number, the second trailing characters.
        // std::isfinite refuses `inf`, `nan` and values such as `1e99` that overflow a float.
        if (end == set.value.c_str() || *end != '\0' || !std::isfinite(value)) {
            error = "a float is a finite number";
            return false;
        }
        store.setFloat(set.key, value);
    }
    store.flush();
    return true;
}

// A store that cannot save or was restored from damage says so on a line of its own after the
// store's (a sound store adds nothing).
void ScriptRunner::printStoreTrouble() {
    const engine::SettingsStore::State state = engine_.store().state();
    if (state.saving && state.restoredFrom.empty()) {
        return;
    }
    print({{"storeState",
            {{"saving", state.saving},
             {"trouble", state.trouble},
             {"restoredFrom", state.restoredFrom}}}});
}

void ScriptRunner::dump(const std::string& what) {
    if (what == "store") {
        print({{"store", storeToJson(engine_.store())}});
        printStoreTrouble();
    } else if (what == "globals") {
        print({{"globals", game_.globals()}});
    } else if (what == "scene") {
        print({{"scene", describeRunningScene(engine_)}});
    } else if (what == "screen") {
        print({{"screen", describeRunningScreen(engine_)}});
    } else {
        print({{"host", activityToJson(engine_.activity())}});
        // Clearing after printing makes each `dump host` show only what was recorded since the
        // previous one.
        engine_.activity().clear();
    }
}

// Each lambda must return bool. Commands that cannot fail use the comma operator to do their work
// and yield true.
bool ScriptRunner::execute(const Command& command, std::string& error) {
    return std::visit(
        Overloaded{
            [&](const WaitCommand& c) { return passFrames(framesForSeconds(c.seconds)), true; },
            [&](const FramesCommand& c) { return passFrames(c.frames), true; },
            [&](const TouchCommand& c) { return touch(c.phase, c.point), true; },
            [&](const TapCommand& c) {
                // The frame between down and up lets the game run once with the finger held. A tap
                // takes two frames.
                touch(TouchPhase::Down, c.point);
                passFrames(1);
                touch(TouchPhase::Up, c.point);
                passFrames(1);
                return true;
            },
            [&](const DragCommand& c) {
                touch(TouchPhase::Down, c.from);
                // Starts at 1 because the touch is already down at `from`. With 4 moves from x 0
                // to x 100 the points are 25, 50, 75 and 100, one frame each; the release adds a
                // fifth frame.
                for (int i = 1; i <= c.moves; ++i) {
                    const float t = static_cast<float>(i) / static_cast<float>(c.moves);
                    touch(TouchPhase::Move, c.from + (c.to - c.from) * t);
                    passFrames(1);
                }
                touch(TouchPhase::Up, c.to);
                passFrames(1);
                return true;
            },
            [&](const KeyCommand& c) {
                // Press and release both arrive before the single frame passes.
                engine_.input().keyPressed(c.key);
                engine_.input().keyReleased(c.key);
                passFrames(1);
                return true;
            },
            [&](const ClockCommand& c) { return frontEnd_.moveClock(c.absolute, c.ms, error); },
            [&](const BackgroundCommand&) { return game_.background(), true; },
            [&](const ForegroundCommand&) { return game_.foreground(), true; },
            [&](const HostReturnCommand& c) {
                return game_.setHostReturn(c.method, c.value, error);
            },
            [&](const HostMissingCommand& c) { return game_.setHostMissing(c.method, error); },
            [&](const HostCallCommand& c) {
                // A refused call returns at once, without letting a frame pass.
                if (!game_.callNative(c.name, c.argument, error))
                    return false;
                passFrames(1);
                return true;
            },
            [&](const HttpWaitCommand&) { return frontEnd_.settleHttp(kHttpWaitSeconds), true; },
            [&](const SetCommand& c) { return writeSetting(c, error); },
            [&](const GlobalCommand& c) { return game_.setGlobal(c.name, c.value, error); },
            [&](const DumpCommand& c) { return dump(c.what), true; },
            [&](const ScreenshotCommand& c) { return frontEnd_.screenshot(c.file, error); },
            [&](const EchoCommand& c) {
                return print({{"echo", c.text}}), true;
            },
            [&](const QuitCommand&) { return quit_ = true, true; },
            [&](const ResizeCommand& c) { return frontEnd_.resize(c.pixels, error); },
            [&](const OpenCommand& c) {
                if (!game_.openScreen(c.screen, c.argument, error))
                    return false;
                // Gives the newly opened screen one frame before the next line runs.
                passFrames(1);
                return true;
            },
        },
        command);
}

void ScriptRunner::print(const nlohmann::json& line) {
    // Indent -1 keeps the JSON on one line. The replace handler swaps invalid UTF-8, which an
    // `echo` may carry, for a replacement character; the default handler would throw.
    out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Flushed per line, so a program reading the output sees each answer before the next command
    // runs.
    out_.flush();
}

} // namespace runner
