#pragma once
// The vertical squeeze of the running scene that makes room for a banner at the bottom of the
// view. The scene keeps its top edge in place; the stored "AdScaleRatio" is the squeeze wanted.

// Scales the running scene vertically over one second, so that the strip at the bottom of the
// view (where a banner shows) comes into view. Replaces a squeeze still under way.
void squeezeRunningScene(float verticalScale);

// From now on, whenever a scene starts running (a new one, or one uncovered again), it takes the
// stored ratio at once, without animation, unless a squeeze is under way on it. A change of the
// ratio squeezes the running scene itself (squeezeRunningScene). Installing it again changes
// nothing.
void keepRunningScenesAtTheAdScaleRatio();
