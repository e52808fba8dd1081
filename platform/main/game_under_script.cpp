/*
 * Turns a script's requests into calls on the application object, the scripted host and the game's
 * global dispatch functions. Launch, background, foreground, teardown and screen opening go
 * through the application object, while canned answers go to the scripted host. Requests that can
 * be refused return a bool and take an error string for the reason.
 */
#include "platform/main/game_under_script.h"

#include "app/globals_dump.h"
#include "app/native_callbacks.h"
#include "platform/host/scripted_host.h"
#include "router/screen_entry.h"

// The settings and client are moved into their members first, because app_ is built from those
// members.
GameUnderScript::GameUnderScript(GameSettings settings, std::unique_ptr<engine::HttpClient> http,
                                 HostBridge& host, platform::ScriptedHost* scriptedHost)
    : settings_(std::move(settings)), http_(std::move(http)), scriptedHost_(scriptedHost),
      app_(std::make_unique<GameApp>(host, *http_, settings_)) {}

// A script that never tore the game down still gets destroy() before the application object is
// freed.
GameUnderScript::~GameUnderScript() {
    teardown();
    app_.reset();
}

void GameUnderScript::launch() {
    app_->launch();
}

bool GameUnderScript::setHostReturn(const std::string& method, bool value, std::string& error) {
    if (!scriptedHost_) {
        error = "this host answers for itself";
        return false;
    }
    scriptedHost_->setReturn(method, value);
    return true;
}

bool GameUnderScript::setHostMissing(const std::string& method, std::string& error) {
    if (!scriptedHost_) {
        error = "this host answers for itself";
        return false;
    }
    scriptedHost_->setMissing(method);
    return true;
}

bool GameUnderScript::callNative(const std::string& name,
                                 const std::optional<std::string>& argument, std::string& error) {
    // A missing argument reaches the callback as an empty string.
    if (dispatchNativeCallback(name, argument.value_or(std::string{}))) {
        if (auto answer = nativeCallbackStringAnswer(name); answer && scriptedHost_)
            scriptedHost_->receiveCallbackAnswer(name, std::move(*answer));
        return true;
    }
    error = "unknown native callback: " + name;
    return false;
}

nlohmann::json GameUnderScript::globals() const {
    return describeGlobals();
}

bool GameUnderScript::setGlobal(const std::string& name, const std::string& value,
                                std::string& error) {
    // A number or true/false as JSON reads it; anything else is a string.
    nlohmann::json parsed = nlohmann::json::parse(value, nullptr, false);
    // So 12 becomes a number and true a boolean, while [1], null and a quoted "12" stay raw text,
    // quotes included. Text that does not parse gives a discarded value, not an exception.
    if (parsed.is_discarded() || !(parsed.is_number() || parsed.is_boolean()))
        parsed = value;
    return assignGlobal(name, parsed, error);
}

void GameUnderScript::background() {
    app_->background();
}

void GameUnderScript::foreground() {
    app_->foreground();
}

void GameUnderScript::teardown() {
    if (tornDown_)
        return;
    // Set before destroy() so that a second call, such as the destructor's, returns at once.
    tornDown_ = true;
    app_->destroy();
}

bool GameUnderScript::openScreen(const std::string& screen,
                                 const std::optional<std::string>& argument, std::string& error) {
    return openScreenByName(app_->screens(), screen, argument.value_or(""), error);
}
