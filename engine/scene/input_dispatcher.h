#pragma once
// Touches and keys, from the front end to the listeners of the running scene.
//
// Points are view points: origin at the bottom-left of the view, y up (View converts window
// pixels). Input is delivered at once when the front end injects it. Listeners belong to a node
// and receive input only while the node is active (running scene, not paused), their enabled
// flag is set, and no scene fade is running. They are asked front-most first: the reverse of the
// drawing order of their nodes (several listeners of one node in the order they were added).
// Claiming listeners (menus) are asked before the all-at-once ones; a touch one of them claims
// goes only to it from then on.
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/geometry.h"

namespace engine {

class Node;
class Director;

struct Touch {
    int id = 0;
    Vec2 location;         // view points
    Vec2 previousLocation; // location of the previous event of this touch
    Vec2 startLocation;    // where it began
};

// The phone's back key, and the keys of a keyboard that a game may use to be played without a
// touch screen.
enum class Key {
    Back,
    Up,
    Down,
    Left,
    Right,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Enter,
    Space,
    Tab,
    U,
    C,
    D
};

// The number a key goes by in logs: the phone's own key code.
constexpr int keyCode(Key key) {
    switch (key) {
    case Key::Back:
        return 4;
    case Key::Up:
        return 19;
    case Key::Down:
        return 20;
    case Key::Left:
        return 21;
    case Key::Right:
        return 22;
    case Key::Digit1:
    case Key::Digit2:
    case Key::Digit3:
    case Key::Digit4:
    case Key::Digit5:
        return 8 + (static_cast<int>(key) - static_cast<int>(Key::Digit1));
    case Key::Enter:
        return 66;
    case Key::Space:
        return 62;
    case Key::Tab:
        return 61;
    case Key::U:
        return 49;
    case Key::C:
        return 31;
    case Key::D:
        return 32;
    }
    return 0;
}

// The digit key 1-5 stands for, 0 for any other key.
constexpr int digitOf(Key key) {
    const int offset = static_cast<int>(key) - static_cast<int>(Key::Digit1);
    return offset >= 0 && offset < 5 ? offset + 1 : 0;
}

// All touches of one event at once. Handlers left empty are skipped.
class TouchListener {
public:
    using Handler = std::function<void(const std::vector<Touch>&)>;
    Handler onBegan;
    Handler onMoved;
    Handler onEnded;
    Handler onCancelled;
    // When set, the listener claims touches one by one: it is asked about each beginning touch
    // and a touch it returns true for reaches it alone afterwards (its other handlers then get
    // that touch alone).
    std::function<bool(const Touch&)> claim;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    Node* owner() const { return owner_; }

private:
    friend class InputDispatcher;
    Node* owner_ = nullptr;
    bool enabled_ = true;
    bool removed_ = false;
};

class KeyListener {
public:
    std::function<void(Key)> onPressed;
    std::function<void(Key)> onReleased;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    Node* owner() const { return owner_; }

private:
    friend class InputDispatcher;
    Node* owner_ = nullptr;
    bool enabled_ = true;
    bool removed_ = false;
};

class InputDispatcher {
public:
    explicit InputDispatcher(Director& director);
    ~InputDispatcher();

    // The listener lives until removed or until its owner is destroyed.
    TouchListener* addTouchListener(Node& owner, std::unique_ptr<TouchListener> listener);
    KeyListener* addKeyListener(Node& owner, std::unique_ptr<KeyListener> listener);
    void removeListener(const TouchListener* listener);
    void removeListener(const KeyListener* listener);
    void removeListenersOf(const Node* owner);

    // Front-end injection (view points).
    void touchBegan(int id, Vec2 point);
    void touchMoved(int id, Vec2 point);
    void touchEnded(int id, Vec2 point);
    void touchCancelled(int id, Vec2 point);
    enum class Phase { Began, Moved, Ended, Cancelled };
    void touches(Phase phase, const std::vector<std::pair<int, Vec2>>& points);
    void keyPressed(Key key);
    void keyReleased(Key key);
    void backKeyPressed() { keyPressed(Key::Back); }
    void backKeyReleased() { keyReleased(Key::Back); }

    // Touches down now.
    std::vector<Touch> activeTouches() const;

private:
    struct Live {
        Touch touch;
        TouchListener* claimedBy = nullptr; // null once that listener is gone
        bool claimed = false;
    };
    bool deliverable(const Node* owner, bool enabled, bool removed) const;
    std::vector<TouchListener*> touchListenersInOrder() const;
    std::vector<KeyListener*> keyListenersInOrder() const;
    void deliver(Phase phase, std::vector<Touch> touches);
    void deliverKey(Key key, bool pressed);
    void compact();

    Director& director_;
    std::vector<std::unique_ptr<TouchListener>> touchListeners_;
    std::vector<std::unique_ptr<KeyListener>> keyListeners_;
    std::vector<Live> live_;
    int dispatching_ = 0;
};

} // namespace engine
