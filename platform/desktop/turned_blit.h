#pragma once
// A picture drawn turned (and scaled) straight onto a surface in one pass: every pixel of the
// surface inside the turned rectangle takes its nearest texel, tinted and blended. SDL's
// software renderer turns a picture into a new surface first and blends that in a second pass
// (a third when it is scaled too). Each row visits only the pixels the rectangle covers, found
// by integer arithmetic, and the texel stepping is fixed point.
#include "engine/scene/geometry.h"
#include "engine/scene/transform.h"
#include "platform/desktop/quad_painter.h"
#include "platform/desktop/sdl_handles.h"

namespace desktop {

// `source` is ARGB8888 with straight alpha, `target` ARGB8888 or a frame's RGB888 (the same
// layout, its alpha byte unused); `local` is drawn through `toPixel`
// (y up) with `area` of `source` on it, as QuadPainter::texturedQuad does.
void blitTurned(SDL_Surface& target, const SDL_Surface& source,
                const engine::AffineTransform& toPixel, const engine::Rect& local, TextureArea area,
                SDL_Color tint, SDL_BlendMode blend);

// The same picture found by testing every pixel of the rectangle's box: slower, and the
// reference blitTurned must match pixel for pixel.
void blitTurnedEveryPixel(SDL_Surface& target, const SDL_Surface& source,
                          const engine::AffineTransform& toPixel, const engine::Rect& local,
                          TextureArea area, SDL_Color tint, SDL_BlendMode blend);

} // namespace desktop
