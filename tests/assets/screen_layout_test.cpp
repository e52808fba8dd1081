// Laid out as the screens place them, neighbouring touch targets do not overlap, and popups and
// buttons stay on the 640 x 1136 canvas.
#include "tests/assets/pack_images.h"
#include "tools/assetgen/screen_layouts.h"

#include <gtest/gtest.h>

#include <map>

namespace asset_checks {
namespace {

using assetgen::ScreenBox;

std::pair<int, int> imageSize(const std::string& name) {
    // The cache lives as long as the test program, so each image is decoded once for all tests. A
    // failed load is cached too, as 0 x 0.
    static std::map<std::string, std::pair<int, int>> sizes;
    auto it = sizes.find(name);
    if (it == sizes.end()) {
        Surface image = loadImage(name);
        const std::pair<int, int> size =
            image ? std::pair{widthOf(image.get()), heightOf(image.get())} : std::pair{0, 0};
        it = sizes.emplace(name, size).first;
    }
    return it->second;
}

bool overlap(const ScreenBox& a, const ScreenBox& b) {
    // The comparisons are strict, so boxes that merely share an edge do not overlap: 0 to 100
    // beside 100 to 200 passes.
    return a.left < b.right() && b.left < a.right() && a.bottom < b.top() && b.bottom < a.top();
}

bool onCanvas(const ScreenBox& box, double panY) {
    // Only the vertical range moves with the pan: with panY 200 a box must lie between 200 and
    // 1336. Touching the border is allowed.
    return box.left >= 0 && box.right() <= 640 && box.bottom >= panY && box.top() <= panY + 1136;
}

TEST(ScreenLayout, EveryImageOfEveryScreenIsInThePack) {
    for (const auto& screen : assetgen::screenLayouts()) {
        for (const auto& item : screen.items) {
            if (!item.image.empty()) {
                // imageSize gives width 0 for an image that cannot be read, so a positive width
                // shows that it was found and decoded.
                EXPECT_GT(imageSize(item.image).first, 0) << screen.name << ": " << item.image;
            }
        }
    }
}

// While a popup is open (everything after its dimmer) only its own buttons take touches.
std::size_t firstActiveItem(const assetgen::ScreenLayout& screen) {
    // Without a dimmer the result stays 0 and the whole screen is active. With several dimmers the
    // last one counts, as each match overwrites the one before.
    std::size_t first = 0;
    for (std::size_t i = 0; i < screen.items.size(); ++i) {
        if (screen.items[i].image == "BG_BLACK.png") {
            first = i;
        }
    }
    return first;
}

TEST(ScreenLayout, TouchTargetsDoNotOverlap) {
    for (const auto& screen : assetgen::screenLayouts()) {
        const auto boxes = assetgen::layoutBoxes(screen, imageSize);
        // boxes is indexed like screen.items. Starting j at i + 1 compares each pair once and no
        // button with itself.
        for (std::size_t i = firstActiveItem(screen); i < screen.items.size(); ++i) {
            for (std::size_t j = i + 1; j < screen.items.size(); ++j) {
                if (screen.items[i].button && screen.items[j].button) {
                    EXPECT_FALSE(overlap(boxes[i], boxes[j]))
                        << screen.name << ": " << screen.items[i].image << " and "
                        << screen.items[j].image;
                }
            }
        }
    }
}

TEST(ScreenLayout, ButtonsAndPopupsStayOnTheCanvas) {
    for (const auto& screen : assetgen::screenLayouts()) {
        const auto boxes = assetgen::layoutBoxes(screen, imageSize);
        bool inPopup = false;
        for (std::size_t i = 0; i < screen.items.size(); ++i) {
            const auto& item = screen.items[i];
            // Once the dimmer has been passed this stays true, so the items after it are checked
            // whether or not they are buttons. The win popup is named below because it must be
            // checked even on a screen without a dimmer.
            inPopup = inPopup || item.image == "BG_BLACK.png";
            if (item.image.empty() || item.image == "BG_BLACK.png") {
                continue;
            }
            if (item.button || inPopup || item.image == "Play_Area_Win_popup.png") {
                EXPECT_TRUE(onCanvas(boxes[i], screen.panY)) << screen.name << ": " << item.image;
            }
        }
    }
}

} // namespace
} // namespace asset_checks
