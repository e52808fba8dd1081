/*
 * Answers the game's host calls from tables that a script fills in, in place of a real device.
 * callStatic looks first at the missing names, then at the scripted answers, and logs the call
 * whatever the outcome. Texts the game returns to native callbacks are kept in a separate table,
 * the latest one per callback.
 */
#include "platform/host/scripted_host.h"

#include <optional>

#include "engine/scene/engine.h"
#include "engine/system/activity_log.h"

namespace platform {

HostCallResult ScriptedHost::callStatic(std::string_view /*classPath*/, std::string_view method,
                                        std::string_view signature) {
    const bool returnsBool = signature == kBoolMethodSignature;
    HostCallResult result;
    result.found = !missing_.contains(method);
    if (result.found && returnsBool) {
        const auto answer = returns_.find(method);
        result.value = answer == returns_.end() ? true : answer->second;
    }
    // Stays empty for signatures other than the bool one, so the log can tell "answered false"
    // from "has no answer".
    std::optional<bool> recorded;
    if (returnsBool) {
        recorded = result.value;
    }
    engine::Engine::current().activity().recordHostCall(method, signature, recorded);
    return result;
}

void ScriptedHost::setReturn(std::string_view method, bool value) {
    if (const auto it = missing_.find(method); it != missing_.end()) {
        missing_.erase(it);
    }
    returns_.insert_or_assign(std::string(method), value);
}

void ScriptedHost::setMissing(std::string_view method) {
    // An earlier answer stays in returns_ but is hidden, since callStatic checks missing_ first;
    // setReturn overwrites it when the method comes back.
    missing_.emplace(method);
}

void ScriptedHost::receiveCallbackAnswer(std::string_view callback, std::string text) {
    callbackAnswers_.insert_or_assign(std::string(callback), std::move(text));
}

std::optional<std::string> ScriptedHost::callbackAnswer(std::string_view callback) const {
    const auto answer = callbackAnswers_.find(callback);
    if (answer == callbackAnswers_.end()) {
        return std::nullopt;
    }
    return answer->second;
}

} // namespace platform
