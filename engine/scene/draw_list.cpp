/*
 * Flattens a node tree into draw commands in frame pixels. Each build makes a Builder, which
 * empties the caller's list and walks the tree depth first; a shown node appends at most one
 * command, picked by its type. Text runs and particle quads go to side arrays that the commands
 * refer to by index. Commands are painted in list order, so the scene comes first, then the fade
 * over it, then the black bands over both.
 */
#include "engine/scene/draw_list.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/color_layer.h"
#include "engine/scene/director.h"
#include "engine/scene/label.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/node.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/progress_bar.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/scene/view.h"

namespace engine {
namespace {

// Multiplies two opacities as fractions of 255; the 127 rounds to the nearest value. 255 leaves
// the other one unchanged, 0 gives 0, and 128 with 128 gives 16511 / 255 = 64.
uint8_t multiplyOpacity(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>((static_cast<unsigned>(a) * b + 127) / 255);
}

// The clamp comes before the narrowing, so a component outside 0..1 stops at 0 or 255 instead of
// wrapping round. 0.5 gives 128.
uint8_t unitToByte(float value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

constexpr Color4 kBandColor{0, 0, 0, 255};

Color4 tint(Color3 color, uint8_t opacity) {
    return {color.r, color.g, color.b, opacity};
}

// Turns clockwise by `degrees` (y up), then moves to `position`.
AffineTransform placeRotated(Vec2 position, float degrees) {
    // At 90 degrees c is 0 and s is 1, so the local x axis (1, 0) lands on (0, -1): it points down
    // when y grows up, which is a clockwise turn.
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    return {c, -s, s, c, position.x, position.y};
}

bool hasSize(Size size) {
    return size.width > 0 && size.height > 0;
}

Rect contentRect(const Node& node) {
    const Size size = node.contentSize();
    return {0, 0, size.width, size.height};
}

class Builder {
public:
    // Keeps a reference to the list, which must outlive the Builder. The view is turned into one
    // transform here, and visit reuses it for each node.
    Builder(const View& view, DrawList& out) : viewToPixel_(viewToPixelTransform(view)), out_(out) {
        out_.clear();
        out_.framePixels = view.frameSize();
        out_.pixelsPerPoint = view.pixelsPerPoint();
    }

    // Children with a negative z-order first, then the node, then the others. A node squashed
    // to nothing hides its whole subtree.
    void visit(const Node& node) {
        if (!node.isVisible()) {
            return;
        }
        // Starts from the node's full world transform, so nothing has to be handed down from the
        // parent. The determinant is 0 as soon as one axis is scaled to 0.
        const AffineTransform toPixel = viewToPixel_ * node.nodeToWorldTransform();
        if (toPixel.determinant() == 0.0f) {
            return;
        }
        const auto& children = node.children();
        // Both loops share this iterator: the first stops at the first child whose z is not
        // negative and the second goes on from there. This needs children() sorted by z: with -2,
        // -1, 0, 5 the node is drawn between -1 and 0, but a -1 placed after the 0 would be drawn
        // over the node.
        auto child = children.begin();
        for (; child != children.end() && (*child)->zOrder() < 0; ++child) {
            visit(**child);
        }
        addNode(node, toPixel);
        for (; child != children.end(); ++child) {
            visit(**child);
        }
    }

    void addFade(const Director& director, const View& view) {
        const Size frame = view.frameSize();
        // The rectangle is already in frame pixels, hence the identity transform, and no node owns
        // it.
        DrawCommand& fill = add(DrawKind::Fill, nullptr, AffineTransform::identity());
        fill.local = {0, 0, frame.width, frame.height};
        fill.color = tint(director.fadeColor(), director.fadeOverlayOpacity());
    }

    // The bands beside a view that does not fill its window stay black: whatever a scene puts
    // outside its visible area (a popup on its way out, a parked node) is not shown there.
    void addBands(const View& view) {
        if (!view.hasBands()) {
            return;
        }
        const Size frame = view.frameSize();
        const PixelArea shown = view.shownArea();
        const float right = shown.x + shown.width, bottom = shown.y + shown.height;
        // The side bands take the full height and the other two only the width between them, so no
        // two overlap. In a 1000 x 800 frame with an area 800 wide shown from x = 100 at full
        // height, the sides cover 0..100 and 900..1000, and the other two have height 0 and are
        // dropped by addBand.
        addBand({0, 0, shown.x, frame.height});
        addBand({right, 0, frame.width - right, frame.height});
        addBand({shown.x, 0, shown.width, shown.y});
        addBand({shown.x, bottom, shown.width, frame.height - bottom});
    }

private:
    void addBand(PixelArea band) {
        // Written as a negated test so that a NaN size is turned away along with zero and negative
        // ones.
        if (!(band.width > 0 && band.height > 0)) {
            return;
        }
        DrawCommand& fill = add(DrawKind::Fill, nullptr, AffineTransform::identity());
        fill.local = {band.x, band.y, band.width, band.height};
        fill.color = kBandColor;
    }

    // The reference points into the commands vector and holds only until the next add, so callers
    // fill in one command before they add another.
    DrawCommand& add(DrawKind kind, const Node* owner, const AffineTransform& toPixel) {
        DrawCommand& command = out_.commands.emplace_back();
        command.kind = kind;
        command.owner = owner;
        command.toPixel = toPixel;
        return command;
    }

    // The first matching type wins, so a class derived from two of these would be drawn as the one
    // tested earlier. A node of none of these types adds no command, but visit still walks its
    // children.
    void addNode(const Node& node, const AffineTransform& toPixel) {
        if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
            addSprite(*sprite, toPixel);
        } else if (const auto* label = dynamic_cast<const Label*>(&node)) {
            addLabel(*label, toPixel);
        } else if (const auto* item = dynamic_cast<const MenuItem*>(&node)) {
            addMenuItem(*item, toPixel);
        } else if (const auto* layer = dynamic_cast<const ColorLayer*>(&node)) {
            addColorLayer(*layer, toPixel);
        } else if (const auto* bar = dynamic_cast<const ProgressBar*>(&node)) {
            addProgressBar(*bar, toPixel);
        } else if (const auto* particles = dynamic_cast<const ParticleSystem*>(&node)) {
            addParticles(*particles, toPixel);
        }
    }

    void addSprite(const Sprite& sprite, const AffineTransform& toPixel) {
        const uint8_t opacity = sprite.displayedOpacity();
        if (opacity == 0 || !hasSize(sprite.contentSize())) {
            return;
        }
        DrawCommand& image = add(DrawKind::Image, &sprite, toPixel);
        image.local = contentRect(sprite);
        image.image = sprite.image();
        if (sprite.flippedX()) {
            // The region starts as 0..1, so the swap makes it run 1..0, which mirrors the picture
            // while the quad stays where it is.
            std::swap(image.region.u0, image.region.u1);
        }
        if (sprite.flippedY()) {
            std::swap(image.region.v0, image.region.v1);
        }
        image.color = tint(sprite.color(), opacity);
    }

    // The shown image at its own size from the item's corner: a pressed image may differ in
    // size.
    void addMenuItem(const MenuItem& item, const AffineTransform& toPixel) {
        // The shown image has an opacity of its own on top of the node's: 128 under a node at 128
        // is drawn at 64, and either one at 0 drops the item.
        const uint8_t opacity = multiplyOpacity(item.shownImageOpacity(), item.displayedOpacity());
        if (opacity == 0 || !hasSize(item.contentSize())) {
            return;
        }
        DrawCommand& image = add(DrawKind::Image, &item, toPixel);
        // `local` is left unset on purpose, as the renderer works it out from the image. The
        // content size only decides above whether the item is drawn at all.
        image.localFromImageSize = true;
        image.image = item.shownImage();
        image.color = tint(item.color(), opacity);
    }

    void addLabel(const Label& label, const AffineTransform& toPixel) {
        const uint8_t opacity = label.displayedOpacity();
        if (opacity == 0 || !hasSize(label.contentSize()) || label.text().empty()) {
            return;
        }
        DrawCommand& text = add(DrawKind::Text, &label, toPixel);
        text.local = contentRect(label);
        // White, so that this colour carries only the opacity: the text and outline colours travel
        // in the TextRun and would be tinted twice otherwise.
        text.color = {255, 255, 255, opacity};
        // Taken before the push, so it is the index of the run appended next.
        text.textIndex = static_cast<uint32_t>(out_.texts.size());
        out_.texts.push_back(TextRun{label.text(), &label.fontPath(), label.fontSize(),
                                     label.isBold(), label.color(), label.outlineWidth(),
                                     label.outlineColor(), label.alignment()});
    }

    void addColorLayer(const ColorLayer& layer, const AffineTransform& toPixel) {
        const uint8_t opacity = layer.displayedOpacity();
        if (opacity == 0 || !hasSize(layer.contentSize())) {
            return;
        }
        DrawCommand& fill = add(DrawKind::Fill, &layer, toPixel);
        fill.local = contentRect(layer);
        fill.color = tint(layer.color(), opacity);
    }

    void addProgressBar(const ProgressBar& bar, const AffineTransform& toPixel) {
        const Size size = bar.contentSize();
        const uint8_t opacity = bar.displayedOpacity();
        if (opacity == 0 || !hasSize(size)) {
            return;
        }
        const Rect shown = bar.visibleRect();
        if (shown.size.width <= 0 || shown.size.height <= 0) {
            return;
        }
        DrawCommand& image = add(DrawKind::Image, &bar, toPixel);
        image.local = shown;
        image.image = bar.image();
        // Texture v grows downwards while the bar's y grows upwards, so top and bottom change
        // places. A bar 100 high that shows y 0..30 takes v 0.7..1, the lowest part of the image.
        // The hasSize test above keeps these divisions from dividing by zero.
        image.region = {shown.minX() / size.width, 1.0f - shown.maxY() / size.height,
                        shown.maxX() / size.width, 1.0f - shown.minY() / size.height};
        image.color = tint(bar.color(), opacity);
    }

    void addParticles(const ParticleSystem& system, const AffineTransform& toPixel) {
        const auto& particles = system.particles();
        const uint8_t opacity = system.displayedOpacity();
        if (particles.empty() || opacity == 0) {
            return;
        }
        // The batch's quads lie in one unbroken run from here. Particles without a size are
        // skipped below, so the count is taken from how far the array grew, not from the system's
        // particle count.
        const auto first = static_cast<uint32_t>(out_.particles.size());
        for (const Particle& particle : particles) {
            const float half = particle.size / 2;
            if (half <= 0) {
                continue;
            }
            const Color4 color{unitToByte(particle.color.r), unitToByte(particle.color.g),
                               unitToByte(particle.color.b),
                               multiplyOpacity(unitToByte(particle.color.a), opacity)};
            // The square is centred on the particle's position, so it turns about its own middle.
            // Each quad's transform already includes toPixel; the batch's copy is not a further
            // step.
            out_.particles.push_back({toPixel * placeRotated(particle.position, particle.rotation),
                                      {-half, -half, particle.size, particle.size},
                                      color});
        }
        const auto count = static_cast<uint32_t>(out_.particles.size()) - first;
        // When every particle was skipped, no empty batch is added.
        if (count == 0) {
            return;
        }
        DrawCommand& batch = add(DrawKind::Particles, &system, toPixel);
        batch.image = system.config().textureFileName;
        batch.blend = system.config().blendAdditive ? BlendMode::Additive : BlendMode::Normal;
        batch.firstParticle = first;
        batch.particleCount = count;
    }

    AffineTransform viewToPixel_;
    DrawList& out_;
};

} // namespace

// Clearing keeps the vectors' capacity, so a list reused for each frame seldom allocates once it
// has grown.
void DrawList::clear() {
    commands.clear();
    texts.clear();
    particles.clear();
}

AffineTransform viewToPixelTransform(const View& view) {
    // Reads the transform off three probe points, which is exact only while viewToWindow is a
    // scale, turn or shift. If (0,0), (1,0) and (0,1) map to (10,500), (12,500) and (10,498), the
    // result is {2, 0, 0, -2, 10, 500}, whose -2 turns y downwards.
    const Vec2 origin = view.viewToWindow({0, 0});
    const Vec2 xAxis = view.viewToWindow({1, 0}) - origin;
    const Vec2 yAxis = view.viewToWindow({0, 1}) - origin;
    return {xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y};
}

void buildDrawList(const Director& director, const View& view, DrawList& out) {
    Builder builder(view, out);
    // With no scene to draw, the list still gets its frame size and any bands.
    if (const Scene* scene = director.sceneToDraw()) {
        builder.visit(*scene);
    }
    if (director.isFading()) {
        builder.addFade(director, view);
    }
    builder.addBands(view);
}

void buildTreeDrawList(const Node& root, const View& view, DrawList& out) {
    Builder builder(view, out);
    builder.visit(root);
    builder.addBands(view);
}

} // namespace engine
