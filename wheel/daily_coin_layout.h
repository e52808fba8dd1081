#pragma once
// Design coordinates of the daily wheel's screen. The wheel, its pointer and the popup panels are
// where the prize artwork expects them; the light panel, the title and the spin hint stand where
// the artwork was drawn for.
#include "engine/scene/geometry.h"

namespace game::daily_wheel::layout {

using engine::Vec2;

inline constexpr Vec2 kScreenCentre{320, 568};
inline constexpr Vec2 kLightPanel{320, 1030};
inline constexpr Vec2 kSpinnerFrame{320, 568};

inline constexpr Vec2 kWheel{320, 525};
inline constexpr Vec2 kPointer{321.999298f, 849.996521f};
inline constexpr Vec2 kPointerAnchor{0.5f, 0.75f};
inline constexpr Vec2 kSpinHint{470, 525};
inline constexpr Vec2 kSpinHintSwing{20, 0};
inline constexpr Vec2 kHomeButton{320, 150};

inline constexpr Vec2 kCongratulations{320, 885};
inline constexpr Vec2 kPopupPanel{320, 568};
// The back plate frames the panel evenly.
inline constexpr Vec2 kPopupBack{320, 568};
inline constexpr Vec2 kPrize{320, 705}; // glow and coin, above the win text
inline constexpr Vec2 kWonLabel{320, 565};
// A spin that won nothing has no coin to show: its caption takes the middle of the space.
inline constexpr Vec2 kNoWinLabel{320, 630};
inline constexpr Vec2 kVideoBox{320, 630};
inline constexpr Vec2 kTimerPlate{320, 250};
inline constexpr Vec2 kExtraSpinButton{320, 430};
inline constexpr Vec2 kResultClose{587, 754};
// The badge sits this far in from the extra-spin button's top right corner.
inline constexpr Vec2 kBadgeInset{13, 13};

inline constexpr Vec2 kVideoPanel{320, 568};
inline constexpr float kVideoTextAbovePanel = 45;
inline constexpr Vec2 kVideoClose{543, 732};
inline constexpr Vec2 kVideoWatch{320, 498};
// Where a leaving popup flies to.
inline constexpr Vec2 kPopupGone{0, 1500};

} // namespace game::daily_wheel::layout
