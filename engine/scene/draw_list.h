#pragma once
// What a frame shows, as a list a renderer can draw without knowing any node type: for each
// visible node in draw order, a textured quad, a filled quad, a text run or a batch of particle
// quads, each with its transform to frame pixels (origin top-left, y down), colour, opacity and
// blend mode. Built once a frame; the strings it points to belong to the nodes, so a list is
// drawn before the tree changes again.
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/scene/geometry.h"
#include "engine/scene/label.h"
#include "engine/scene/transform.h"

namespace engine {

class Director;
class Node;
class View;

enum class BlendMode : uint8_t {
    Normal,  // "over": the colour covers what is below by its opacity
    Additive // the colour, times its opacity, is added to what is below
};

// The part of a texture to show, in 0..1 texture coordinates (v grows downwards, as in the
// image). u0 > u1 or v0 > v1 mirrors the picture.
struct TextureRegion {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    constexpr bool operator==(const TextureRegion&) const = default;
};

// A label's text and style, in design units; a renderer rasterises it at its own scale.
struct TextRun {
    std::string_view text;
    const std::filesystem::path* font = nullptr;
    float fontSize = 0;
    bool bold = false;
    Color3 color;
    int outlineWidth = 0; // 0: no outline
    Color4 outlineColor{0, 0, 0, 255};
    TextAlignment alignment = TextAlignment::Center;
};

enum class DrawKind : uint8_t {
    Image,    // `region` of `image` on `local`
    Fill,     // `local` filled with `color`
    Text,     // texts[textIndex] filling `local`, the box the engine measured
    Particles // particles[firstParticle ..] with `image` (empty: a soft round dot)
};

struct DrawCommand {
    DrawKind kind = DrawKind::Fill;
    BlendMode blend = BlendMode::Normal;
    // Image: `local` starts at the origin and has the size of the image's own pixels, which
    // only the renderer knows (an image button's pressed image may differ from its normal one).
    bool localFromImageSize = false;
    AffineTransform toPixel; // local space (y up) to frame pixels
    Rect local;
    std::string_view image;
    TextureRegion region;
    Color4 color; // tint, with the opacity as alpha
    // The node drawn: lets a renderer keep what it made for it (a label's picture) across frames.
    const void* owner = nullptr;
    uint32_t textIndex = 0;
    uint32_t firstParticle = 0;
    uint32_t particleCount = 0;
};

// One particle: a square of `local` through `toPixel`, tinted by `color`.
struct ParticleQuad {
    AffineTransform toPixel;
    Rect local;
    Color4 color;
};

struct DrawList {
    Size framePixels;         // the picture the list is drawn into
    float pixelsPerPoint = 1; // the scale text is rasterised at
    std::vector<DrawCommand> commands;
    std::vector<TextRun> texts;
    std::vector<ParticleQuad> particles;

    void clear();
};

// What the director shows now: the scene to draw and, during a fade, the fade colour over the
// whole frame. Reuses `out`'s storage.
void buildDrawList(const Director& director, const View& view, DrawList& out);
// One tree as if it were the running scene.
void buildTreeDrawList(const Node& root, const View& view, DrawList& out);

// View points to frame pixels (origin top-left, y down) as one transform.
AffineTransform viewToPixelTransform(const View& view);

} // namespace engine
