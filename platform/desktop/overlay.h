#pragma once
// A panel the desktop shows over the game's picture: an ad video, a dialog. Panels are modal:
// while one is open the game gets no touch and no back key. Times are real seconds.
#include "engine/scene/geometry.h"
#include "platform/desktop/letterbox.h"

namespace desktop {

class OverlayCanvas;

class Overlay {
public:
    virtual ~Overlay() = default;
    virtual void update(double nowSeconds) { (void)nowSeconds; }
    virtual void draw(OverlayCanvas& canvas) const = 0;
    // A tap (a touch that ended) at a pixel of the picture.
    virtual void tap(engine::Vec2 pixel) = 0;
    virtual void back() = 0;
    virtual bool isClosed() const = 0;
};

// Whether a pixel lies in a box of the picture.
inline bool boxContains(const PixelRect& box, engine::Vec2 pixel) {
    return pixel.x >= static_cast<float>(box.x) &&
           pixel.x < static_cast<float>(box.x + box.width) &&
           pixel.y >= static_cast<float>(box.y) && pixel.y < static_cast<float>(box.y + box.height);
}

} // namespace desktop
