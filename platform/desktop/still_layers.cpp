/*
 * Compares a frame's leading images and fills with copies of earlier commands, and moves pixels
 * between the target and a stored surface when they match. Two command lists serve different
 * questions: the last frame's list shows which layers have stopped changing, while the kept list
 * describes what the stored picture contains. The list of changed boxes and the whole-target flag
 * record how the target differs from that picture. A successful restore or keep empties that
 * record, drawing over the picture fills it again, and the end of the frame decides whether it can
 * still be relied on.
 */
#include "platform/desktop/still_layers.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace desktop {
namespace {

// Floats compared by their bits: the same bits draw the same pixels, while +0 and −0, equal
// as numbers, can turn a picture different ways.
bool sameBits(float a, float b) {
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

bool sameTransform(const engine::AffineTransform& a, const engine::AffineTransform& b) {
    return sameBits(a.a, b.a) && sameBits(a.b, b.b) && sameBits(a.c, b.c) && sameBits(a.d, b.d) &&
           sameBits(a.tx, b.tx) && sameBits(a.ty, b.ty);
}

bool sameRect(const engine::Rect& a, const engine::Rect& b) {
    return sameBits(a.origin.x, b.origin.x) && sameBits(a.origin.y, b.origin.y) &&
           sameBits(a.size.width, b.size.width) && sameBits(a.size.height, b.size.height);
}

bool sameRegion(const engine::TextureRegion& a, const engine::TextureRegion& b) {
    return sameBits(a.u0, b.u0) && sameBits(a.v0, b.v0) && sameBits(a.u1, b.u1) &&
           sameBits(a.v1, b.v1);
}

bool isStillKind(engine::DrawKind kind) {
    return kind == engine::DrawKind::Image || kind == engine::DrawKind::Fill;
}

// The frame pixels of a command's box, clipped to the frame; nothing for an image whose size
// only its texture knows.
double coveredPixels(const engine::DrawCommand& command, engine::Size frame) {
    if (command.localFromImageSize) {
        return 0;
    }
    // Clamping both edges cuts off what lies outside: in a frame 640 wide, a box from -100 to 700
    // counts 640, and one from 700 to 800 counts 640 - 640 = 0.
    const engine::Rect box = command.toPixel.applyToRect(command.local);
    const double width =
        std::clamp(box.maxX(), 0.0f, frame.width) - std::clamp(box.minX(), 0.0f, frame.width);
    const double height =
        std::clamp(box.maxY(), 0.0f, frame.height) - std::clamp(box.minY(), 0.0f, frame.height);
    return width * height;
}

// The copies below take row length and height from one surface and apply them to both, so this
// must hold first. Pitch is left out because they allow for it.
bool sameShape(const SDL_Surface& a, const SDL_Surface& b) {
    return a.w == b.w && a.h == b.h && a.format->format == b.format->format;
}

void copyPixels(const SDL_Surface& from, SDL_Surface& to) {
    const auto rowBytes = static_cast<std::size_t>(from.w) * from.format->BytesPerPixel;
    // Equal pitches let one block copy take every row, padding included. Otherwise rows start at
    // different offsets, and only the visible bytes of each may be copied.
    if (from.pitch == to.pitch) {
        std::memcpy(to.pixels, from.pixels, static_cast<std::size_t>(from.pitch) * from.h);
        return;
    }
    for (int y = 0; y < from.h; ++y) {
        std::memcpy(static_cast<uint8_t*>(to.pixels) + y * to.pitch,
                    static_cast<const uint8_t*>(from.pixels) + y * from.pitch, rowBytes);
    }
}

// The box's pixels of `from` into `to`, of the same shape; the box lies inside both.
void copyBox(const SDL_Surface& from, SDL_Surface& to, const SDL_Rect& box) {
    const auto bytes = static_cast<std::size_t>(from.format->BytesPerPixel);
    for (int y = box.y; y < box.y + box.h; ++y) {
        std::memcpy(static_cast<uint8_t*>(to.pixels) + y * to.pitch + box.x * bytes,
                    static_cast<const uint8_t*>(from.pixels) + y * from.pitch + box.x * bytes,
                    box.w * bytes);
    }
}

} // namespace

// Compares the same fields that assign copies. A new field that affects pixels must go into both,
// or an outdated picture would pass as a match.
bool StillLayers::Layer::drawsAs(const engine::DrawCommand& command) const {
    return kind == command.kind && blend == command.blend &&
           localFromImageSize == command.localFromImageSize &&
           sameTransform(toPixel, command.toPixel) && sameRect(local, command.local) &&
           image == command.image && sameRegion(region, command.region) && color == command.color;
}

void StillLayers::Layer::assign(const engine::DrawCommand& command) {
    kind = command.kind;
    blend = command.blend;
    localFromImageSize = command.localFromImageSize;
    toPixel = command.toPixel;
    local = command.local;
    image.assign(command.image); // keeps the string's storage from frame to frame
    region = command.region;
    color = command.color;
}

// Counts matches from the front and stops at the first difference: if the third command changed,
// the answer is 2 even when later ones agree. Another frame size matches nothing.
std::size_t StillLayers::sameLeadingLayers(const std::vector<Layer>& layers,
                                           const engine::DrawList& list, engine::Size frame) {
    if (!(list.framePixels == frame)) {
        return 0;
    }
    const std::size_t most = std::min(layers.size(), list.commands.size());
    std::size_t same = 0;
    while (same < most && isStillKind(list.commands[same].kind) &&
           layers[same].drawsAs(list.commands[same])) {
        ++same;
    }
    return same;
}

// `count` must not exceed the list's length, as the loop indexes the commands unchecked.
void StillLayers::assign(std::vector<Layer>& layers, const engine::DrawList& list,
                         std::size_t count) {
    layers.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        layers[i].assign(list.commands[i]);
    }
}

std::size_t StillLayers::restore(const engine::DrawList& list, SDL_Surface& target) {
    // All or nothing: the picture holds its layers already blended together, so with three kept
    // and only two matching, none can be reused.
    if (!picture_ || kept_.empty() || !sameShape(*picture_, target) ||
        sameLeadingLayers(kept_, list, keptFrame_) != kept_.size()) {
        return 0;
    }
    if (wholeTargetChanged_) {
        copyPixels(*picture_, target);
    } else {
        for (const SDL_Rect& box : changed_) {
            copyBox(*picture_, target, box);
        }
    }
    // Target and picture are now equal, so the record starts afresh for whatever is drawn next.
    changed_.clear();
    wholeTargetChanged_ = false;
    inTarget_ = true;
    return kept_.size();
}

void StillLayers::drawnOver(const engine::Rect& box) {
    if (wholeTargetChanged_ || !picture_) {
        return;
    }
    // A pixel the box touches at all, and one more round it for smoothing and rounding.
    const int x0 = std::max(0, static_cast<int>(std::floor(box.minX())) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(box.minY())) - 1);
    // The right and bottom ends are exclusive: a box from x = 10.2 to 20.5 gives x0 = 9 and x1 =
    // 22, a width of 13.
    const int x1 = std::min(picture_->w, static_cast<int>(std::ceil(box.maxX())) + 1);
    const int y1 = std::min(picture_->h, static_cast<int>(std::ceil(box.maxY())) + 1);
    if (!(x1 > x0 && y1 > y0)) { // also refuses NaN
        return;
    }
    changed_.push_back({x0, y0, x1 - x0, y1 - y0});
}

void StillLayers::endFrame() {
    // Without the picture underneath, the leading layers were drawn anew, and the recorded boxes
    // don't account for them.
    if (!inTarget_) {
        wholeTargetChanged_ = true;
        changed_.clear();
    }
    inTarget_ = false;
}

// Call this before remember replaces the list it compares with.
std::size_t StillLayers::unchangedSinceLastFrame(const engine::DrawList& list) const {
    return sameLeadingLayers(last_, list, lastFrame_);
}

bool StillLayers::worthKeeping(const engine::DrawList& list, std::size_t count) {
    constexpr double kFramesWorthACopy = 1.5;
    double covered = 0;
    for (std::size_t i = 0; i < count && i < list.commands.size(); ++i) {
        // Overlapping layers each count in full, since each costs its own blend. At 640 × 1136 the
        // threshold is 1,090,560 pixels: one full-frame layer (727,040) falls short, two pass.
        covered += coveredPixels(list.commands[i], list.framePixels);
    }
    return covered >= kFramesWorthACopy * list.framePixels.width * list.framePixels.height;
}

// The target must hold just these `count` commands when this is called; anything drawn later would
// be frozen into the picture.
void StillLayers::keep(const engine::DrawList& list, std::size_t count, const SDL_Surface& target) {
    if (!picture_ || !sameShape(*picture_, target)) {
        picture_.reset(SDL_CreateRGBSurfaceWithFormat(
            0, target.w, target.h, target.format->BitsPerPixel, target.format->format));
    }
    if (!picture_) {
        // With no surface, an empty kept list makes restore return 0 until a later keep succeeds.
        kept_.clear();
        wholeTargetChanged_ = true;
        return;
    }
    copyPixels(target, *picture_);
    assign(kept_, list, count);
    keptFrame_ = list.framePixels;
    changed_.clear();
    wholeTargetChanged_ = false;
    inTarget_ = true;
}

// Stores only the run before the first command of another kind: image, fill, label, image stores
// two.
void StillLayers::remember(const engine::DrawList& list) {
    std::size_t still = 0;
    while (still < list.commands.size() && isStillKind(list.commands[still].kind)) {
        ++still;
    }
    assign(last_, list, still);
    lastFrame_ = list.framePixels;
}

} // namespace desktop
