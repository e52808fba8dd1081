// The daily wheel shows, under its pointer at every stop angle 15n - 7.5, the prize it pays there.
#include "tests/assets/label_reader.h"
#include "tools/assetgen/art_style.h"
#include "wheel/daily_wheel_prizes_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace asset_checks {
namespace {

namespace dw = game::daily_wheel;
constexpr double kPi = 3.14159265358979323846;

// Where the wheel and its pointer stand on the screen.
constexpr double kWheelX = 320;
constexpr double kWheelY = 525;
constexpr double kPointerX = 321.999298;
constexpr double kPointerY = 849.996521;

std::vector<std::string> distinctPrizes() {
    std::set<int> prizes;
    for (int n = 1; n <= dw::kSegmentCount; ++n) {
        prizes.insert(dw::prizeAtStop(n));
    }
    std::vector<std::string> out;
    for (int prize : prizes) {
        out.push_back(std::to_string(prize));
    }
    return out;
}

TEST(DailyWheelArt, PaysThePrizeTableBackwards) {
    const int expected[25] = {0,   0,   800, 300, 500,  900, 400, 600,  700, 4000, 800, 100, 5000,
                              200, 100, 900, 300, 3000, 500, 600, 1000, 400, 700,  100, 2000};
    for (int n = 1; n <= 24; ++n) {
        EXPECT_EQ(dw::prizeAtStop(n), expected[n]) << "stop " << n;
        EXPECT_DOUBLE_EQ(dw::stopRotationDegrees(n), 15.0 * n - 7.5);
    }
}

TEST(DailyWheelArt, ShowsUnderThePointerThePrizePaidAtEveryStop) {
    Surface wheel = loadImage("Daily_Reword_Spinner_Main.png");
    ASSERT_NE(wheel, nullptr);
    const int size = widthOf(wheel.get());
    ASSERT_EQ(size, heightOf(wheel.get()));
    const std::vector<std::string> prizes = distinctPrizes();
    const double c = size / 2.0;
    const double r = assetgen::style::kDailyPrizeRadius;
    constexpr int w = 40;  // across the segment
    constexpr int h = 112; // along the radius
    for (int n = 1; n <= dw::kSegmentCount; ++n) {
        // the wheel as it stands after stopping: turned clockwise by the stop rotation
        Surface stopped = rotatedAboutCentre(wheel.get(), dw::stopRotationDegrees(n) * kPi / 180);
        const int x0 = int(c - w / 2.0);
        const int y0 = int(c - r - h / 2.0);
        const InkWindow window = inkOf(stopped.get(), x0, y0, w, h);
        // prizes are written along the radius, reading outwards
        const LabelPlacement where{w, h, c - x0, c - r - y0, -kPi / 2, false};
        const Reading reading = readLabel(window, prizes, assetgen::style::dailyPrize(), where);
        EXPECT_EQ(reading.text, std::to_string(dw::prizeAtStop(n)))
            << "stop " << n << " (score " << reading.score << ")";
        EXPECT_GT(reading.score, 0.8) << "stop " << n;
        EXPECT_GT(reading.margin, 0.03);
    }
}

TEST(DailyWheelArt, PointerTipReachesTheRimAboveThePrizes) {
    Surface wheel = loadImage("Daily_Reword_Spinner_Main.png");
    Surface pointer = loadImage("Daily_Reword_Spinner_Arrow.png");
    ASSERT_NE(wheel, nullptr);
    ASSERT_NE(pointer, nullptr);
    const int h = heightOf(pointer.get());
    int tipRow = -1;
    for (int y = h - 1; y >= 0 && tipRow < 0; --y) {
        for (int x = 0; x < widthOf(pointer.get()); ++x) {
            if (pixelAt(pointer.get(), x, y).a > 128) {
                tipRow = y;
                break;
            }
        }
    }
    ASSERT_GE(tipRow, 0);
    // anchor (0.5, 0.75): the image's bottom is 0.75 of its height below the anchor
    const double tipY = kPointerY - 0.75 * h + (h - tipRow);
    const double wheelRadius = widthOf(wheel.get()) / 2.0;
    EXPECT_LT(tipY, kWheelY + wheelRadius) << "the tip does not reach the wheel";
    EXPECT_GT(tipY, kWheelY + assetgen::style::kDailyPrizeRadius + 48)
        << "the tip covers the prize under it";
    EXPECT_NEAR(kPointerX, kWheelX, 2.5);
}

} // namespace
} // namespace asset_checks
