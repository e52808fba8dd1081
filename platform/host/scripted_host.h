#pragma once
// The host of the scripted runner: every method exists and every "()Z" method answers true until
// a script says otherwise. Each call is recorded in the engine's activity log.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "bridge/host_bridge.h"

namespace platform {

class ScriptedHost final : public HostBridge {
public:
    HostCallResult callStatic(std::string_view classPath, std::string_view method,
                              std::string_view signature) override;

    // What the "()Z" method `method` answers from now on; the method exists again if it was
    // missing.
    void setReturn(std::string_view method, bool value);
    // The host has no method `method` from now on.
    void setMissing(std::string_view method);

    // The text the game answered when this host called the native callback `callback`; kept
    // here only, never recorded in the activity log.
    void receiveCallbackAnswer(std::string_view callback, std::string text);
    // The latest text the game answered to `callback`, or std::nullopt when none came yet.
    std::optional<std::string> callbackAnswer(std::string_view callback) const;

private:
    std::map<std::string, bool, std::less<>> returns_;
    std::set<std::string, std::less<>> missing_;
    std::map<std::string, std::string, std::less<>> callbackAnswers_;
};

} // namespace platform
