#pragma once
// Every file of the game's asset pack by the name the game loads it with.
#include <string>
#include <vector>

namespace assetgen {

enum class AssetKind { Image, Sound, Particle, LevelFile, Font };

// The one font every label of the game asks for.
inline constexpr const char* kGameFontName = "ARLRDBD.ttf";

struct AssetEntry {
    std::string name;
    AssetKind kind;
};

// The whole pack, frame sequences expanded, in a stable order.
const std::vector<AssetEntry>& assetManifest();

// Names of one kind, in manifest order.
std::vector<std::string> assetNames(AssetKind kind);

} // namespace assetgen
