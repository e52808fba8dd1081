#pragma once
// The game's sounds, synthesised: mono samples in [-1, 1] at kSampleRate.
#include <string>
#include <vector>

namespace assetgen {

inline constexpr int kSampleRate = 44100;

// Empty for a name the pack has no sound for.
std::vector<float> synthesizeSound(const std::string& name);

} // namespace assetgen
