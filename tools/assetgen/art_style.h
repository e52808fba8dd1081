#pragma once
// Text styles and radii of the pack's labelled artwork, shared by the recipes and the checks that
// read the labels back out of the images.
#include "tools/assetgen/text.h"

namespace assetgen::style {

// Numerals of the betting grid ("Play_area_Number.png"), centred in their cells.
inline TextStyle boardNumeral() {
    TextStyle s;
    s.size = 30;
    return s;
}
inline TextStyle zeroNumeral() {
    TextStyle s;
    s.size = 34;
    return s;
}

// Pocket numbers of the wheel rotor ("Spin_ani_2.png"): centred on the pocket points, their tops
// pointing away from the wheel's centre.
inline constexpr int kRotorSize = 340;
inline constexpr double kPocketRingInner = 126;
inline constexpr double kPocketRingOuter = 163;
inline TextStyle rotorNumeral() {
    TextStyle s;
    s.size = 16;
    return s;
}

// Prizes of the daily wheel ("Daily_Reword_Spinner_Main.png"): along the radius of their segment,
// reading outwards, centred at this radius.
inline constexpr int kDailyWheelSize = 560;
inline constexpr double kDailyPrizeRadius = 178;
inline TextStyle dailyPrize() {
    TextStyle s;
    s.size = 38;
    s.outline = hex(0x2a0a3a);
    s.outlineWidth = 2.5;
    return s;
}

// Captions of the statistics panels.
inline constexpr double kSummaryCaptionLeft = 34; // in the summary panel's pixels
inline TextStyle summaryCaption() {
    TextStyle s;
    s.size = 24;
    return s;
}
inline constexpr double kSlotCaptionOffset = 64;  // disc captions, left of the counter
inline constexpr double kDozenCaptionOffset = 86; // pill captions of slots 37-39
inline TextStyle slotCaption(bool wide) {
    TextStyle s;
    s.size = wide ? 17 : 19;
    return s;
}

// Chips: the table's ("Coin_main_%d.png", a chip centred in its square image) and the five on
// each lobby card ("Level_Table_%d.png", left to right on one row, in the card's pixels).
inline constexpr int kTableChipImageSize = 56;
inline constexpr double kTableChipRadius = 27.5;
inline constexpr double kCardChipFirstX = 60;
inline constexpr double kCardChipStep = 60;
inline constexpr double kCardChipY = 118;
inline constexpr double kCardChipRadius = 25;

} // namespace assetgen::style
