#pragma once
// The game's globals by name, for the scripted runner's `dump globals` and `global NAME VALUE`:
// the process values and the session's (the loading target; the ad service's values once it
// exists).
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

class GameSession;

// Every global under its name: sizes as [w, h], lists as arrays.
nlohmann::json describeGlobals(GameSession& session);
// The same for the running game's session.
nlohmann::json describeGlobals();

// Sets the global `name` as if the game had written it (the store is not touched). Numbers go to
// numeric globals, true/false to flags; sizes, lists and constants cannot be set. On failure
// returns false and sets `error`.
bool assignGlobal(GameSession& session, std::string_view name, const nlohmann::json& value,
                  std::string& error);
// The same in the running game's session.
bool assignGlobal(std::string_view name, const nlohmann::json& value, std::string& error);
