#pragma once
// The vertical squeeze of the running scene that makes room for a banner at the bottom of the
// view. The scene keeps its top edge in place; the stored "AdScaleRatio" is the squeeze wanted.

class CommanBridge;

// Scales the running scene vertically over one second, so that the strip at the bottom of the
// view (where a banner shows) comes into view. Replaces a squeeze still under way.
void squeezeRunningScene(float verticalScale);

// From now on, whenever a scene starts running (a new one, or one uncovered again), it takes the
// stored ratio at once, without animation, unless a squeeze is under way on it. A change of the
// ratio squeezes the running scene itself (squeezeRunningScene). Installing it again changes
// nothing. The ratio is read through a copy of `bridge`, whose store
// and clock must outlive the director's hook (the engine's do).
void keepRunningScenesAtTheAdScaleRatio(const CommanBridge& bridge);
