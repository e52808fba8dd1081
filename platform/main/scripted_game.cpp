/*
 * Drives the game for a script by forwarding each step to the app, the scripted host, the native
 * callback dispatcher or the global variables. Steps that can be refused return false with a
 * reason in `error`, so the script can report it. Host answers can be set only when a scripted
 * host was passed in; the other steps work without one.
 */
#include "platform/main/scripted_game.h"

#include "app/globals_dump.h"
#include "bridge/native_callbacks.h"
#include "platform/host/scripted_host.h"
#include "platform/main/game_run.h"

ScriptedGameRun::ScriptedGameRun(GameRun& run, platform::ScriptedHost* scriptedHost)
    : run_(run), scriptedHost_(scriptedHost) {}

void ScriptedGameRun::launch() {
    run_.app->launch();
}

bool ScriptedGameRun::setHostReturn(const std::string& method, bool value, std::string& error) {
    if (!scriptedHost_) {
        error = "this host answers for itself";
        return false;
    }
    scriptedHost_->setReturn(method, value);
    return true;
}

bool ScriptedGameRun::setHostMissing(const std::string& method, std::string& error) {
    if (!scriptedHost_) {
        error = "this host answers for itself";
        return false;
    }
    scriptedHost_->setMissing(method);
    return true;
}

bool ScriptedGameRun::callNative(const std::string& name,
                                 const std::optional<std::string>& argument, std::string& error) {
    // A callback given no argument receives an empty string, so it can't tell a missing argument
    // from an empty one.
    if (dispatchNativeCallback(name, argument.value_or(std::string{})))
        return true;
    error = "unknown native callback: " + name;
    return false;
}

nlohmann::json ScriptedGameRun::globals() const {
    return describeGlobals();
}

bool ScriptedGameRun::setGlobal(const std::string& name, const std::string& value,
                                std::string& error) {
    // A number or true/false as JSON reads it; anything else is a string.
    nlohmann::json parsed = nlohmann::json::parse(value, nullptr, false);
    // `12` becomes a number and `true` a boolean. `abc` fails to parse, and `null` or `[1]` parse
    // to other kinds, so their raw text is assigned. Quoted `"12"` keeps its quotes.
    if (parsed.is_discarded() || !(parsed.is_number() || parsed.is_boolean()))
        parsed = value;
    return assignGlobal(name, parsed, error);
}

void ScriptedGameRun::background() {
    run_.app->background();
}

void ScriptedGameRun::foreground() {
    run_.app->foreground();
}

void ScriptedGameRun::teardown() {
    if (tornDown_)
        return;
    // Set before destroy, so a second call, even one made during destruction, does nothing.
    tornDown_ = true;
    run_.app->destroy();
}
