#pragma once
// The JSON shapes of the runner's dumps.
#include <nlohmann/json.hpp>

namespace engine {
class ActivityLog;
class SettingsStore;
} // namespace engine

namespace runner {

// {"KEY": value, ...}: booleans, integers and floats as JSON numbers, strings as strings.
nlohmann::json storeToJson(const engine::SettingsStore& store);
// The `dump host` object of what was recorded since the last clear.
nlohmann::json activityToJson(const engine::ActivityLog& log);
// A float as the shortest decimal that reads back as the same float (0.1f prints as 0.1).
double floatForJson(float value);

} // namespace runner
