#include "table/ball_path.h"

#include <cmath>
#include <numbers>

namespace {

// The path is laid out in polar form round the wheel centre: a radius and an unwrapped angle
// (degrees, anticlockwise positive, so the clockwise run makes it fall) for each point. Each turn
// is given a linear speed that eases off, and the angles of its steps are then scaled so that
// the turn ends exactly where it must.

constexpr int kFirstTurnEnd = 90;   // end of the outer turn
constexpr int kRingPoint = 203;     // the ball reaches the pocket ring
constexpr int kLastFreePoint = 285; // from here the ball settles on fixed points
constexpr int kLast = kBallPathPoints - 1;

constexpr engine::Vec2 kStart{536, 1401};
constexpr engine::Vec2 kOnRing{465, 1401};
constexpr engine::Vec2 kSettle[3] = {{465, 1413}, {465, 1404}, {465, 1401}};

// Radius on the landing stretch: well inside the band where every angle is within reach of a
// pocket.
constexpr double kLandingRadius = 144.0;

double degrees(double radians) {
    return radians * 180.0 / std::numbers::pi;
}

double angleOf(engine::Vec2 p) {
    return degrees(std::atan2(p.y - kWheelCentreOnLayer.y, p.x - kWheelCentreOnLayer.x));
}

double radiusOf(engine::Vec2 p) {
    return std::hypot(p.x - kWheelCentreOnLayer.x, p.y - kWheelCentreOnLayer.y);
}

double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

double smoothstep(double t) {
    return t * t * (3.0 - 2.0 * t);
}

// From a at point i0 to b at point i1, eased in and out.
double ease(int i, int i0, int i1, double a, double b) {
    return lerp(a, b, smoothstep(double(i - i0) / double(i1 - i0)));
}

double radiusAt(int i) {
    if (i <= 86) {
        return lerp(radiusOf(kStart), 210.0, i / 86.0); // outer turn, 216 down to 210
    }
    if (i <= 94) {
        return ease(i, 86, 94, 210.0, 193.0); // leaves the outer track
    }
    if (i <= 191) {
        return lerp(193.0, 183.0, (i - 94) / 97.0); // second turn, 193 down to 183
    }
    if (i <= kRingPoint) {
        return ease(i, 191, kRingPoint, 183.0, radiusOf(kOnRing)); // drops onto the ring
    }
    if (i <= 215) {
        return ease(i, kRingPoint, 215, radiusOf(kOnRing), kLandingRadius);
    }
    if (i <= 272) {
        return kLandingRadius;
    }
    return ease(i, 272, kLastFreePoint, kLandingRadius, radiusOf(kSettle[0]));
}

// Fills angle[from + 1 .. to] from angle[from] so that the steps follow a linear speed going
// from `speedFrom` to `speedTo` (units per step) and the turn ends at `endAngle`.
void runTurn(double* angle, int from, int to, double endAngle, double speedFrom, double speedTo) {
    double steps[kBallPathPoints] = {};
    double sum = 0;
    for (int i = from; i < to; ++i) {
        const double t = double(i - from) / double(to - from - 1);
        const double radius = 0.5 * (radiusAt(i) + radiusAt(i + 1));
        steps[i] = degrees(lerp(speedFrom, speedTo, t) / radius);
        sum += steps[i];
    }
    const double scale = (angle[from] - endAngle) / sum;
    for (int i = from; i < to; ++i) {
        angle[i + 1] = angle[i] - steps[i] * scale;
    }
}

std::array<engine::Vec2, kBallPathPoints> buildPath() {
    double angle[kBallPathPoints] = {};
    angle[0] = angleOf(kStart);
    runTurn(angle, 0, kFirstTurnEnd, angle[0] - 360.0, 16.0, 13.5);
    runTurn(angle, kFirstTurnEnd, kRingPoint, angleOf(kOnRing) - 720.0, 12.0, 10.5);
    runTurn(angle, kRingPoint, kLastFreePoint, angleOf(kSettle[0]) - 1080.0, 12.0, 9.5);

    std::array<engine::Vec2, kBallPathPoints> path{};
    for (int i = 0; i < kLastFreePoint; ++i) {
        const double radians = angle[i] * std::numbers::pi / 180.0;
        const double r = radiusAt(i);
        path[i] = {static_cast<float>(kWheelCentreOnLayer.x + r * std::cos(radians)),
                   static_cast<float>(kWheelCentreOnLayer.y + r * std::sin(radians))};
    }
    path[0] = kStart;
    path[kRingPoint] = kOnRing;
    for (int k = 0; k < 3; ++k) {
        path[kLastFreePoint + k] = kSettle[k];
    }
    static_assert(kLastFreePoint + 2 == kLast);
    return path;
}

} // namespace

const std::array<engine::Vec2, kBallPathPoints>& ballPath() {
    static const std::array<engine::Vec2, kBallPathPoints> path = buildPath();
    return path;
}
