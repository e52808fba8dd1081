#pragma once
// The window and the design resolution. The game is laid out in design units; the policy
// decides which design length fills the window:
//   FixedWidth  - the design width fills the window width; the visible height follows the
//                 window's aspect ratio;
//   FixedHeight - the design height fills the window height; the visible width follows.
// View points: design units, origin at the bottom-left corner of the window, y up.
#include "engine/scene/geometry.h"

namespace engine {

enum class ResolutionPolicy { FixedWidth, FixedHeight };

class View {
public:
    explicit View(Size framePixels);

    Size frameSize() const { return frame_; } // window, pixels
    void setFrameSize(Size pixels);
    void setDesignResolution(Size design, ResolutionPolicy policy);
    Size designResolution() const { return design_; }
    ResolutionPolicy policy() const { return policy_; }
    // Size of the window in design units.
    Size visibleSize() const;
    Vec2 visibleOrigin() const { return {0, 0}; }
    // Pixels per design unit (the same on both axes).
    float pixelsPerPoint() const { return scale_; }

    // Window pixels (origin top-left, y down) to view points, and back.
    Vec2 windowToView(Vec2 pixel) const;
    Vec2 viewToWindow(Vec2 point) const;

private:
    void recompute();

    Size frame_;
    Size design_;
    ResolutionPolicy policy_ = ResolutionPolicy::FixedWidth;
    float scale_ = 1;
};

} // namespace engine
