#pragma once
// Where an image sits on a screen: its anchor point placed at a design position. Converts design
// points (y upwards) into the image's pixel space (cairo user space, y downwards).
namespace assetgen {

struct Placement {
    double x = 0; // design position of the anchor
    double y = 0;
    double anchorX = 0.5;
    double anchorY = 0.5;
    int width = 0;
    int height = 0;

    constexpr double left() const { return x - anchorX * width; }
    constexpr double bottom() const { return y - anchorY * height; }
    constexpr double right() const { return left() + width; }
    constexpr double top() const { return bottom() + height; }
    constexpr double pixelX(double designX) const { return designX - left(); }
    constexpr double pixelY(double designY) const { return height - (designY - bottom()); }
};

} // namespace assetgen
