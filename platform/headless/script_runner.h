#pragma once
// Runs a script of runner commands against the game and a front end, printing JSON lines.
#include <iosfwd>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/headless/script_command.h"

namespace engine {
class Engine;
}

namespace runner {

class FrontEnd;

// The game as a script sees it: the pieces that live above the engine.
class ScriptedGame {
public:
    virtual ~ScriptedGame() = default;
    virtual void launch() = 0;
    // Scripted answers of the host; false (with `error`) when the host answers for itself.
    virtual bool setHostReturn(const std::string& method, bool value, std::string& error) = 0;
    virtual bool setHostMissing(const std::string& method, std::string& error) = 0;
    // The host calls the native callback `name`; false (with `error`) for an unknown name.
    virtual bool callNative(const std::string& name, const std::optional<std::string>& argument,
                            std::string& error) = 0;
    virtual nlohmann::json globals() const = 0;
    virtual bool setGlobal(const std::string& name, const std::string& value,
                           std::string& error) = 0;
    // The application goes to the background / returns to the foreground.
    virtual void background() = 0;
    virtual void foreground() = 0;
    // The application's teardown.
    virtual void teardown() = 0;
    // Replaces the running scene with a new `screen` (for example the table with its number);
    // false (with `error`) for a screen that cannot be opened so.
    virtual bool openScreen(const std::string& screen, const std::optional<std::string>& argument,
                            std::string& error) {
        (void)screen;
        (void)argument;
        error = "this game opens no screen by name";
        return false;
    }
};

class ScriptRunner {
public:
    ScriptRunner(engine::Engine& engine, ScriptedGame& game, FrontEnd& frontEnd, std::ostream& out);

    // Runs every line until `quit` or the end, then tears the game down (launching it first
    // unless a line failed before any other command ran). Returns the exit status: 0, or 2
    // after a line that could not be run.
    int run(std::istream& script);

private:
    bool execute(const Command& command, std::string& error);
    void ensureLaunched();
    void passFrames(long frames);
    void touch(TouchPhase phase, engine::Vec2 point);
    bool writeSetting(const SetCommand& set, std::string& error);
    void dump(const std::string& what);
    void printStoreTrouble();
    void print(const nlohmann::json& line);

    engine::Engine& engine_;
    ScriptedGame& game_;
    FrontEnd& frontEnd_;
    std::ostream& out_;
    bool launched_ = false;
    bool quit_ = false;
};

// Frames for S seconds of game time: S × 60 rounded to whole frames.
long framesForSeconds(double seconds);

} // namespace runner
