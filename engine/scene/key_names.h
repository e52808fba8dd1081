#pragma once
// The names keys go by in scripts and recordings: "back", "up", "down", "left", "right", "1" to
// "5", "enter", "space", "tab", "u", "c" and "d"; "escape" is another name of the back key.
#include <optional>
#include <span>
#include <string_view>

#include "engine/scene/input_dispatcher.h"

namespace engine {

// The key's name as a recording writes it.
std::string_view keyName(Key key);
// The key with that name (lower case), none for a name no key has.
std::optional<Key> keyNamed(std::string_view name);
// Every name keyNamed takes, in a fixed order.
std::span<const std::string_view> keyNames();

} // namespace engine
