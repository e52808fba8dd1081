#pragma once
// The roulette wheel's pockets as data: their order round the wheel and the centre point of each
// pocket in the space of the wheel image (the 518 x 512 wheel, origin bottom-left, y upwards).
// Pockets are indexed 0-36 for the numbers 0-36 and 37 for 00.
#include <array>

namespace game::wheel_pockets {

inline constexpr int kPocketCount = 38;
inline constexpr int kDoubleZeroPocket = 37;

struct PocketPoint {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const PocketPoint&) const = default;
};

// The wheel's centre in the same space; the pockets lie about 145 units from it.
inline constexpr PocketPoint kWheelCentre = {259, 256};
inline constexpr int kPocketRadius = 145;

// Pocket centres, indexed by pocket.
inline constexpr std::array<PocketPoint, kPocketCount> pocketPoints = {{
    {259, 402}, // 0
    {284, 110}, // 1
    {235, 399}, // 2
    {369, 156}, // 3
    {152, 355}, // 4
    {403, 245}, // 5
    {116, 268}, // 6
    {380, 335}, // 7
    {140, 178}, // 8
    {304, 392}, // 9
    {211, 116}, // 10
    {366, 354}, // 11
    {153, 158}, // 12
    {307, 116}, // 13
    {211, 393}, // 14
    {382, 177}, // 15
    {137, 336}, // 16
    {403, 269}, // 17
    {117, 245}, // 18
    {130, 199}, // 19
    {392, 315}, // 20
    {119, 292}, // 21
    {401, 221}, // 22
    {170, 371}, // 23
    {351, 139}, // 24
    {189, 128}, // 25
    {327, 384}, // 26
    {233, 113}, // 27
    {282, 399}, // 28
    {170, 141}, // 29
    {348, 372}, // 30
    {121, 221}, // 31
    {399, 292}, // 32
    {127, 314}, // 33
    {392, 198}, // 34
    {189, 384}, // 35
    {328, 127}, // 36
    {258, 110}, // 37 = 00
}};

// The pockets going round the wheel clockwise from the top (the double-zero wheel order).
inline constexpr std::array<int, kPocketCount> wheelOrder = {
    0,  28, 9,  26, 30, 11, 7, 20, 32, 17, 5, 22, 34, 15, 3, 24, 36, 13, 1,
    37, 27, 10, 25, 29, 12, 8, 19, 31, 18, 6, 21, 33, 16, 4, 23, 35, 14, 2};

// The colour of a pocket: 0 and 00 are green, the rest follow the table's red set.
enum class PocketColour { Green, Red, Black };

constexpr PocketColour pocketColour(int pocket) {
    constexpr std::array<int, 18> red = {1,  3,  5,  7,  9,  12, 14, 16, 18,
                                         19, 21, 23, 25, 27, 30, 32, 34, 36};
    if (pocket == 0 || pocket == kDoubleZeroPocket) {
        return PocketColour::Green;
    }
    for (int r : red) {
        if (r == pocket) {
            return PocketColour::Red;
        }
    }
    return PocketColour::Black;
}

} // namespace game::wheel_pockets
