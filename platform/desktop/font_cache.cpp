/*
 * Opens fonts on first request and afterwards hands out the cached pointer, which the cache owns
 * and clear() invalidates.
 */
#include "platform/desktop/font_cache.h"

#include <algorithm>

#include "engine/system/log.h"

namespace desktop {

TTF_Font* FontCache::font(const std::filesystem::path& file, int pixelSize, int outlinePixels,
                          bool bold) {
    // Clamped before the key is built, so sizes 0 and 1 share one entry.
    pixelSize = std::max(pixelSize, 1);
    outlinePixels = std::max(outlinePixels, 0);
    Key key{file.string(), pixelSize, outlinePixels, bold};
    if (const auto found = fonts_.find(key); found != fonts_.end()) {
        return found->second.get();
    }
    FontPtr opened(TTF_OpenFont(file.c_str(), pixelSize));
    if (opened) {
        TTF_SetFontStyle(opened.get(), bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
        TTF_SetFontOutline(opened.get(), outlinePixels);
        TTF_SetFontHinting(opened.get(), TTF_HINTING_LIGHT);
    } else {
        engine::logWarning("cannot open the font %s: %s", file.c_str(), TTF_GetError());
    }
    TTF_Font* raw = opened.get();
    // Failures are stored as null too, so the file is not tried again until clear().
    fonts_.emplace(std::move(key), std::move(opened));
    return raw;
}

} // namespace desktop
