#pragma once
// Which keys of the keyboard the game hears, and as what: the arrows, 1-5 (the number row and
// the keypad), Enter (both), Space, Tab, U, C and D. The back key has its own keys (isBackKey).
#include <optional>

#include <SDL2/SDL.h>

#include "engine/scene/input_dispatcher.h"

namespace desktop {

// The game's key for a keyboard key other than the back key; none for a key the game ignores.
std::optional<engine::Key> gameKey(SDL_Keycode key);
// The arrows: the keys that repeat while held.
bool isArrow(engine::Key key);

} // namespace desktop
