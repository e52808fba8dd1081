#pragma once
// The window and the design resolution. The game is laid out in design units; the policy
// decides which design length fills the window:
//   FixedWidth  - the design width fills the window width; the visible height follows the
//                 window's aspect ratio;
//   FixedHeight - the design height fills the window height; the visible width follows;
//   ShowAll     - the whole design fits inside the window, centred; the rest of the window, on
//                 two sides, is bands that show nothing of the view.
// Scenes are laid out for the visible size the view has when the design resolution is set.
// When the window later changes shape, that size stays: where the policy would show another
// area in the new window, the view fits the laid-out area whole, centred, between bands, and
// the policy's own fit comes back when the window returns to the shape it was laid out for.
// View points: design units, origin at the bottom-left corner of the visible area, y up.
#include <optional>

#include "engine/scene/geometry.h"

namespace engine {

enum class ResolutionPolicy { FixedWidth, FixedHeight, ShowAll };

// An axis-aligned area of the window in pixels, origin top-left, y down.
struct PixelArea {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    constexpr bool operator==(const PixelArea&) const = default;
};

class View {
public:
    explicit View(Size framePixels);

    Size frameSize() const { return frame_; } // window, pixels
    void setFrameSize(Size pixels);
    void setDesignResolution(Size design, ResolutionPolicy policy);
    Size designResolution() const { return design_; }
    ResolutionPolicy policy() const { return policy_; }
    // Size of the visible area in design units.
    Size visibleSize() const { return visible_; }
    Vec2 visibleOrigin() const { return {0, 0}; }
    // Pixels per design unit (the same on both axes).
    float pixelsPerPoint() const { return scale_; }
    // Where the visible area lies in the window; the rest of the window is bands.
    PixelArea shownArea() const;
    bool hasBands() const;

    // Window pixels (origin top-left, y down) to view points, and back.
    Vec2 windowToView(Vec2 pixel) const;
    Vec2 viewToWindow(Vec2 point) const;

private:
    void recompute();
    void fitWhole(Size area);

    Size frame_;
    Size design_;
    ResolutionPolicy policy_ = ResolutionPolicy::FixedWidth;
    std::optional<Size> laidOut_; // the visible size the scenes were laid out for
    Size visible_;
    float scale_ = 1;
    Vec2 bandPixels_; // the width of one band on each side, pixels
};

} // namespace engine
