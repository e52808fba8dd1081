#pragma once
// The game as the script runner drives it, over a GameRun with the scripted host.
#include "platform/headless/script_runner.h"

struct GameRun;

namespace platform {
class ScriptedHost;
}

class ScriptedGameRun final : public runner::ScriptedGame {
public:
    ScriptedGameRun(GameRun& run, platform::ScriptedHost* scriptedHost);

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

private:
    GameRun& run_;
    platform::ScriptedHost* scriptedHost_; // null when a real host answers
    bool tornDown_ = false;
};
