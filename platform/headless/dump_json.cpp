/*
 * Turns the settings store and the activity log into the JSON objects of the runner's dumps. Each
 * builder walks its source once, copies what it finds into a fresh JSON value and keeps nothing
 * between calls. Float settings and the two volumes pass through floatForJson on the way.
 */
#include "platform/headless/dump_json.h"

#include <charconv>
#include <cstdlib>
#include <string>
#include <variant>

#include "engine/system/activity_log.h"
#include "engine/system/settings_store.h"

namespace runner {

// Plain widening would turn 0.1f into 0.10000000149011612. Writing the shortest text and reading
// it back as a double gives 0.1 instead.
double floatForJson(float value) {
    char text[64];
    // std::to_chars writes no terminator, so one byte is held back for the '\0' that std::strtod
    // needs.
    auto [end, ec] = std::to_chars(text, text + sizeof text - 1, value);
    if (ec != std::errc{})
        return value;
    *end = '\0';
    return std::strtod(text, nullptr);
}

nlohmann::json storeToJson(const engine::SettingsStore& store) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& entry : store.entries()) {
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                // The visitor is instantiated for each alternative of the variant; the float one
                // is split off at compile time, the others go in as they are.
                if constexpr (std::is_same_v<T, float>)
                    out[entry.key] = floatForJson(value);
                else
                    out[entry.key] = value;
            },
            entry.value);
    }
    return out;
}

nlohmann::json activityToJson(const engine::ActivityLog& log) {
    // Every list starts as an explicit array, so an empty one dumps as [] and not as null.
    nlohmann::json calls = nlohmann::json::array();
    for (const auto& call : log.hostCalls()) {
        nlohmann::json entry{{"method", call.method}, {"signature", call.signature}};
        // A call with no recorded result gets no "result" key at all.
        if (call.result)
            entry["result"] = *call.result;
        entry["count"] = call.count;
        calls.push_back(std::move(entry));
    }
    nlohmann::json alerts = nlohmann::json::array();
    for (const auto& alert : log.alerts())
        alerts.push_back({{"title", alert.title}, {"message", alert.message}});
    nlohmann::json http = nlohmann::json::array();
    for (const auto& request : log.httpRequests())
        http.push_back({{"method", request.method},
                        {"url", request.url},
                        {"body", request.body},
                        {"status", request.status}});
    nlohmann::json effects = nlohmann::json::array();
    for (const auto& file : log.effects())
        effects.push_back({{"file", file}});
    nlohmann::json music = nlohmann::json::array();
    for (const auto& track : log.music())
        music.push_back({{"file", track.file}, {"loop", track.loop}});
    return {{"calls", std::move(calls)},
            {"callbacks", log.callbacks()},
            {"alerts", std::move(alerts)},
            {"urls", log.urls()},
            {"http", std::move(http)},
            {"effects", std::move(effects)},
            {"music", std::move(music)},
            {"volumes",
             {{"music", floatForJson(log.musicVolume())},
              {"effects", floatForJson(log.effectsVolume())}}},
            {"missing", log.missingAssets()}};
}

} // namespace runner
