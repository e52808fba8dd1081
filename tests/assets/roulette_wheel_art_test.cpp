// The roulette wheel: the pocket points lie on a circle round the centre of "Spin_ani_1.png", and
// the rotor "Spin_ani_2.png", centred on it, shows every pocket's number on its point, in the
// double-zero order, on a pocket of its colour.
#include "table/wheel_pockets_data.h"
#include "tests/assets/label_reader.h"
#include "tools/assetgen/art_style.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace asset_checks {
namespace {

namespace wp = game::wheel_pockets;
constexpr double kPi = 3.14159265358979323846;

std::string label(int pocket) {
    return pocket == 37 ? "00" : std::to_string(pocket);
}

// Cairo angle (clockwise from +x on screen) and distance of a pocket point round the centre.
double angleOf(wp::PocketPoint p) {
    return std::atan2(-(p.y - wp::kWheelCentre.y), p.x - wp::kWheelCentre.x);
}
double radiusOf(wp::PocketPoint p) {
    return std::hypot(p.x - wp::kWheelCentre.x, p.y - wp::kWheelCentre.y);
}

TEST(RouletteWheelArt, WheelImageIsCentredOnThePocketCircle) {
    Surface base = loadImage("Spin_ani_1.png");
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(widthOf(base.get()), 518);
    EXPECT_EQ(heightOf(base.get()), 512);
    for (int k = 0; k < wp::kPocketCount; ++k) {
        EXPECT_NEAR(radiusOf(wp::pocketPoints[k]), wp::kPocketRadius, 5.0) << "pocket " << k;
    }
}

TEST(RouletteWheelArt, PocketPointsGoRoundInTheWheelOrder) {
    // clockwise on screen from the top: each next pocket a little further round
    double previous = angleOf(wp::pocketPoints[wp::wheelOrder[0]]);
    EXPECT_NEAR(previous, -kPi / 2, 0.05);
    for (std::size_t i = 1; i < wp::wheelOrder.size(); ++i) {
        double a = angleOf(wp::pocketPoints[wp::wheelOrder[i]]);
        while (a < previous) {
            a += 2 * kPi;
        }
        EXPECT_NEAR(a - previous, 2 * kPi / 38, 0.04) << "after pocket " << wp::wheelOrder[i - 1];
        previous = a;
    }
}

TEST(RouletteWheelArt, BallTrackAndPocketRingAreOpaque) {
    Surface base = loadImage("Spin_ani_1.png");
    ASSERT_NE(base, nullptr);
    // the ball runs between radius 139.5 and 216 round the centre
    for (double r = 139.5; r <= 216; r += 4) {
        for (int i = 0; i < 72; ++i) {
            const double a = 2 * kPi * i / 72;
            const Pixel p =
                pixelAt(base.get(), int(259 + r * std::cos(a)), int(256 + r * std::sin(a)));
            EXPECT_EQ(p.a, 255) << "r " << r << " angle " << i * 5;
        }
    }
}

class RotorArt : public ::testing::Test {
protected:
    void SetUp() override {
        rotor_ = loadImage("Spin_ani_2.png");
        ASSERT_NE(rotor_, nullptr);
        ASSERT_EQ(widthOf(rotor_.get()), heightOf(rotor_.get()));
        half_ = widthOf(rotor_.get()) / 2.0;
    }
    // A pocket-table point (wheel-frame space) in rotor pixels: the rotor's centre sits on the
    // wheel centre.
    double px(double x) const { return x - wp::kWheelCentre.x + half_; }
    double py(double y) const { return 2 * half_ - (y - wp::kWheelCentre.y + half_); }

    Surface rotor_;
    double half_ = 0;
};

TEST_F(RotorArt, EveryPocketHasItsColourRoundItsNumber) {
    for (int k = 0; k < wp::kPocketCount; ++k) {
        const wp::PocketPoint p = wp::pocketPoints[k];
        const double a = angleOf(p);
        for (double dr : {-13.0, 13.0}) {
            const double r = radiusOf(p) + dr;
            const Pixel pixel =
                pixelAt(rotor_.get(), int(half_ + r * std::cos(a)), int(half_ + r * std::sin(a)));
            switch (wp::pocketColour(k)) {
            case wp::PocketColour::Green:
                EXPECT_TRUE(isGreen(pixel)) << "pocket " << k;
                break;
            case wp::PocketColour::Red:
                EXPECT_TRUE(isRed(pixel)) << "pocket " << k;
                break;
            case wp::PocketColour::Black:
                EXPECT_TRUE(isBlack(pixel)) << "pocket " << k;
                break;
            }
        }
    }
}

TEST_F(RotorArt, EveryPocketShowsItsNumberOnItsPoint) {
    std::vector<std::string> labels;
    for (int k = 0; k < wp::kPocketCount; ++k) {
        labels.push_back(label(k));
    }
    constexpr int w = 28;
    constexpr int h = 22;
    for (int k = 0; k < wp::kPocketCount; ++k) {
        const wp::PocketPoint p = wp::pocketPoints[k];
        // turn the rotor until the pocket is at the top; its number then stands upright there
        Surface turned = rotatedAboutCentre(rotor_.get(), -kPi / 2 - angleOf(p));
        const double r = radiusOf(p);
        const int x0 = int(half_ - w / 2.0);
        const int y0 = int(half_ - r - h / 2.0);
        const InkWindow window = inkOf(turned.get(), x0, y0, w, h);
        const LabelPlacement where{w, h, half_ - x0, half_ - r - y0, 0, false};
        const Reading reading = readLabel(window, labels, assetgen::style::rotorNumeral(), where);
        EXPECT_EQ(reading.text, label(k)) << "pocket " << k << " (score " << reading.score << ")";
        EXPECT_GT(reading.score, 0.8) << "pocket " << k;
        EXPECT_GT(reading.margin, 0.03);
    }
}

TEST_F(RotorArt, MarkersOnThePocketPointsFallOnTheRotor) {
    // a marker at any pocket point lies on the drawn pocket ring, which is fully opaque
    for (int k = 0; k < wp::kPocketCount; ++k) {
        const wp::PocketPoint p = wp::pocketPoints[k];
        EXPECT_EQ(pixelAt(rotor_.get(), int(px(p.x)), int(py(p.y))).a, 255) << "pocket " << k;
        EXPECT_GT(radiusOf(p), assetgen::style::kPocketRingInner + 8);
        EXPECT_LT(radiusOf(p), assetgen::style::kPocketRingOuter - 8);
    }
}

} // namespace
} // namespace asset_checks
