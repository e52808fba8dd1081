// A particle description as an effect loads it: the property-list reader, the description read
// from the dictionary, and the first second of the emitter running on it.
//
// Checks that a description of any content gives an emitter that keeps its particle limit and
// that every frame ends: a description may ask for absurd rates or sizes, and a frame must still
// finish in bounded time.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/engine.h"
#include "engine/scene/particle_system.h"
#include "engine/system/plist.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

// A description may ask for any number of particles and gets them; the target does not test
// running out of memory, so it holds the limit to a size a real effect uses.
constexpr int kMostParticlesTried = 2000;
constexpr int kFramesTried = 60;

engine::Engine& headlessEngine() {
    static engine::Engine instance{engine::EngineSetup{}};
    return instance;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    headlessEngine();
    const auto description =
        engine::parsePlist(std::string(reinterpret_cast<const char*>(data), size));
    if (!description || !description->isDictionary()) {
        return 0;
    }
    engine::ParticleConfig config = engine::ParticleConfig::fromPlist(*description);
    FUZZ_EXPECT(config.maxParticles >= 0);
    config.maxParticles = std::min(config.maxParticles, kMostParticlesTried);

    auto emitter = std::make_unique<engine::ParticleSystem>(config);
    for (int frame = 0; frame < kFramesTried; ++frame) {
        emitter->step(static_cast<float>(engine::Engine::kFrameSeconds));
        FUZZ_EXPECT(emitter->particles().size() <= static_cast<std::size_t>(config.maxParticles));
    }
    return 0;
}
