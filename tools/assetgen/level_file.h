#pragma once
// "LevelInfo.plist": the numbers covered by the inside bet spots 51-189.
#include <filesystem>
#include <string>

namespace assetgen {

std::string levelFileText();
bool writeLevelFile(const std::string& name, const std::filesystem::path& file);

} // namespace assetgen
