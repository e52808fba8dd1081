#pragma once
// Where the table screen puts its nodes: design units on the table's game layer (640 wide, the
// wheel area above y = 1136), mapped to the device by the screen-adaptation factors.
#include "layout/button_looks.h"
#include <array>

#include "engine/scene/geometry.h"
#include "layout/axis_factors.h"
#include "layout/image_centre.h"
#include "layout/screen_adaptation.h"

namespace table_layout {

inline constexpr const char* kFont = "ARLRDBD.ttf";

// The background and the board, anchored at their bottom centre.
inline constexpr engine::Vec2 kBackgroundPosition{320, 0};
inline constexpr engine::Vec2 kBoardPosition{320, 185};

// The wheel (its rotor at the centre of its base), the ball where its run starts, and the result
// display over the wheel with the number a little left of the display's centre.
inline constexpr engine::Vec2 kWheelCentre{320, 1402};
inline constexpr engine::Vec2 kBallStart{485, 1494};
inline constexpr engine::Vec2 kResultDisplayPosition{322, 1403};
constexpr engine::Vec2 resultNumberPosition(engine::Size display) {
    return imageCentre(display) - engine::Vec2{7, 0};
}
inline constexpr int kEffectsZ = 101;
inline constexpr int kChipInHandZ = 10;
inline constexpr int kCursorZ = 100;
inline constexpr int kResultPopupZ = 100;

// The screen-width and screen-height factors of the adaptation (1 in portrait).
inline float widthFactor() {
    return horizontalAxisFactor();
}
inline float heightFactor() {
    return screenSize.height / designResolutionSize.height;
}

// A design point on the game layer.
inline engine::Vec2 at(float x, float y) {
    return {x * horizontalAxisFactor(), y * verticalAxisFactor()};
}

struct UpperButton {
    int number; // "Upper_button_%d.png"
    engine::Vec2 position;
};

// The round buttons, in the order a touch tries them: video offer, CLEAR, DOUBLE, UNDO, SPIN,
// BACK.
inline constexpr std::array<UpperButton, 6> kUpperButtons = {{{1, {583, 665}},
                                                              {2, {584, 550}},
                                                              {3, {584, 438}},
                                                              {4, {584, 328}},
                                                              {5, {543, 223}},
                                                              {7, {65, 336}}}};
inline constexpr int kVideoOfferButton = 1;
inline constexpr int kClearButton = 2;
inline constexpr int kDoubleButton = 3;
inline constexpr int kUndoButton = 4;
inline constexpr int kSpinButton = 5;
inline constexpr int kBackButton = 7;

// The chip panel (anchored at its lower left, 0.05 / 0) and the toggle that opens it, showing the
// chosen chip.
inline constexpr engine::Vec2 kChipPanelPosition{142, 177};
inline constexpr engine::Vec2 kChipPanelGlowPosition{142, 67}; // in the panel's own space
inline constexpr engine::Vec2 kChipTogglePosition{66, 227};

// The HUD: the number strip (anchored at its bottom centre), the three glowing plates, and the
// boxes of balance, total bet and last win, each with its counter 21 units below the box.
inline constexpr engine::Vec2 kNumberStripPosition{319, 272};
inline constexpr std::array<engine::Vec2, 3> kHudGlowPositions = {
    {{113, 132}, {320, 132}, {530, 132}}};
struct HudBox {
    const char* image;
    engine::Vec2 position;
};
inline constexpr std::array<HudBox, 3> kHudBoxes = {{{"Play_area_Board_2.png", {112, 154}},
                                                     {"Play_area_Board_3.png", {315, 152}},
                                                     {"Play_area_Board_4.png", {528, 152}}}};
inline constexpr float kHudCounterDrop = 21;

// The recent column's plate and the result popup.
inline constexpr engine::Vec2 kRecentPanelPosition{66, 664};
inline constexpr engine::Vec2 kResultPopupPosition{314, 630};
// The result popup's lines about its centre: the title above it, the bet at it, the win below.
inline constexpr engine::Vec2 kResultTitleOffset{0, 65};
inline constexpr engine::Vec2 kResultWinOffset{0, -55};

// The five chip buttons on the chip panel, in the panel's own space.
inline constexpr std::array<engine::Vec2, 5> kChipButtonPositions = {
    {{44, 90}, {90, 44}, {142, 90}, {191, 45}, {236, 90}}};

// Opacities that show a state the table's widgets keep: a button that can be pressed or not, the
// chip chosen, the chip panel open, the chip in hand placed (shown on the table background).
using button_looks::kDimmed;
using button_looks::kEnabled;
inline constexpr unsigned char kChosenChip = 175;
inline constexpr unsigned char kPanelOpen = 254;  // on the chip-panel toggle
inline constexpr unsigned char kChipPlaced = 254; // on the table background, during a touch
inline constexpr unsigned char kNothingPlaced = 255;

} // namespace table_layout
