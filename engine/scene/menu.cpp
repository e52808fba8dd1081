/*
 * Turns touches into selecting and activating menu items. The constructor registers a claiming
 * listener; once onClaim accepts a touch, the dispatcher sends its later events here alone, and
 * touchId_ filters out any touch that is no longer the current one. selected_ may outlive its
 * item, so it is read through liveSelection.
 */
#include "engine/scene/menu.h"

#include "engine/scene/engine.h"
#include "engine/scene/input_dispatcher.h"
#include "engine/scene/menu_item.h"

namespace engine {

namespace {

bool visibleUpTheTree(const Node& node) {
    for (const Node* n = &node; n; n = n->parent()) {
        if (!n->isVisible())
            return false;
    }
    return true;
}

} // namespace

Menu::Menu() {
    setCascadeOpacity(true);
    auto listener = std::make_unique<TouchListener>();
    listener->claim = [this](const Touch& touch) { return onClaim(touch.location, touch.id); };
    listener->onMoved = [this](const std::vector<Touch>& touches) {
        // A claimed touch is delivered by itself, so front() is the whole event. A touch replaced
        // by a newer one, or cut off by setEnabled(false), no longer matches touchId_ and is
        // ignored.
        if (touches.front().id == touchId_)
            onMove(touches.front().location);
    };
    listener->onEnded = [this](const std::vector<Touch>& touches) {
        if (touches.front().id == touchId_)
            onRelease(touches.front().location);
    };
    listener->onCancelled = [this](const std::vector<Touch>& touches) {
        if (touches.front().id == touchId_)
            onCancel();
    };
    listener_ = Engine::current().input().addTouchListener(*this, std::move(listener));
}

Menu::~Menu() = default;

void Menu::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled)
        onCancel();
}

// Searches direct children from last to first. Disabled or hidden items are passed over, so an
// item behind one can still be hit.
MenuItem* Menu::itemAt(Vec2 world) const {
    const auto& items = children();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(it->get());
        if (item && item->isEnabled() && visibleUpTheTree(*item) && item->containsWorldPoint(world))
            return item;
    }
    return nullptr;
}

// The selected item, unless it has left the menu since.
MenuItem* Menu::liveSelection() const {
    // Compares pointers only, since selected_ may point to an item that has been destroyed.
    for (const auto& child : children()) {
        if (child.get() == selected_)
            return selected_;
    }
    return nullptr;
}

bool Menu::onClaim(Vec2 world, int id) {
    if (!enabled_ || !visibleUpTheTree(*this))
        return false;
    MenuItem* item = itemAt(world);
    if (!item)
        return false;
    onCancel(); // a touch whose end never came
    touchId_ = id;
    selected_ = item;
    item->select();
    return true;
}

void Menu::onMove(Vec2 world) {
    MenuItem* current = liveSelection();
    MenuItem* under = itemAt(world);
    if (under == current)
        return;
    if (current)
        current->unselect();
    selected_ = under;
    if (under)
        under->select();
}

void Menu::onRelease(Vec2 world) {
    MenuItem* item = liveSelection();
    // Reset before the callback runs, so the menu is ready for a new touch; no member is used
    // after activate, whose callback may change the menu.
    touchId_ = -1;
    selected_ = nullptr;
    if (!item)
        return;
    item->unselect();
    if (item->isEnabled() && item->containsWorldPoint(world))
        item->activate();
}

void Menu::onCancel() {
    if (MenuItem* item = liveSelection())
        item->unselect();
    touchId_ = -1;
    selected_ = nullptr;
}

} // namespace engine
