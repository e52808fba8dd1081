/*
 * Calls static methods on the host's main class through one helper, which counts the call as in
 * progress while it runs and logs a method the host lacks.
 */
#include "bridge/host_calls.h"

#include "bridge/game_services.h"
#include "bridge/host_bridge.h"
#include "engine/system/log.h"

namespace {

int hostCallDepth = 0;

HostCallResult callHost(std::string_view method, std::string_view signature) {
    const auto& services = GameServices::current();
    // A count rather than a flag: when one call starts inside another, the inner return takes it
    // from 2 to 1, not to 0.
    ++hostCallDepth;
    const auto result =
        services.host().callStatic(services.settings().hostMainClass, method, signature);
    --hostCallDepth;
    if (!result.found) {
        engine::logInfo("host has no method %.*s, skipped", static_cast<int>(method.size()),
                        method.data());
    }
    return result;
}

} // namespace

bool callHostBoolMethod(std::string_view method) {
    const auto result = callHost(method, kBoolMethodSignature);
    return result.found && result.value;
}

void callHostVoidMethod(std::string_view method) {
    callHost(method, kVoidMethodSignature);
}

bool isInsideHostCall() {
    return hostCallDepth > 0;
}
