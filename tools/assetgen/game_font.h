#pragma once
// The font file the game's labels load: a packaged system font, shipped byte for byte under the
// name the labels ask for, so that the game reads the same on every machine.
#include <filesystem>

namespace assetgen {

// True when FreeType opens `file` as a font face.
bool isFontFile(const std::filesystem::path& file);

// Copies `source` unmodified to `target`, replacing it; false when `source` is not a font or
// the copy fails.
bool copyFontFile(const std::filesystem::path& source, const std::filesystem::path& target);

} // namespace assetgen
