#pragma once
// Turns the window's events into the game's input. The mouse (and a touch screen's first
// finger) is touch 0; Escape, Backspace and the Android back key are the back key; the keys of
// gameKey (arrows, 1-5, Enter, Space, Tab, U, C, D) reach the game as themselves, an arrow held
// down as one press at each of the keyboard's repeats; F9 switches
// the desktop host offline and back; F3 shows and hides the frame counter. A touch or back key that
// begins while a desktop panel wants it goes to the panels and never reaches the game; nor does
// another key pressed while a panel is open. Window close
// ends the run; losing and regaining the focus sends the game to the background and back.
#include <functional>
#include <optional>
#include <set>

#include <SDL2/SDL.h>

#include "platform/desktop/letterbox.h"

#include "engine/scene/input_dispatcher.h"

namespace engine {
class View;
} // namespace engine

namespace desktop {

class DesktopPanels;
class SessionRecorder;

class InputRouter {
public:
    struct Hooks {
        std::function<void()> quit;
        std::function<void()> background;
        std::function<void()> foreground;
        std::function<void()> toggleOffline;
        std::function<void()> toggleFrameCounter;
    };
    // Window coordinates (as SDL reports the mouse) to the picture.
    using PictureMapper = std::function<GamePoint(engine::Vec2 windowPoint)>;
    // The window's size in window coordinates (touch events come normalised to it).
    using WindowSize = std::function<PixelSize()>;

    InputRouter(engine::InputDispatcher& input, const engine::View& view, DesktopPanels& panels,
                PictureMapper toPicture, WindowSize windowSize, Hooks hooks);

    void handle(const SDL_Event& event);
    bool inBackground() const { return background_; }
    // Where what reaches the game is also written when the session is recorded (null: nowhere).
    void setRecorder(SessionRecorder* recorder) { recorder_ = recorder; }

    static constexpr int kTouchId = 0;

private:
    enum class Owner { None, Game, Panels };

    void pointerDown(engine::Vec2 windowPoint);
    void pointerMoved(engine::Vec2 windowPoint);
    void pointerUp(engine::Vec2 windowPoint);
    void keyDown(const SDL_KeyboardEvent& key);
    void keyUp(const SDL_KeyboardEvent& key);
    void gameKeyDown(engine::Key key);
    void gameKeyUp(engine::Key key);
    void repeatKey(const SDL_KeyboardEvent& key);
    void windowEvent(const SDL_WindowEvent& event);
    engine::Vec2 fingerPoint(float x, float y) const;
    engine::Vec2 viewPoint(const GamePoint& point) const;

    engine::InputDispatcher& input_;
    const engine::View& view_;
    DesktopPanels& panels_;
    PictureMapper toPicture_;
    WindowSize windowSize_;
    Hooks hooks_;
    Owner touchOwner_ = Owner::None;
    std::optional<SDL_FingerID> finger_;
    Owner backOwner_ = Owner::None;
    std::set<engine::Key> gameKeysDown_; // pressed while the game had them
    bool background_ = false;
    SessionRecorder* recorder_ = nullptr;
};

// Whether a key stands for the phone's back key.
bool isBackKey(SDL_Keycode key);

} // namespace desktop
