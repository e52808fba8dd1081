#pragma once
// Where the lobby puts its images: design points on the whole extended view (the top row moves
// down by LongdeviceScaleYDiff on tall devices). The lobby builds from these, and the asset
// generator lays its review screens and overlap checks out from the same numbers.
#include <array>

#include "engine/scene/geometry.h"

namespace lobby_layout {

inline constexpr engine::Vec2 kTitle{325, 890};
inline constexpr engine::Vec2 kTitleRings{130, 61}; // in the title's own space

// The top row: sound, social page, instructions and statistics.
inline constexpr float kTopRowY = 1083;
inline constexpr float kSoundButtonX = 66;
inline constexpr float kSocialButtonX = 171;
inline constexpr float kInstructionsButtonX = 359;
inline constexpr float kStatisticsButtonX = 472;
// Both then move right by these view units, after the design point is mapped to the view.
inline constexpr float kInstructionsButtonNudge = 24;
inline constexpr float kStatisticsButtonNudge = 16;

// The table carousel.
inline constexpr engine::Vec2 kCarouselGlow{328, 615};
inline constexpr engine::Vec2 kCarouselTable{322, 622};
inline constexpr engine::Vec2 kNextButton{556, 618};
inline constexpr engine::Vec2 kPrevButton{74, 618};

inline constexpr engine::Vec2 kAvatar{320, 364};

// The totals: biggest win, last win, net worth; a plate, its caption above, its glow, its number.
inline constexpr std::array<float, 3> kTotalPlateX = {108, 323, 538};
inline constexpr std::array<float, 3> kTotalCaptionX = {108, 323, 536};
inline constexpr std::array<float, 3> kTotalGlowX = {108, 322, 538};
inline constexpr float kTotalPlateY = 335;
inline constexpr float kTotalCaptionY = 356;
inline constexpr std::array<engine::Vec2, 3> kTotalNumbers = {{{102, 322}, {319, 322}, {534, 322}}};
// The widest a number may run on its plate's dark field (176 wide, the number up to 6 off its
// middle) before it is drawn smaller.
inline constexpr float kTotalTextWidth = 150;

inline constexpr engine::Vec2 kPlayButton{322, 178};

// The daily-wheel button: its turning back, the chips, the front that is the button, the panel.
inline constexpr engine::Vec2 kWheelButtonBack{572, 160};
inline constexpr engine::Vec2 kWheelButtonChips{572, 154};
inline constexpr engine::Vec2 kWheelButtonFront{576, 168};
inline constexpr engine::Vec2 kWheelButtonPanel{572, 107};

// The rewarded-video button and its panel.
inline constexpr engine::Vec2 kVideoButton{64, 164};
inline constexpr engine::Vec2 kVideoButtonPanel{70, 106};

} // namespace lobby_layout
