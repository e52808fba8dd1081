/*
 * Computes a roulette spin as plain functions that hold no state between calls. Random draws
 * become a WheelTurns, from which wheelRotationAt gives the wheel's angle at any moment.
 * pocketReached reads the pocket under the unbent ball path at the landing frame, and runBend
 * measures the angle that carries this path over a given pocket. ballPointAt then applies that
 * bend frame by frame and blends into the turning pocket, so it needs the same landing index that
 * runBend worked from.
 */
#include "table/spin_plan.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "table/ball_path.h"
#include "table/landing_check.h"
#include "table/wheel_pockets_data.h"

namespace {

namespace wp = game::wheel_pockets;

constexpr float kFirstTurnSeconds = 1.3f;
constexpr float kLaterTurnSeconds = 2.5f;
constexpr double kFramesPerSecond = 60.0;

double radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

double angleOnLayer(engine::Vec2 p) {
    return std::atan2(p.y - kWheelCentreOnLayer.y, p.x - kWheelCentreOnLayer.x) * 180.0 /
           std::numbers::pi;
}

engine::Vec2 turnedOnLayer(engine::Vec2 p, double degrees) {
    const double c = std::cos(radians(degrees));
    const double s = std::sin(radians(degrees));
    const double dx = p.x - kWheelCentreOnLayer.x;
    const double dy = p.y - kWheelCentreOnLayer.y;
    return {static_cast<float>(kWheelCentreOnLayer.x + dx * c - dy * s),
            static_cast<float>(kWheelCentreOnLayer.y + dx * s + dy * c)};
}

// The part of a stretch that has passed, held at 0 before it and 1 after it: 2.55 s into the spin,
// the second turn (from 1.3, length 2.5) is at 0.5.
double share(double seconds, double from, double length) {
    return std::clamp((seconds - from) / length, 0.0, 1.0);
}

double smoothstep(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// An index past either end gives the first or last path point.
engine::Vec2 pathPoint(int index) {
    const auto& path = ballPath();
    return path[static_cast<std::size_t>(std::clamp(index, 0, kBallPathPoints - 1))];
}

engine::Vec2 pocketCentre(int pocket) {
    const auto& point = wp::pocketPoints[static_cast<std::size_t>(pocket)];
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

} // namespace

WheelTurns planWheelTurns(float start, const std::array<uint32_t, 4>& draws) {
    WheelTurns wheel;
    // fmod keeps the sign, so a start of -390 gives -30 and the next line makes it 330.
    const double turned = std::fmod(static_cast<double>(start), 360.0);
    wheel.start = static_cast<float>(turned < 0 ? turned + 360.0 : turned);
    if (wheel.start >= 360.0f) {
        wheel.start = 0; // a hair below 0 rounds up to 360 in float
    }
    for (std::size_t turn = 0; turn < wheel.turns.size(); ++turn) {
        // Between -360 and -301 degrees: a draw of 125 gives 5 - 360 = -355.
        wheel.turns[turn] = static_cast<float>(draws[turn] % 60) - 360.0f;
    }
    // Dividing by 2^32 keeps this below a full 360. A draw of 2^31 gives 180, split as about 61.6
    // over 1.3 s and 118.4 over 2.5 s.
    const double extra = static_cast<double>(draws[3]) / 4294967296.0 * 360.0;
    const double beforeTheLastTurn = kFirstTurnSeconds + kLaterTurnSeconds;
    const double firstShare = extra * kFirstTurnSeconds / beforeTheLastTurn;
    wheel.turns[0] -= static_cast<float>(firstShare);
    wheel.turns[1] -= static_cast<float>(extra - firstShare);
    return wheel;
}

float wheelRotationAt(const WheelTurns& wheel, float seconds) {
    const double s = seconds;
    const double turned =
        wheel.turns[0] * share(s, 0, kFirstTurnSeconds) +
        wheel.turns[1] * share(s, kFirstTurnSeconds, kLaterTurnSeconds) +
        wheel.turns[2] * share(s, kFirstTurnSeconds + kLaterTurnSeconds, kLaterTurnSeconds);
    return static_cast<float>(wheel.start + turned);
}

// The small subtraction absorbs float error: 4.3f x 60 is slightly over 258, and a bare ceil would
// give 259.
int landingIndex(float ballLandDelay) {
    // A one-shot fires on the first frame that reaches its delay; the ball steps once a frame.
    return std::clamp(static_cast<int>(std::ceil(ballLandDelay * kFramesPerSecond - 1e-4)), 1,
                      kBallPathPoints - 1);
}

int pocketOfSector(engine::Vec2 point) {
    const double sector = 360.0 / wp::kPocketCount;
    // Clockwise from the top of the wheel, where pocket 0 sits.
    const double fromTop = std::atan2(point.x - wp::kWheelCentre.x, point.y - wp::kWheelCentre.y) *
                           180.0 / std::numbers::pi;
    // Half a sector centres pocket 0 on the top, and 720 keeps the angle positive. Pocket 28's
    // centre lies about 9.1 degrees from the top; 9.1 + 4.7 = 13.9, over 9.47 gives k = 1, which
    // is 28.
    const double turned = std::fmod(fromTop + sector / 2 + 720.0, 360.0);
    const int k = std::min(static_cast<int>(turned / sector), wp::kPocketCount - 1);
    return wp::wheelOrder[static_cast<std::size_t>(k)];
}

int pocketReached(const WheelTurns& wheel, float ballLandDelay) {
    const int index = landingIndex(ballLandDelay);
    const float rotation = wheelRotationAt(wheel, static_cast<float>(index / kFramesPerSecond));
    return pocketOfSector(toWheelSpace(pathPoint(index), rotation));
}

engine::Vec2 fromWheelSpace(engine::Vec2 point, float rotation) {
    // The inverse of toWheelSpace: the wheel's own offset turned clockwise by the rotation.
    const double c = std::cos(radians(rotation));
    const double s = std::sin(radians(rotation));
    const double dx = point.x - wp::kWheelCentre.x;
    const double dy = point.y - wp::kWheelCentre.y;
    return {static_cast<float>(kWheelCentreOnLayer.x + dx * c + dy * s),
            static_cast<float>(kWheelCentreOnLayer.y - dx * s + dy * c)};
}

float runBend(const WheelTurns& wheel, float ballLandDelay, int pocket) {
    const int index = landingIndex(ballLandDelay);
    const float rotation = wheelRotationAt(wheel, static_cast<float>(index / kFramesPerSecond));
    const double target = angleOnLayer(fromWheelSpace(pocketCentre(pocket), rotation));
    // The raw difference can go the long way round: target 170 and path -170 give 340, which
    // becomes -20.
    double bend = std::fmod(target - angleOnLayer(pathPoint(index)), 360.0);
    if (bend > 180.0) {
        bend -= 360.0;
    } else if (bend <= -180.0) {
        bend += 360.0;
    }
    return static_cast<float>(bend);
}

engine::Vec2 bentRunPoint(int index, float bend, int landing) {
    // With landing 240, index 60 has 0.156 of the bend. Past the landing the share stays 1.
    const double grown = smoothstep(static_cast<double>(index) / std::max(landing, 1));
    return turnedOnLayer(pathPoint(index), bend * grown);
}

engine::Vec2 ballPointAt(int index, float bend, int landing, engine::Vec2 pocketOnLayer) {
    const engine::Vec2 run = bentRunPoint(index, bend, landing);
    const int settleFrom = landing - kSettlePoints;
    const int restFrom = landing - kRestPoints;
    if (index >= restFrom) {
        return pocketOnLayer;
    }
    if (index <= settleFrom) {
        return run;
    }
    // With landing 240 the blend runs from 222 to 237, and index 230 is about 0.55 of the way. Its
    // zero slope at both ends avoids a jerk on leaving the run or reaching the pocket.
    const float t = static_cast<float>(
        smoothstep(static_cast<double>(index - settleFrom) / (restFrom - settleFrom)));
    return run + (pocketOnLayer - run) * t;
}
