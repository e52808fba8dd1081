#pragma once
// Everything the desktop shows over the game's picture: a stack of modal panels (ad videos,
// dialogs), the banner strip along the bottom edge and the offline badge. The window asks it
// first about every touch and back key; what it takes never reaches the game.
#include <memory>
#include <vector>

#include "platform/desktop/letterbox.h"
#include "platform/desktop/overlay.h"

namespace desktop {

class DesktopPanels {
public:
    explicit DesktopPanels(PixelSize picture) : picture_(picture) {}

    PixelSize picture() const { return picture_; }

    // Opens a panel on top of the others. Returns it for the caller to keep an eye on.
    Overlay* open(std::unique_ptr<Overlay> panel);
    bool hasModal() const { return !stack_.empty(); }
    Overlay* top() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    std::size_t modalCount() const { return stack_.size(); }
    // True when the panel is still open.
    bool isOpen(const Overlay* panel) const;

    void showBanner(int heightPixels);
    void hideBanner();
    bool bannerShown() const { return bannerHeight_ > 0; }
    int bannerHeight() const { return bannerHeight_; }
    void setOfflineBadge(bool shown) { offlineBadge_ = shown; }
    // Whether draw() would draw anything.
    bool showsAnything() const { return bannerShown() || hasModal() || offlineBadge_; }

    // Where the offline badge shows: centred on the bottom edge, where the banner would be, so
    // that it covers none of the screens' buttons.
    PixelRect offlineBadge() const;

    // Lets real time reach the panels and drops the closed ones.
    void update(double nowSeconds);
    void draw(OverlayCanvas& canvas) const;

    // Whether a touch beginning at this picture pixel belongs to the panels.
    bool takesTouchAt(engine::Vec2 pixel) const;
    // A touch the panels took ended here.
    void tap(engine::Vec2 pixel);
    // The back key; true when a panel took it.
    bool back();

private:
    void dropClosed();

    PixelSize picture_;
    std::vector<std::unique_ptr<Overlay>> stack_;
    int bannerHeight_ = 0;
    bool offlineBadge_ = false;
};

// The banner strip's height for a picture: a phone banner of 50 units on a 320-unit-wide
// screen, scaled to the picture's width; on a picture as wide as it is tall or wider, where
// the game shows its portrait design between bands, to the width of that design.
int bannerHeightFor(PixelSize picture);

} // namespace desktop
