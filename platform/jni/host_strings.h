#pragma once
// The two texts the host asks the library for ("initScaleVal": the ad SDK key, "initStartApp":
// the StartApp id), answerable on any thread from the moment the library is loaded, also before
// a game exists: an Android host starts its ad SDKs in onCreate, before it has a surface. They
// come from the built-in settings until the host loads its own (roulette_load_settings) or
// creates a game with them, and from the last settings given after that.
#include <optional>
#include <string>
#include <string_view>

struct GameSettings;

namespace platform::jni {

// Any thread: the answers come from `settings` from now on.
void answerHostStringsFrom(const GameSettings& settings);
// Any thread: the text for "initScaleVal" or "initStartApp"; nullopt for another name.
std::optional<std::string> hostStringAnswer(std::string_view name);

} // namespace platform::jni
