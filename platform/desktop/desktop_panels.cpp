/*
 * Keeps the modal panels over the game's picture in a stack, together with the banner strip and
 * the offline badge. Panels are drawn from the oldest to the newest, while taps and the back key
 * go to the newest alone. A panel marks itself closed and is destroyed by dropClosed() after the
 * update, tap or back call has returned.
 */
#include "platform/desktop/desktop_panels.h"

#include <algorithm>

#include "platform/desktop/overlay_canvas.h"

namespace desktop {

int bannerHeightFor(PixelSize picture) {
    // The portrait design's width and height, in the units the game lays it out in.
    constexpr int kDesignWidth = 640, kDesignHeight = 1136;
    // A 640 x 1136 picture uses its own width and gives 100 pixels. At 1136 x 640 the design is
    // 640 * 640 / 1136 = 360 wide, which gives 56.
    const int width = picture.width < picture.height
                          ? picture.width
                          : std::min(picture.width, picture.height * kDesignWidth / kDesignHeight);
    return std::max(1, width * 50 / 320);
}

Overlay* DesktopPanels::open(std::unique_ptr<Overlay> panel) {
    stack_.push_back(std::move(panel));
    return stack_.back().get();
}

bool DesktopPanels::isOpen(const Overlay* panel) const {
    return std::any_of(stack_.begin(), stack_.end(), [panel](const auto& open) {
        return open.get() == panel && !open->isClosed();
    });
}

PixelRect DesktopPanels::offlineBadge() const {
    const int unit = std::max(8, picture_.width / 20);
    const int width = unit * 4;
    const int height = unit;
    return {(picture_.width - width) / 2, picture_.height - height - unit / 4, width, height};
}

void DesktopPanels::showBanner(int heightPixels) {
    bannerHeight_ = std::clamp(heightPixels, 0, picture_.height);
}

void DesktopPanels::hideBanner() {
    bannerHeight_ = 0;
}

void DesktopPanels::dropClosed() {
    std::erase_if(stack_, [](const auto& panel) { return panel->isClosed(); });
}

void DesktopPanels::update(double nowSeconds) {
    // A panel's update may open another one: walk by index.
    for (std::size_t i = 0; i < stack_.size(); ++i) {
        // A panel opened during this pass is updated in it too, as size() is read again each time.
        // Closed panels wait for dropClosed(), so none is destroyed inside its own update.
        stack_[i]->update(nowSeconds);
    }
    dropClosed();
}

void DesktopPanels::draw(OverlayCanvas& canvas) const {
    const int unit = std::max(8, picture_.width / 20);
    if (bannerShown()) {
        const SDL_Rect strip{0, picture_.height - bannerHeight_, picture_.width, bannerHeight_};
        canvas.fill(strip, {250, 250, 250, 255});
        canvas.frame(strip, {200, 160, 40, 255}, std::max(2, unit / 8));
        canvas.text("Banner ad", unit, {90, 90, 90, 255}, picture_.width / 2,
                    strip.y + bannerHeight_ / 2);
    }
    for (const auto& panel : stack_) {
        if (!panel->isClosed()) {
            panel->draw(canvas);
        }
    }
    // Drawn last, so the badge stays visible over the banner and any open panel.
    if (offlineBadge_) {
        const PixelRect box = offlineBadge();
        const SDL_Rect badge{box.x, box.y, box.width, box.height};
        canvas.fill(badge, {180, 30, 30, 220});
        canvas.text("OFFLINE", box.height * 2 / 3, {255, 255, 255, 255}, badge.x + badge.w / 2,
                    badge.y + badge.h / 2);
    }
}

bool DesktopPanels::takesTouchAt(engine::Vec2 pixel) const {
    if (hasModal()) {
        return true;
    }
    // Touches on the strip are kept from the game, though tap() does nothing with them when no
    // panel is open.
    return bannerShown() && pixel.y >= static_cast<float>(picture_.height - bannerHeight_);
}

void DesktopPanels::tap(engine::Vec2 pixel) {
    if (Overlay* panel = top()) {
        panel->tap(pixel);
        dropClosed();
    }
}

bool DesktopPanels::back() {
    Overlay* panel = top();
    if (panel == nullptr) {
        return false;
    }
    panel->back();
    dropClosed();
    // The key counts as taken even if the panel chose to stay open.
    return true;
}

} // namespace desktop
