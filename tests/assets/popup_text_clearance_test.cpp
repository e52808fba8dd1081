// Text drawn into a popup's panel stays whole where the screen puts a button over the panel:
// no white ink of the panel's letters (their descenders and shadow included) lies under a button.
#include "tests/assets/pack_images.h"
#include "tools/assetgen/screen_layouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace asset_checks {
namespace {

using assetgen::ScreenBox;

// Room kept between a panel's letters and a button's edge, in design units: the text's shadow
// and the button's rim need it.
constexpr double kClearance = 4;

bool overlap(const ScreenBox& a, const ScreenBox& b) {
    return a.left < b.right() && b.left < a.right() && a.bottom < b.top() && b.bottom < a.top();
}

// White pixels of `panel` (placed at `at`) under `button`'s box grown by the clearance.
int whiteInkUnder(cairo_surface_t* panel, const ScreenBox& at, const ScreenBox& button) {
    const int x0 = std::max(0, int(std::floor((button.left - kClearance - at.left) / at.scale)));
    const int x1 = std::min(widthOf(panel),
                            int(std::ceil((button.right() + kClearance - at.left) / at.scale)));
    const int y0 = std::max(0, int(std::floor((at.top() - button.top() - kClearance) / at.scale)));
    const int y1 = std::min(heightOf(panel),
                            int(std::ceil((at.top() - button.bottom + kClearance) / at.scale)));
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            count += isWhite(pixelAt(panel, x, y)) ? 1 : 0;
    return count;
}

TEST(PopupTextClearance, NoLettersOfAPanelLieUnderTheButtonsOverIt) {
    std::map<std::string, Surface> images;
    const auto image = [&](const std::string& name) -> cairo_surface_t* {
        auto it = images.find(name);
        if (it == images.end())
            it = images.emplace(name, loadImage(name)).first;
        return it->second.get();
    };
    const auto sizeOf = [&](const std::string& name) {
        cairo_surface_t* s = image(name);
        return s != nullptr ? std::pair{widthOf(s), heightOf(s)} : std::pair{0, 0};
    };
    int popupsChecked = 0;
    for (const auto& screen : assetgen::screenLayouts()) {
        const auto boxes = assetgen::layoutBoxes(screen, sizeOf);
        const auto dimmer = std::find_if(screen.items.begin(), screen.items.end(),
                                         [](const auto& i) { return i.image == "BG_BLACK.png"; });
        if (dimmer == screen.items.end())
            continue;
        ++popupsChecked;
        for (auto p = std::size_t(dimmer - screen.items.begin()) + 1; p < screen.items.size();
             ++p) {
            const auto& panel = screen.items[p];
            if (panel.button || panel.image.empty() || image(panel.image) == nullptr)
                continue;
            for (std::size_t b = p + 1; b < screen.items.size(); ++b) {
                if (!screen.items[b].button || !overlap(boxes[p], boxes[b]))
                    continue;
                EXPECT_EQ(whiteInkUnder(image(panel.image), boxes[p], boxes[b]), 0)
                    << screen.name << ": " << panel.image << " under " << screen.items[b].image;
            }
        }
    }
    EXPECT_GT(popupsChecked, 0) << "the layouts hold popups";
}

} // namespace
} // namespace asset_checks
