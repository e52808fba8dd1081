#pragma once
// TrueType fonts opened once per file, pixel size, outline width and weight.
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "platform/desktop/sdl_handles.h"

namespace desktop {

class FontCache {
public:
    // The font, or nullptr when the file cannot be opened (the failure is logged once).
    TTF_Font* font(const std::filesystem::path& file, int pixelSize, int outlinePixels, bool bold);
    void clear() { fonts_.clear(); }

private:
    using Key = std::tuple<std::string, int, int, bool>;
    std::map<Key, FontPtr> fonts_; // null entries remember files that failed
};

} // namespace desktop
