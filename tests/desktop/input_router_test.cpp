/*
 * Feeds hand-made SDL events to the input router and checks where they end up: in the game's
 * scene, in an open panel or in the application's hooks. The fixture runs a scene whose listeners
 * append to seen_, while the hooks append to hooks_. The helper methods fill an event and pass it
 * straight to the router, so no real window or event queue takes part. Both records keep the order
 * of arrival, and the tests compare them whole, so an extra event fails a test just like a missing
 * one.
 */
#include "platform/desktop/input_router.h"

#include <gtest/gtest.h>

#include "desktop_test_support.h"
#include "engine/scene/director.h"
#include "engine/scene/input_dispatcher.h"
#include "engine/scene/key_names.h"
#include "engine/scene/scene.h"
#include "platform/desktop/desktop_panels.h"
#include "platform/desktop/dialog_overlay.h"

namespace desktop {
namespace {

// One touch or key event as the game's scene received it. Key events leave the position at its
// default, so only their text tells them apart.
struct Seen {
    std::string what;
    engine::Vec2 at;
    bool operator==(const Seen&) const = default;
};
// Lets a failed comparison print the events in readable form.
std::ostream& operator<<(std::ostream& out, const Seen& s) {
    return out << s.what << "(" << s.at.x << "," << s.at.y << ")";
}

// The game sees a 640 × 1136 view in a window the player made 500 × 568: the picture is shown
// at half size between bars of 90 pixels.
class InputRouterTest : public testing::Test {
protected:
    InputRouterTest()
        : engine_(desktop_test::makeEngine(assets_.path())), panels_({640, 1136}),
          router_(
              engine_->input(), engine_->view(), panels_,
              [this](engine::Vec2 p) {
                  // The letterbox is computed anew for every point from the current window_, so a
                  // test can resize the window just by assigning to it.
                  return windowToGamePixel(letterboxRect(window_, {640, 1136}), {640, 1136}, p);
              },
              [this] { return window_; },
              InputRouter::Hooks{[this] { hooks_.push_back("quit"); },
                                 [this] { hooks_.push_back("background"); },
                                 [this] { hooks_.push_back("foreground"); },
                                 [this] { hooks_.push_back("offline"); },
                                 [this] { hooks_.push_back("frame counter"); }}) {
        auto scene = std::make_unique<engine::Scene>();
        auto touches = std::make_unique<engine::TouchListener>();
        // Builds a listener that adds one entry per touch under the given name. It keeps only the
        // pointer, which is fine for the string literals passed below.
        auto record = [this](const char* what) {
            return [this, what](const std::vector<engine::Touch>& touches) {
                for (const auto& touch : touches)
                    seen_.push_back({what, touch.location});
            };
        };
        touches->onBegan = record("began");
        touches->onMoved = record("moved");
        touches->onEnded = record("ended");
        engine_->input().addTouchListener(*scene, std::move(touches));
        auto keys = std::make_unique<engine::KeyListener>();
        keys->onPressed = [this](engine::Key key) {
            seen_.push_back({std::string(engine::keyName(key)) + " pressed", {}});
        };
        keys->onReleased = [this](engine::Key key) {
            seen_.push_back({std::string(engine::keyName(key)) + " released", {}});
        };
        engine_->input().addKeyListener(*scene, std::move(keys));
        engine_->director().runWithScene(std::move(scene));
    }

    void mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        // Motion and button data share storage in SDL_Event, so only the member that belongs to
        // the type may be filled. The value of which tells a real mouse from the mouse events SDL
        // makes out of touches.
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
            event.motion.which = which;
        } else {
            event.button.x = x;
            event.button.y = y;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.which = which;
        }
        router_.handle(event);
    }
    // The event starts zeroed, so its repeat field is 0 and it counts as a fresh press, unlike the
    // one from repeat().
    void key(Uint32 type, SDL_Keycode code) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = code;
        router_.handle(event);
    }
    // The keyboard's repeat of a key held down.
    void repeat(SDL_Keycode code) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = code;
        event.key.repeat = 1;
        router_.handle(event);
    }
    void window(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        router_.handle(event);
    }

    // Members are built in this order, whatever the constructor's list says: the engine needs the
    // asset folder, and the router needs the engine and the panels. Destruction runs backwards, so
    // the router goes before what it refers to.
    TempDir assets_;
    std::unique_ptr<engine::Engine> engine_;
    PixelSize window_{500, 568};
    DesktopPanels panels_;
    InputRouter router_;
    std::vector<Seen> seen_;
    std::vector<std::string> hooks_;
};

TEST_F(InputRouterTest, MouseDragIsTouchZeroAtViewPoints) {
    // Window point (250, 284) is (160, 284) in the half-size picture and so game pixel (320, 568).
    // View points count y from the bottom: 1136 - 568 = 568.
    mouse(SDL_MOUSEBUTTONDOWN, 90 + 160, 284); // the picture's centre
    // Ten window pixels into the picture are 20 game pixels on both axes, and 1136 - 20 gives
    // 1116.
    mouse(SDL_MOUSEMOTION, 90 + 10, 10);
    mouse(SDL_MOUSEMOTION, 40, 10); // over the bar: held to the picture's edge
    // The picture's bottom right corner: game pixel (640, 1136), which is view point (640, 0).
    mouse(SDL_MOUSEBUTTONUP, 90 + 320, 568);
    EXPECT_EQ(seen_, (std::vector<Seen>{{"began", {320, 568}},
                                        {"moved", {20, 1116}},
                                        {"moved", {0, 1116}},
                                        {"ended", {640, 0}}}));
}

TEST_F(InputRouterTest, ResizedWindowKeepsThePointsOnTheGame) {
    window_ = {320, 1136}; // the picture is now 320 × 568 with bars above and below
    // The bar above is (1136 - 568) / 2 = 284 high, so this is again the picture's centre. A
    // letterbox remembered from the old window would give another point.
    mouse(SDL_MOUSEBUTTONDOWN, 160, 284 + 284);
    mouse(SDL_MOUSEBUTTONUP, 160, 284 + 284);
    EXPECT_EQ(seen_, (std::vector<Seen>{{"began", {320, 568}}, {"ended", {320, 568}}}));
}

TEST_F(InputRouterTest, PressOnABarOrMovingWithoutPressingIsNoTouch) {
    mouse(SDL_MOUSEMOTION, 200, 200);
    // With x = 20 the press lies on the 90 pixel bar. It starts no touch, so the move and the
    // release that follow on the picture must stay silent too.
    mouse(SDL_MOUSEBUTTONDOWN, 20, 200);
    mouse(SDL_MOUSEMOTION, 200, 200);
    mouse(SDL_MOUSEBUTTONUP, 200, 200);
    EXPECT_TRUE(seen_.empty());
}

TEST_F(InputRouterTest, FingerIsTouchZeroAndItsMouseEchoIsIgnored) {
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 7;
    // SDL gives finger positions as fractions of the window: half of 500 × 568 is (250, 284), the
    // picture's centre.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.5f;
    router_.handle(finger);
    // SDL can report a finger a second time as a mouse with this id. Passing that on would begin
    // the same touch twice.
    mouse(SDL_MOUSEBUTTONDOWN, 250, 284, SDL_TOUCH_MOUSEID);
    SDL_Event second = finger; // a second finger is not another touch
    second.tfinger.fingerId = 8;
    router_.handle(second);
    // Only the finger that began the touch is lifted; the second one has left no trace in the
    // record.
    finger.type = SDL_FINGERUP;
    router_.handle(finger);
    EXPECT_EQ(seen_, (std::vector<Seen>{{"began", {320, 568}}, {"ended", {320, 568}}}));
}

TEST_F(InputRouterTest, BackKeysReachTheGame) {
    // Three different keys arrive under the one name "back".
    for (const SDL_Keycode code : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK}) {
        seen_.clear();
        key(SDL_KEYDOWN, code);
        key(SDL_KEYUP, code);
        EXPECT_EQ(seen_, (std::vector<Seen>{{"back pressed", {}}, {"back released", {}}}));
    }
    seen_.clear();
    // A key with no meaning for the game must not reach it under any name.
    key(SDL_KEYDOWN, SDLK_a);
    key(SDL_KEYUP, SDLK_a);
    EXPECT_TRUE(seen_.empty());
}

TEST_F(InputRouterTest, TheGamesKeysReachItAsThemselves) {
    // Keypad keys share the name of their main key, so SDLK_KP_3 arrives as "3" and SDLK_KP_ENTER
    // as "enter".
    const std::pair<SDL_Keycode, const char*> cases[] = {
        {SDLK_UP, "up"},       {SDLK_DOWN, "down"},    {SDLK_LEFT, "left"},
        {SDLK_RIGHT, "right"}, {SDLK_1, "1"},          {SDLK_KP_3, "3"},
        {SDLK_5, "5"},         {SDLK_RETURN, "enter"}, {SDLK_KP_ENTER, "enter"},
        {SDLK_SPACE, "space"}, {SDLK_TAB, "tab"},      {SDLK_u, "u"},
        {SDLK_c, "c"},         {SDLK_d, "d"}};
    for (const auto& [code, name] : cases) {
        seen_.clear();
        key(SDL_KEYDOWN, code);
        key(SDL_KEYUP, code);
        EXPECT_EQ(seen_, (std::vector<Seen>{{std::string(name) + " pressed", {}},
                                            {std::string(name) + " released", {}}}))
            << name;
    }
    seen_.clear();
    // Neighbours of the keys above that the game does not use, including a digit from the keypad.
    for (const SDL_Keycode code : {SDLK_6, SDLK_0, SDLK_x, SDLK_F1, SDLK_KP_6}) {
        key(SDL_KEYDOWN, code);
        key(SDL_KEYUP, code);
    }
    EXPECT_TRUE(seen_.empty());
    // Enter and the keypad's Enter held together are one press; a release without a press
    // (the key went down before the window had the focus) is no key.
    key(SDL_KEYDOWN, SDLK_RETURN);
    // This second press finds "enter" already down and adds nothing. Of the two releases that
    // follow, just one may reach the game; the record does not show which.
    key(SDL_KEYDOWN, SDLK_KP_ENTER);
    key(SDL_KEYUP, SDLK_KP_ENTER);
    key(SDL_KEYUP, SDLK_RETURN);
    key(SDL_KEYUP, SDLK_TAB);
    EXPECT_EQ(seen_, (std::vector<Seen>{{"enter pressed", {}}, {"enter released", {}}}));
}

TEST_F(InputRouterTest, AHeldArrowPressesAgainAtEachRepeatAndNoOtherKeyDoes) {
    // One press and two repeats must give three complete pairs, so the game never sees "down
    // pressed" twice without a release between. Enter's repeat adds nothing, so holding it cannot
    // confirm again and again.
    key(SDL_KEYDOWN, SDLK_DOWN);
    repeat(SDLK_DOWN);
    repeat(SDLK_DOWN);
    key(SDL_KEYUP, SDLK_DOWN);
    key(SDL_KEYDOWN, SDLK_RETURN);
    repeat(SDLK_RETURN);
    key(SDL_KEYUP, SDLK_RETURN);
    repeat(SDLK_LEFT); // a repeat of a key pressed before the window had the focus
    EXPECT_EQ(seen_, (std::vector<Seen>{{"down pressed", {}},
                                        {"down released", {}},
                                        {"down pressed", {}},
                                        {"down released", {}},
                                        {"down pressed", {}},
                                        {"down released", {}},
                                        {"enter pressed", {}},
                                        {"enter released", {}}}));
}

TEST_F(InputRouterTest, AnOpenPanelKeepsTheGamesKeysFromIt) {
    panels_.open(std::make_unique<DialogOverlay>(PixelSize{640, 1136}, "No connection", "",
                                                 std::vector<DialogButton>{{"OK", {}}}, 0));
    key(SDL_KEYDOWN, SDLK_SPACE);
    key(SDL_KEYUP, SDLK_SPACE);
    EXPECT_TRUE(seen_.empty());
    // Space is swallowed but does not close the dialog either.
    EXPECT_TRUE(panels_.hasModal());
}

TEST_F(InputRouterTest, OpenPanelTakesTouchesAndTheBackKeyFromTheGame) {
    bool pressed = false;
    panels_.open(std::make_unique<DialogOverlay>(
        PixelSize{640, 1136}, "Alert", "Exceeding Table Limit",
        std::vector<DialogButton>{{"OK", [&pressed] { pressed = true; }}}, 0));
    // A copy of the box, as the press may destroy the dialog it came from. The cast to a reference
    // throws if the top panel is no dialog, which fails the test.
    const PixelRect ok = dynamic_cast<DialogOverlay&>(*panels_.top()).buttonBoxes().at(0);
    // Turns the button's centre from game pixels into window pixels: half the size, plus the left
    // bar for x. A centre at x = 320 becomes 90 + 160 = 250. There are no bars above or below, so
    // y needs no offset.
    const int x = 90 + (ok.x + ok.width / 2) / 2, y = (ok.y + ok.height / 2) / 2;
    mouse(SDL_MOUSEBUTTONDOWN, x, y);
    mouse(SDL_MOUSEBUTTONUP, x, y);
    EXPECT_TRUE(pressed);
    // The click both runs the button's action and closes the dialog.
    EXPECT_FALSE(panels_.hasModal());

    panels_.open(std::make_unique<DialogOverlay>(PixelSize{640, 1136}, "No connection", "",
                                                 std::vector<DialogButton>{{"OK", {}}}, 0));
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    // The release belongs to the press that the dialog took, so it must not show up in the game as
    // a lone "back released".
    key(SDL_KEYUP, SDLK_ESCAPE);
    EXPECT_FALSE(panels_.hasModal());
    // Covers the whole test: neither the click nor the back key left anything with the game.
    EXPECT_TRUE(seen_.empty());
}

TEST_F(InputRouterTest, WindowEventsDriveTheApplication) {
    window(SDL_WINDOWEVENT_FOCUS_GAINED); // already in the foreground
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    // A second loss of focus changes nothing, so the hook for the background runs once.
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    // These two keys act on the press alone; no release is sent, and the hooks still run.
    key(SDL_KEYDOWN, SDLK_F9);
    key(SDL_KEYDOWN, SDLK_F3);
    // Closing the window and SDL_QUIT each call the quit hook, so it runs twice here; the router
    // does not merge them.
    window(SDL_WINDOWEVENT_CLOSE);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    router_.handle(quit);
    EXPECT_EQ(hooks_, (std::vector<std::string>{"background", "foreground", "offline",
                                                "frame counter", "quit", "quit"}));
}

} // namespace
} // namespace desktop
