#pragma once
// How a button shows whether it can be pressed. The fact is kept by the widget that owns the
// button; the opacity only shows it.
#include <cstdint>

namespace button_looks {

inline constexpr uint8_t kEnabled = 255;
inline constexpr uint8_t kDimmed = 150;

// The opacity of a button that can (or cannot) be pressed.
constexpr uint8_t opacityFor(bool enabled) {
    return enabled ? kEnabled : kDimmed;
}

} // namespace button_looks
