#pragma once
// Whether a window can be shown at all. Without a display SDL falls back to drivers that draw
// nowhere, and the game would run on unseen at full speed; the window refuses to start instead.
#include <optional>
#include <string>

namespace desktop {

// Read before SDL starts: nullopt when DISPLAY, WAYLAND_DISPLAY or SDL_VIDEODRIVER names a way
// to show a window, else the line that says so.
std::optional<std::string> missingDisplay();

// After SDL started: true when `driver` shows nothing (SDL's offscreen and dummy drivers) and
// SDL_VIDEODRIVER did not ask for it.
bool isUnseenVideoDriver(const char* driver);

// The one line printed when no window can be shown.
std::string noDisplayMessage();

} // namespace desktop
