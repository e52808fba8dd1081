#pragma once
// Review pictures of the screens, put together from a written pack as the game lays them out.
#include <filesystem>
#include <string>

namespace assetgen {

// One PNG per screen layout in `out`; touch targets are outlined. Empty string on success.
std::string renderMockups(const std::filesystem::path& pack, const std::filesystem::path& out);

} // namespace assetgen
