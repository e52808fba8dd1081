#pragma once
// The particle descriptions of the pack: short festive bursts in the engine's plist format.
#include <filesystem>
#include <string>

namespace assetgen {

// The description's text; empty for a name the pack has no burst for.
std::string particleFileText(const std::string& name);
bool writeParticleFile(const std::string& name, const std::filesystem::path& file);

} // namespace assetgen
