#pragma once
// Rectangles of a node's local space drawn through its transform to pixels: textured or filled,
// axis-aligned ones as plain copies, rotated or skewed ones as two textured triangles.
#include <vector>

#include "engine/scene/geometry.h"
#include "engine/scene/transform.h"
#include "platform/desktop/sdl_handles.h"

namespace desktop {

// The part of a texture to show, in 0..1 texture coordinates (v grows downwards, as in the
// image). u0 > u1 or v0 > v1 mirrors the picture.
struct TextureArea {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

class QuadPainter {
public:
    explicit QuadPainter(SDL_Renderer& renderer);

    // Shows `area` of `texture` on the local rectangle `local` (y up: the picture's top edge is
    // the rectangle's maxY), tinted by `color` (alpha: opacity).
    void texturedQuad(SDL_Texture& texture, const engine::AffineTransform& toPixel,
                      const engine::Rect& local, TextureArea area, SDL_Color color,
                      SDL_BlendMode blend = SDL_BLENDMODE_BLEND);
    void filledQuad(const engine::AffineTransform& toPixel, const engine::Rect& local,
                    SDL_Color color);

    // Many quads of one texture drawn at once: add them, then flush.
    void addToBatch(const engine::AffineTransform& toPixel, const engine::Rect& local,
                    TextureArea area, SDL_Color color);
    void flushBatch(SDL_Texture* texture, SDL_BlendMode blend);

private:
    void copy(SDL_Texture& texture, const engine::AffineTransform& toPixel,
              const engine::Rect& local, TextureArea area, SDL_Color color);
    SDL_ScaleMode scaleModeFor(const SDL_Rect& source, const SDL_FRect& target, double angle) const;

    SDL_Renderer& renderer_;
    bool software_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

// True when the transform keeps rectangles axis-aligned (no rotation or skew).
bool isAxisAligned(const engine::AffineTransform& t);
// True when it turns them by a quarter or three quarters (x and y trade places).
bool isQuarterTurn(const engine::AffineTransform& t);
// True when it turns and scales them without skew (its axes stay perpendicular).
bool isOrthogonal(const engine::AffineTransform& t);
// Whether the texture's pixels carry alpha.
bool hasAlphaChannel(SDL_Texture& texture);

} // namespace desktop
