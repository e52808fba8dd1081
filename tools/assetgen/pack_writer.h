#pragma once
// Writes the whole asset pack, and its contact sheet, into one folder.
#include <filesystem>
#include <string>

namespace assetgen {

struct PackSummary {
    int files = 0;       // manifest files written
    std::string problem; // empty when everything was written
};

inline constexpr const char* kContactSheetName = "contact_sheet.png";

// `gameFont` is shipped unmodified as the game's font (kGameFontName).
PackSummary writePack(const std::filesystem::path& folder, const std::filesystem::path& gameFont);

} // namespace assetgen
