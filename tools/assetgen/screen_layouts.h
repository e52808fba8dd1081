#pragma once
// The screens as the game lays them out, reduced to what the artwork has to fit: which image sits
// where, at what scale, and which of them are touch targets. The review mock-ups draw them; the
// asset checks test that neighbouring touch targets do not overlap and that popups fit the canvas.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/geometry.h"

namespace assetgen {

// The width and height of a pack image, in pixels.
using ImageSizeLookup = std::function<std::pair<int, int>(const std::string& image)>;
// A position the game works out from the sizes of the images it loads.
using SizedPosition = std::function<engine::Vec2(const ImageSizeLookup& sizeOf)>;

struct LayoutItem {
    std::string image; // asset name; empty for a text label
    double x = 0;      // anchor position in the parent's space (the screen when parent < 0)
    double y = 0;
    SizedPosition sizedPosition; // when set, it gives x and y
    double anchorX = 0.5;
    double anchorY = 0.5;
    double scale = 1;
    bool button = false;
    int parent = -1; // index of the item whose image space this one is placed in
    std::string text;
    double textSize = 0;
    bool darkText = false; // black label (the default is white)
};

struct ScreenLayout {
    std::string name;
    double panY = 0; // the screen shows design y from panY to panY + 1136
    std::vector<LayoutItem> items;
};

std::vector<ScreenLayout> screenLayouts();

// Where an item ends up on the screen (design units, y upwards) and at what total scale.
struct ScreenBox {
    double left = 0;
    double bottom = 0;
    double width = 0;
    double height = 0;
    double scale = 1;
    double right() const { return left + width; }
    double top() const { return bottom + height; }
};

// The box of every item of `screen`, in item order; labels get a box of no size at their point.
std::vector<ScreenBox> layoutBoxes(const ScreenLayout& screen, const ImageSizeLookup& sizeOf);

} // namespace assetgen
