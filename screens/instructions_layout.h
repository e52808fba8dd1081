#pragma once
// Where the instructions screen puts its images: design points of the 640 x 1136 design. The top
// row (privacy, home) moves down by LongdeviceScaleYDiff on tall devices. The screen builds from
// these, and the asset generator lays its review screen and overlap checks out from them.
#include "engine/scene/geometry.h"

namespace instructions_layout {

inline constexpr engine::Vec2 kBackground{320, 568};
inline constexpr engine::Vec2 kTitle{320, 983};
inline constexpr engine::Vec2 kPage{305, 551};
inline constexpr engine::Vec2 kPrivacyButton{534, 1085};
inline constexpr engine::Vec2 kHomeButton{68, 1084};
inline constexpr engine::Vec2 kNextButton{563, 163};
inline constexpr engine::Vec2 kPreviousButton{73, 163};
inline constexpr float kPageButtonScale = 0.8f;

} // namespace instructions_layout
