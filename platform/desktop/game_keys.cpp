/*
 * Translates SDL key codes into the game's keys, folding the number row and the keypad, and both
 * Enter keys, into one key each. The codes follow the keyboard layout, so U, C and D are the keys
 * that type those letters, wherever they sit.
 */
#include "platform/desktop/game_keys.h"

namespace desktop {

std::optional<engine::Key> gameKey(SDL_Keycode key) {
    using engine::Key;
    switch (key) {
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_1:
    case SDLK_KP_1:
        return Key::Digit1;
    case SDLK_2:
    case SDLK_KP_2:
        return Key::Digit2;
    case SDLK_3:
    case SDLK_KP_3:
        return Key::Digit3;
    case SDLK_4:
    case SDLK_KP_4:
        return Key::Digit4;
    case SDLK_5:
    case SDLK_KP_5:
        return Key::Digit5;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_u:
        return Key::U;
    case SDLK_c:
        return Key::C;
    case SDLK_d:
        return Key::D;
    // Unlisted keys give no value, so callers must check the result before using it.
    default:
        return std::nullopt;
    }
}

bool isArrow(engine::Key key) {
    using engine::Key;
    return key == Key::Up || key == Key::Down || key == Key::Left || key == Key::Right;
}

} // namespace desktop
