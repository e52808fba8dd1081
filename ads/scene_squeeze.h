#pragma once
// The vertical squeeze of the running scene that makes room for a banner at the bottom of the
// view. The scene keeps its top edge in place; the stored "AdScaleRatio" is the squeeze wanted.

// Scales the running scene vertically over one second, so that the strip at the bottom of the
// view (where a banner shows) comes into view. Replaces a squeeze still under way.
void squeezeRunningScene(float verticalScale);

// From now on, once a frame: a running scene that is not at the stored ratio (a scene that has
// just started running, or one uncovered again) takes it at once, without animation, unless a
// squeeze is under way on it. Installing it again changes nothing.
void keepRunningScenesAtTheAdScaleRatio();
