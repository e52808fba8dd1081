#pragma once
#include "engine/scene/layer.h"

namespace engine {

class MenuItem;
class TouchListener;

// A layer of MenuItems that handles its own touches. A touch that begins on an enabled, visible
// item (the front-most one) is claimed by the menu (no other listener sees it) and selects the
// item; moving selects whichever item is under the finger; releasing on the selected item
// unselects it and calls its callback; releasing elsewhere or a cancel only unselects. One touch
// at a time (a new one takes over). Opacity cascades to the items. Position (0, 0) puts
// the items' coordinates in the view's.
class Menu : public Layer {
public:
    Menu();
    ~Menu() override;
    const char* typeName() const override { return "Menu"; }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // The item under a world point, front-most first; nullptr when none.
    MenuItem* itemAt(Vec2 world) const;

private:
    MenuItem* liveSelection() const;
    bool onClaim(Vec2 world, int id);
    void onMove(Vec2 world);
    void onRelease(Vec2 world);
    void onCancel();

    TouchListener* listener_ = nullptr;
    MenuItem* selected_ = nullptr;
    int touchId_ = -1;
    bool enabled_ = true;
};

} // namespace engine
