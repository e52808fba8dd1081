/*
 * Sorts SDL events into touches, keys and window changes and passes each to the game, the desktop
 * panels or a host hook. Whoever takes a press is remembered until its release, so a press and its
 * release go to the same side even if a panel opens or closes between them. Mouse and finger share
 * one path through pointerDown, pointerMoved and pointerUp, which allows one touch at a time. What
 * reaches the game is also given to the recorder when one is set.
 */
#include "platform/desktop/input_router.h"

#include "engine/scene/input_dispatcher.h"
#include "engine/scene/view.h"
#include "platform/desktop/desktop_panels.h"
#include "platform/desktop/game_keys.h"
#include "platform/desktop/session_recorder.h"

namespace desktop {
namespace {

// Hooks are optional: calling an empty std::function would throw.
void call(const std::function<void()>& hook) {
    if (hook) {
        hook();
    }
}

} // namespace

bool isBackKey(SDL_Keycode key) {
    return key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK;
}

InputRouter::InputRouter(engine::InputDispatcher& input, const engine::View& view,
                         DesktopPanels& panels, PictureMapper toPicture, WindowSize windowSize,
                         Hooks hooks)
    : input_(input), view_(view), panels_(panels), toPicture_(std::move(toPicture)),
      windowSize_(std::move(windowSize)), hooks_(std::move(hooks)) {}

engine::Vec2 InputRouter::viewPoint(const GamePoint& point) const {
    return view_.windowToView(point.pixel);
}

// SDL gives finger positions as fractions of the window, so 0.5 in a window 800 wide becomes 400.
// The size is asked at each event, which keeps this right after a resize.
engine::Vec2 InputRouter::fingerPoint(float x, float y) const {
    const PixelSize size = windowSize_();
    return {x * static_cast<float>(size.width), y * static_cast<float>(size.height)};
}

void InputRouter::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        call(hooks_.quit);
        break;
    case SDL_WINDOWEVENT:
        windowEvent(event.window);
        break;
    case SDL_MOUSEBUTTONDOWN:
        // SDL also reports touches as mouse events under this id; taking them would handle one
        // touch twice.
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
            pointerDown({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
        }
        break;
    case SDL_MOUSEMOTION:
        // While a finger is down the mouse may not move or end its touch.
        if (event.motion.which != SDL_TOUCH_MOUSEID && !finger_) {
            pointerMoved({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
            !finger_) {
            pointerUp({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
        }
        break;
    case SDL_FINGERDOWN:
        // A finger is followed if no other finger and no mouse press is active. It is remembered
        // even when it lands on a bar, so further fingers are ignored until it lifts.
        if (!finger_ && touchOwner_ == Owner::None) {
            finger_ = event.tfinger.fingerId;
            pointerDown(fingerPoint(event.tfinger.x, event.tfinger.y));
        }
        break;
    case SDL_FINGERMOTION:
        if (finger_ == event.tfinger.fingerId) {
            pointerMoved(fingerPoint(event.tfinger.x, event.tfinger.y));
        }
        break;
    case SDL_FINGERUP:
        if (finger_ == event.tfinger.fingerId) {
            pointerUp(fingerPoint(event.tfinger.x, event.tfinger.y));
            finger_.reset();
        }
        break;
    case SDL_KEYDOWN:
        keyDown(event.key);
        break;
    case SDL_KEYUP:
        keyUp(event.key);
        break;
    default:
        break;
    }
}

void InputRouter::windowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
        call(hooks_.quit);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The flag pairs the calls: a second loss of focus without a gain between them is not
        // reported again.
        if (!background_) {
            background_ = true;
            if (recorder_ != nullptr) {
                recorder_->background();
            }
            call(hooks_.background);
        }
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        if (background_) {
            background_ = false;
            if (recorder_ != nullptr) {
                recorder_->foreground();
            }
            call(hooks_.foreground);
        }
        break;
    default:
        break;
    }
}

// A touch that begins on a letterbox bar is no touch of the game.
void InputRouter::pointerDown(engine::Vec2 windowPoint) {
    // A press that comes while another is held is dropped, and the first keeps its owner.
    if (touchOwner_ != Owner::None) {
        return;
    }
    const GamePoint point = toPicture_(windowPoint);
    if (!point.inside) {
        return;
    }
    // The panels get nothing yet: their tap is sent on release.
    if (panels_.takesTouchAt(point.pixel)) {
        touchOwner_ = Owner::Panels;
        return;
    }
    touchOwner_ = Owner::Game;
    const engine::Vec2 at = viewPoint(point);
    if (recorder_ != nullptr) {
        recorder_->touch(runner::TouchPhase::Down, at);
    }
    input_.touchBegan(kTouchId, at);
}

void InputRouter::pointerMoved(engine::Vec2 windowPoint) {
    if (touchOwner_ == Owner::Game) {
        // `inside` is not checked, so a drag that began on the picture goes on when it crosses a
        // bar.
        const engine::Vec2 at = viewPoint(toPicture_(windowPoint));
        if (recorder_ != nullptr) {
            recorder_->touch(runner::TouchPhase::Move, at);
        }
        input_.touchMoved(kTouchId, at);
    }
}

void InputRouter::pointerUp(engine::Vec2 windowPoint) {
    const GamePoint point = toPicture_(windowPoint);
    // The game is told of the end wherever the touch lifts, or it would go on believing the touch
    // is down. A panel's tap counts only if it is released on the picture.
    if (touchOwner_ == Owner::Game) {
        const engine::Vec2 at = viewPoint(point);
        if (recorder_ != nullptr) {
            recorder_->touch(runner::TouchPhase::Up, at);
        }
        input_.touchEnded(kTouchId, at);
    } else if (touchOwner_ == Owner::Panels && point.inside) {
        panels_.tap(point.pixel);
    }
    touchOwner_ = Owner::None;
}

void InputRouter::keyDown(const SDL_KeyboardEvent& key) {
    if (key.repeat != 0) {
        repeatKey(key);
        return;
    }
    if (key.keysym.sym == SDLK_F9) {
        call(hooks_.toggleOffline);
        return;
    }
    if (key.keysym.sym == SDLK_F3) {
        call(hooks_.toggleFrameCounter);
        return;
    }
    if (const auto game = gameKey(key.keysym.sym)) {
        gameKeyDown(*game);
        return;
    }
    // A second back key pressed while one is held is ignored, so the game does not get two presses
    // in a row.
    if (!isBackKey(key.keysym.sym) || backOwner_ != Owner::None) {
        return;
    }
    // If a panel takes the key, the owner is noted so that the release is kept from the game as
    // well.
    if (panels_.back()) {
        backOwner_ = Owner::Panels;
        return;
    }
    backOwner_ = Owner::Game;
    input_.backKeyPressed();
}

void InputRouter::keyUp(const SDL_KeyboardEvent& key) {
    if (const auto game = gameKey(key.keysym.sym)) {
        gameKeyUp(*game);
        return;
    }
    if (!isBackKey(key.keysym.sym)) {
        return;
    }
    if (backOwner_ == Owner::Game) {
        input_.backKeyReleased();
        // Recorded on release, so a press and its release make one entry.
        if (recorder_ != nullptr) {
            recorder_->backKey();
        }
    }
    backOwner_ = Owner::None;
}

// Two keyboard keys that stand for one game key (Enter and the keypad's) count as one.
void InputRouter::gameKeyDown(engine::Key key) {
    // A key refused here is not put in the set, so its release is ignored by gameKeyUp too, even
    // if the panel has closed by then.
    if (panels_.hasModal() || gameKeysDown_.contains(key)) {
        return;
    }
    gameKeysDown_.insert(key);
    input_.keyPressed(key);
}

// An arrow held down walks on, a press at each of the keyboard's repeats; no other key repeats.
void InputRouter::repeatKey(const SDL_KeyboardEvent& key) {
    const auto game = gameKey(key.keysym.sym);
    if (game && isArrow(*game) && gameKeysDown_.contains(*game)) {
        // The release must come first, since gameKeyDown ignores a key still in the set. If a
        // panel has opened meanwhile, the key is released and not pressed again, and later repeats
        // do nothing.
        gameKeyUp(*game);
        gameKeyDown(*game);
    }
}

void InputRouter::gameKeyUp(engine::Key key) {
    // Nothing to release: the press went to a panel, or another keyboard key for the same game key
    // was let go first.
    if (gameKeysDown_.erase(key) == 0) {
        return;
    }
    input_.keyReleased(key);
    if (recorder_ != nullptr) {
        recorder_->key(key);
    }
}

} // namespace desktop
