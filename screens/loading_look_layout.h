#pragma once
// Where the splash and the loading screen put their images: design points of the 640 x 1136
// design. Both screens build from these, and the asset generator lays its review screen out from
// them.
#include "engine/scene/geometry.h"

namespace loading_look_layout {

inline constexpr engine::Vec2 kBackground{320, 568};
inline constexpr engine::Vec2 kSpinner{345, 484};
inline constexpr engine::Vec2 kProgressBar{320, 250}; // the bar and its back plate

} // namespace loading_look_layout
