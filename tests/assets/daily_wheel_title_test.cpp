// The daily wheel's title is seen only through the black veil (alpha 170) that the wheel and its
// result popup lay over the screen, on its maroon light panel. Under that veil its letters must
// still stand out from what lies behind them.
#include "tests/assets/pack_images.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace asset_checks {
namespace {

constexpr double kVeilAlpha = 170.0 / 255.0;

double linear(double channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance of a colour with channels 0-255.
double luminance(double r, double g, double b) {
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

// The luminance of every pixel of the title as the player sees it: over the panel (both centred
// on the same point), under the veil.
std::vector<double> veiledTitle(cairo_surface_t* title, cairo_surface_t* panel) {
    const int dx = (widthOf(panel) - widthOf(title)) / 2;
    const int dy = (heightOf(panel) - heightOf(title)) / 2;
    std::vector<double> out;
    for (int y = 0; y < heightOf(title); ++y) {
        for (int x = 0; x < widthOf(title); ++x) {
            const Pixel t = pixelAt(title, x, y);
            const Pixel p = pixelAt(panel, x + dx, y + dy);
            const double a = t.a / 255.0;
            const double pa = p.a / 255.0;
            const auto mix = [&](int top, int under) {
                return (a * top + (1 - a) * pa * under) * (1 - kVeilAlpha);
            };
            out.push_back(luminance(mix(t.r, p.r), mix(t.g, p.g), mix(t.b, p.b)));
        }
    }
    return out;
}

double percentile(std::vector<double> values, double fraction) {
    const auto at = values.begin() + std::ptrdiff_t(fraction * double(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

// Contrast ratio of the letters' face (the lightest few per cent of the title) to the ground
// (its median: the letters cover well under half of the title's box). The veil leaves at most a
// third of the light, which caps any ratio at about 2.8; the ratio asked for is most of that.
TEST(DailyWheelTitle, LettersStandOutFromThePanelUnderTheVeil) {
    Surface title = loadImage("Daily_Reword_Text_main.png");
    Surface panel = loadImage("Daily_Reword_Ligh_Panel.png");
    ASSERT_NE(title, nullptr);
    ASSERT_NE(panel, nullptr);
    const std::vector<double> seen = veiledTitle(title.get(), panel.get());
    const double face = percentile(seen, 0.97);
    const double ground = percentile(seen, 0.5);
    EXPECT_GE((face + 0.05) / (ground + 0.05), 2.3) << "face " << face << ", ground " << ground;
}

} // namespace
} // namespace asset_checks
