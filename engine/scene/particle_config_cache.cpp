/*
 * Answers requests for particle descriptions from a map, parsing a file the first time find() is
 * asked for its path.
 */
#include "engine/scene/particle_config_cache.h"

#include "engine/system/plist.h"

namespace engine {

namespace {

std::optional<ParticleConfig> readConfig(const std::filesystem::path& file) {
    const auto dictionary = loadPlist(file);
    if (!dictionary || !dictionary->isDictionary())
        return std::nullopt;
    return ParticleConfig::fromPlist(*dictionary);
}

} // namespace

const ParticleConfig* ParticleConfigCache::find(const std::filesystem::path& file) {
    auto found = configs_.find(file.native());
    // A failed read is stored too, as an empty optional, so it is not tried again.
    if (found == configs_.end())
        found = configs_.emplace(file.native(), readConfig(file)).first;
    return found->second ? &*found->second : nullptr;
}

} // namespace engine
