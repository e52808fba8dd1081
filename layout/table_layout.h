#pragma once
// Where the table screen puts its nodes: design units on the table's game layer (640 wide, the
// wheel area above y = 1136), mapped to the device by the screen-adaptation factors.
#include <array>

#include "engine/scene/geometry.h"
#include "layout/axis_factors.h"
#include "layout/screen_adaptation.h"

namespace table_layout {

inline constexpr const char* kFont = "ARLRDBD.ttf";
inline constexpr engine::Vec2 kWheelCentre{320, 1402};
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

// The five chip buttons on the chip panel, in the panel's own space.
inline constexpr std::array<engine::Vec2, 5> kChipButtonPositions = {
    {{44, 90}, {90, 44}, {142, 90}, {191, 45}, {236, 90}}};

// Opacities that carry state.
inline constexpr unsigned char kEnabled = 255;
inline constexpr unsigned char kDimmed = 150;
inline constexpr unsigned char kChosenChip = 175;
inline constexpr unsigned char kPanelOpen = 254;  // on the chip-panel toggle
inline constexpr unsigned char kChipPlaced = 254; // on the table background, during a touch
inline constexpr unsigned char kNothingPlaced = 255;

} // namespace table_layout
