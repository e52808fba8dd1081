#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The game's two random sources, seeded once: a 32-bit uniform source (for parking positions,
// sound picks, ...) and one shared MT19937 engine for the draws that use a uniform integer
// distribution.
class RandomSource {
public:
    explicit RandomSource(uint32_t seed);

    // Uniform over the full 32-bit range.
    uint32_t next32();
    // Uniform integer in [lo, hi], drawn from the shared MT19937 engine.
    int uniformInt(int lo, int hi);
    // Uniform float in [0, 1), drawn from the 32-bit source.
    float unitFloat();
    std::mt19937& sharedEngine() { return shared_; }

private:
    std::mt19937 source32_;
    std::mt19937 shared_;
};

} // namespace engine
