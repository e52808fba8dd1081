#pragma once
// Where the daily wheel comes to rest: the rule that turns the rotation reached by a spin into
// the segment it snaps to, so that the pointer always stands over the centre of the segment paid.
namespace game::daily_wheel {

struct WheelStop {
    int stop = 0;             // n, 1..24: the wheel rests at rotation 15n - 7.5
    int stopSegment = 0;      // 26 - n: the prize is free_Chip[stopSegment - 1]
    float snapRotation = 0.f; // degrees, within one turn
};

// The stop for a wheel that reached `rotationDegrees` (0 or more): the whole degrees of the
// rotation within one turn, m, give n = ceil(m / 15), and m = 0 counts as n = 24.
WheelStop stopForRotation(float rotationDegrees);

// Degrees turned by a spin of start speed s: s + (s - 1) + ... + 1.
constexpr int spinTurnDegrees(int startSpeed) {
    return startSpeed * (startSpeed + 1) / 2;
}

} // namespace game::daily_wheel
