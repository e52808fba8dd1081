/*
 * Tracks the touches that are down and hands touches and keys to listeners in front-to-back order
 * of the running scene. Each touch event first updates live_, which remembers locations and which
 * listener claimed the touch, and then goes through deliver. Handlers run synchronously and may
 * add or remove listeners or inject more input. Removal therefore only marks a listener, and
 * compact frees the marked ones once the outermost delivery has finished. Every handler call is
 * preceded by a fresh deliverable check, because an earlier handler may have changed the answer.
 */
#include "engine/scene/input_dispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {

// Nodes of a tree front-most first: the reverse of drawing order (children with z >= 0 drawn
// after the node, the others before it).
void collectFrontToBack(const Node& node, std::vector<const Node*>& out) {
    // Relies on the children being sorted by ascending z. With z orders -1, 0 and 2 the result is
    // the child at 2, the child at 0, the node itself, then the child at -1; each child brings its
    // whole subtree with it.
    const auto& children = node.children();
    auto it = children.rbegin();
    for (; it != children.rend() && (*it)->zOrder() >= 0; ++it)
        collectFrontToBack(**it, out);
    out.push_back(&node);
    for (; it != children.rend(); ++it)
        collectFrontToBack(**it, out);
}

// Groups the listeners by owner, then walks the scene tree and appends each node's group. A
// listener whose owner is not in the running scene's tree is left out. The result holds raw
// pointers, so it is usable only while the listeners are kept from being freed.
template <class L>
std::vector<L*> inSceneOrder(const Director& director,
                             const std::vector<std::unique_ptr<L>>& listeners) {
    std::vector<L*> ordered;
    const Scene* scene = director.runningScene();
    if (!scene || director.isFading() || listeners.empty())
        return ordered;
    std::unordered_map<const Node*, std::vector<L*>> byOwner;
    for (const auto& listener : listeners)
        byOwner[listener->owner()].push_back(listener.get());
    std::vector<const Node*> nodes;
    collectFrontToBack(*scene, nodes);
    for (const Node* node : nodes) {
        auto found = byOwner.find(node);
        if (found != byOwner.end())
            ordered.insert(ordered.end(), found->second.begin(), found->second.end());
    }
    return ordered;
}

} // namespace

InputDispatcher::InputDispatcher(Director& director) : director_(director) {}

InputDispatcher::~InputDispatcher() = default;

// The dispatcher takes ownership. The returned pointer stays valid when the vector grows, since
// only the unique_ptrs move. A null listener is refused and leaves the owner unchanged.
TouchListener* InputDispatcher::addTouchListener(Node& owner,
                                                 std::unique_ptr<TouchListener> listener) {
    if (!listener)
        return nullptr;
    listener->owner_ = &owner;
    owner.hasListeners_ = true;
    touchListeners_.push_back(std::move(listener));
    return touchListeners_.back().get();
}

KeyListener* InputDispatcher::addKeyListener(Node& owner, std::unique_ptr<KeyListener> listener) {
    if (!listener)
        return nullptr;
    listener->owner_ = &owner;
    owner.hasListeners_ = true;
    keyListeners_.push_back(std::move(listener));
    return keyListeners_.back().get();
}

void InputDispatcher::removeListener(const TouchListener* listener) {
    for (auto& l : touchListeners_) {
        if (l.get() == listener)
            l->removed_ = true;
    }
    // Only claimedBy is cleared; claimed stays true, so the rest of this touch is dropped instead
    // of reaching the all-at-once listeners halfway through.
    for (Live& live : live_) {
        if (live.claimedBy == listener)
            live.claimedBy = nullptr;
    }
    compact();
}

void InputDispatcher::removeListener(const KeyListener* listener) {
    for (auto& l : keyListeners_) {
        if (l.get() == listener)
            l->removed_ = true;
    }
    compact();
}

void InputDispatcher::removeListenersOf(const Node* owner) {
    for (auto& l : touchListeners_) {
        if (l->owner_ == owner)
            l->removed_ = true;
    }
    for (Live& live : live_) {
        if (live.claimedBy && live.claimedBy->owner_ == owner)
            live.claimedBy = nullptr;
    }
    for (auto& l : keyListeners_) {
        if (l->owner_ == owner)
            l->removed_ = true;
    }
    compact();
}

// Frees marked listeners unless a delivery is running, whose ordered list still points at them. A
// counter is used because a handler can inject input and nest deliveries; only the outermost one
// brings it back to 0.
void InputDispatcher::compact() {
    if (dispatching_ > 0)
        return;
    std::erase_if(touchListeners_, [](const auto& l) { return l->removed_; });
    std::erase_if(keyListeners_, [](const auto& l) { return l->removed_; });
}

// The removed flag is tested before the owner is dereferenced, so the owner of a removed listener
// is not touched. The fade is tested on each call: a handler that starts one silences the
// listeners after it.
bool InputDispatcher::deliverable(const Node* owner, bool enabled, bool removed) const {
    return enabled && !removed && !director_.isFading() && owner && owner->isActive();
}

std::vector<TouchListener*> InputDispatcher::touchListenersInOrder() const {
    return inSceneOrder(director_, touchListeners_);
}

std::vector<KeyListener*> InputDispatcher::keyListenersInOrder() const {
    return inSceneOrder(director_, keyListeners_);
}

void InputDispatcher::touchBegan(int id, Vec2 point) {
    touches(Phase::Began, {{id, point}});
}
void InputDispatcher::touchMoved(int id, Vec2 point) {
    touches(Phase::Moved, {{id, point}});
}
void InputDispatcher::touchEnded(int id, Vec2 point) {
    touches(Phase::Ended, {{id, point}});
}
void InputDispatcher::touchCancelled(int id, Vec2 point) {
    touches(Phase::Cancelled, {{id, point}});
}

// Brings live_ up to date for all points before any handler runs, and passes on copies, so
// handlers that change live_ do not alter the event. The update happens during a fade too,
// although deliver then sends nothing.
void InputDispatcher::touches(Phase phase, const std::vector<std::pair<int, Vec2>>& points) {
    std::vector<Touch> event;
    for (const auto& [id, point] : points) {
        auto live = std::find_if(live_.begin(), live_.end(),
                                 [touchId = id](const Live& l) { return l.touch.id == touchId; });
        if (phase == Phase::Began) {
            // A second Began for the same id starts the touch over, dropping the old locations and
            // claim.
            if (live != live_.end())
                live_.erase(live);
            live_.push_back({Touch{id, point, point, point}, nullptr, false});
            event.push_back(live_.back().touch);
        } else if (live != live_.end()) {
            // Shift the old location before overwriting it: a touch that began at (10, 10) and
            // moves to (14, 12) reports previous (10, 10), location (14, 12) and start (10, 10).
            live->touch.previousLocation = live->touch.location;
            live->touch.location = point;
            event.push_back(live->touch);
        } else {
            // An id that is not live still produces an event, with all three locations at the
            // point. It is not stored, so it counts as unclaimed.
            event.push_back(Touch{id, point, point, point});
        }
    }
    deliver(phase, std::move(event));
    // Ended touches are forgotten only after delivery, because deliver looks up their claim in
    // live_. Until then activeTouches still lists them.
    if (phase == Phase::Ended || phase == Phase::Cancelled) {
        for (const auto& [id, point] : points)
            std::erase_if(live_, [id = id](const Live& l) { return l.touch.id == id; });
    }
}

std::vector<Touch> InputDispatcher::activeTouches() const {
    std::vector<Touch> touches;
    for (const Live& live : live_)
        touches.push_back(live.touch);
    return touches;
}

namespace {
// Returns a reference into the listener, so the listener must outlive the call made through it.
// The handler may be empty; callers test it.
const TouchListener::Handler& handlerFor(const TouchListener& l, InputDispatcher::Phase phase) {
    switch (phase) {
    case InputDispatcher::Phase::Began:
        return l.onBegan;
    case InputDispatcher::Phase::Moved:
        return l.onMoved;
    case InputDispatcher::Phase::Ended:
        return l.onEnded;
    case InputDispatcher::Phase::Cancelled:
        break;
    }
    return l.onCancelled;
}
} // namespace

// Claiming listeners first, touch by touch; then the all-at-once listeners get what is left.
void InputDispatcher::deliver(Phase phase, std::vector<Touch> touches) {
    if (touches.empty() || director_.isFading())
        return;
    // From here until the matching decrement, removed listeners stay allocated, which keeps the
    // pointers in ordered valid. Listeners added meanwhile are not in ordered and miss this event.
    ++dispatching_;
    const std::vector<TouchListener*> ordered = touchListenersInOrder();
    std::vector<Touch> unclaimed;
    for (const Touch& touch : touches) {
        auto live = std::find_if(live_.begin(), live_.end(),
                                 [&](const Live& l) { return l.touch.id == touch.id; });
        TouchListener* owner = live != live_.end() ? live->claimedBy : nullptr;
        // claimed is kept apart from owner so that a touch whose listener was removed differs from
        // one that nobody claimed.
        const bool claimed = live != live_.end() && live->claimed;
        if (phase == Phase::Began) {
            for (TouchListener* l : ordered) {
                if (l->claim && deliverable(l->owner_, l->enabled_, l->removed_) &&
                    l->claim(touch)) {
                    owner = l;
                    break;
                }
            }
            // The claim callback may have added touches; find the entry again.
            live = std::find_if(live_.begin(), live_.end(),
                                [&](const Live& l) { return l.touch.id == touch.id; });
            // The entry is gone if the claim callback itself ended the touch. The touch is still
            // not passed to the other listeners, as owner is set.
            if (owner && live != live_.end()) {
                live->claimedBy = owner;
                live->claimed = true;
            }
            if (!owner)
                unclaimed.push_back(touch);
        } else if (claimed) {
            if (!owner)
                continue; // its listener is gone
            const auto& handler = handlerFor(*owner, phase);
            if (handler && deliverable(owner->owner_, owner->enabled_, owner->removed_))
                handler({touch});
        } else {
            unclaimed.push_back(touch);
        }
    }
    // Touches left over from one event go out together in a single call per listener. Listeners
    // with a claim function are skipped even if they turned the touch down.
    if (!unclaimed.empty()) {
        for (TouchListener* l : ordered) {
            const auto& handler = handlerFor(*l, phase);
            if (!l->claim && handler && deliverable(l->owner_, l->enabled_, l->removed_))
                handler(unclaimed);
        }
    }
    --dispatching_;
    compact();
}

void InputDispatcher::keyPressed(Key key) {
    deliverKey(key, true);
}
void InputDispatcher::keyReleased(Key key) {
    deliverKey(key, false);
}

// Unlike a touch, a key is not consumed: each deliverable listener with a matching handler gets
// it, front-most first.
void InputDispatcher::deliverKey(Key key, bool pressed) {
    if (director_.isFading())
        return;
    ++dispatching_;
    for (KeyListener* l : keyListenersInOrder()) {
        const auto& handler = pressed ? l->onPressed : l->onReleased;
        if (handler && deliverable(l->owner_, l->enabled_, l->removed_))
            handler(key);
    }
    --dispatching_;
    compact();
}

} // namespace engine
