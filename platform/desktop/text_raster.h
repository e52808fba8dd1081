#pragma once
// Text drawn into an image: lines split at '\n', each aligned within the widest, with an
// optional outline round the glyphs.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/scene/geometry.h"
#include "engine/scene/label.h"
#include "engine/scene/text_style.h"
#include "platform/desktop/sdl_handles.h"

namespace desktop {

class FontCache;

using TextStyle = engine::TextStyle;

// The text as an ARGB image with straight (not premultiplied) alpha: width = widest line plus
// the outline on both sides, height = lines × line height plus the outline on both sides.
// nullptr when the font cannot be opened or the text has nothing to show.
SurfacePtr rasterizeText(FontCache& fonts, std::string_view text, const TextStyle& style);

// Draws `src` over `dst` at (x, y) with straight-alpha "over" compositing; both ARGB8888.
void compositeOver(SDL_Surface& dst, const SDL_Surface& src, int x, int y);

} // namespace desktop
