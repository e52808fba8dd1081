#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/scene/particle_system.h"

namespace engine {

// Particle descriptions read and parsed once per file: effects are made again and again from the
// same few files (a win's burst, every round).
class ParticleConfigCache {
public:
    // The description in the plist at `file`; nullptr when the file cannot be read or holds no
    // dictionary.
    const ParticleConfig* find(const std::filesystem::path& file);

private:
    std::unordered_map<std::string, std::optional<ParticleConfig>> configs_;
};

} // namespace engine
