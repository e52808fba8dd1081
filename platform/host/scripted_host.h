#pragma once
// The host of the scripted runner: every method exists and every "()Z" method answers true until
// a script says otherwise. Each call is recorded in the engine's activity log.
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/host_bridge.h"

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

private:
    std::map<std::string, bool, std::less<>> returns_;
    std::set<std::string, std::less<>> missing_;
};

} // namespace platform
