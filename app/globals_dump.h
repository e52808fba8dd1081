#pragma once
// The process-wide globals of the game, by name, for the scripted runner's `dump globals` and
// `global NAME VALUE`. The values of the ad service appear once it exists.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

// Every global under its name: sizes as [w, h], lists as arrays.
nlohmann::json describeGlobals();

// Sets the global `name` as if the game had written it (the store is not touched). Numbers go to
// numeric globals, true/false to flags; sizes, lists and constants cannot be set. On failure
// returns false and sets `error`.
bool assignGlobal(std::string_view name, const nlohmann::json& value, std::string& error);
