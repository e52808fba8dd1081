#pragma once
// One run of the game above the engine, as a front door builds it and a script drives it: the
// settings, the HTTP client and the application object, over a host the caller keeps alive.
// The engine must exist before and outlive this object.
#include <memory>

#include "app/game_app.h"
#include "bridge/game_settings.h"
#include "engine/system/http_client.h"
#include "platform/headless/script_runner.h"

class HostBridge;
namespace platform {
class ScriptedHost;
} // namespace platform

class GameUnderScript final : public runner::ScriptedGame {
public:
    // `scriptedHost` is `host` when the scripted host answers, null when a real host does.
    GameUnderScript(GameSettings settings, std::unique_ptr<engine::HttpClient> http,
                    HostBridge& host, platform::ScriptedHost* scriptedHost);
    ~GameUnderScript() override;

    GameApp& app() { return *app_; }
    engine::HttpClient& http() { return *http_; }

    void launch() override;
    bool setHostReturn(const std::string& method, bool value, std::string& error) override;
    bool setHostMissing(const std::string& method, std::string& error) override;
    bool callNative(const std::string& name, const std::optional<std::string>& argument,
                    std::string& error) override;
    nlohmann::json globals() const override;
    bool setGlobal(const std::string& name, const std::string& value, std::string& error) override;
    void background() override;
    void foreground() override;
    void teardown() override;
    bool openScreen(const std::string& screen, const std::optional<std::string>& argument,
                    std::string& error) override;

private:
    GameSettings settings_;
    std::unique_ptr<engine::HttpClient> http_;
    platform::ScriptedHost* scriptedHost_;
    std::unique_ptr<GameApp> app_; // declared last: goes first, before the client it calls
    bool tornDown_ = false;
};
