#include "engine/system/random_source.h"

#include <utility>

namespace engine {
namespace {

// The shared engine gets its own stream, derived from the one seed, so that draws from one
// source do not shift the other's.
constexpr uint32_t kSharedStreamSalt = 0x9E3779B9u;

} // namespace

RandomSource::RandomSource(uint32_t seed) : source32_(seed), shared_(seed ^ kSharedStreamSalt) {}

uint32_t RandomSource::next32() {
    return static_cast<uint32_t>(source32_());
}

int RandomSource::uniformInt(int lo, int hi) {
    if (lo > hi) {
        std::swap(lo, hi); // the distribution is undefined for an empty range
    }
    std::uniform_int_distribution<int> distribution(lo, hi);
    return distribution(shared_);
}

float RandomSource::unitFloat() {
    // The top 24 bits fill a float's mantissa exactly, so the result never rounds up to 1.
    return static_cast<float>(next32() >> 8) * (1.0f / 16777216.0f);
}

} // namespace engine
