#pragma once
// Where a program finds the files it ships with: beside itself once installed, else where the
// build left them.
#include <filesystem>
#include <string_view>

namespace engine {

// The folder of the running program ("/usr/local/bin"); empty when it cannot be told.
std::filesystem::path programFolder();

// `installed` (relative to the program's folder, "../share/roulette/assets") when it exists
// there, else `built`, the path the build wrote it to.
std::filesystem::path installedOrBuilt(std::string_view installed,
                                       const std::filesystem::path& built);

} // namespace engine
