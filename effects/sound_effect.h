#pragma once
// The one way the game plays a sound effect.

// Plays `file` once at pitch 1, pan 0 and gain 1 (the effects volume still applies).
void playEffect(const char* file);
