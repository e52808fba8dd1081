#pragma once
// The first layers of a frame that are drawn exactly as in the frame before, kept as a picture:
// while the wheel turns, the table's background, board and wheel rim under it stand still, and
// one copy of the kept picture replaces three large blends. Only images and fills count, whose
// pixels follow from the command alone (a texture never changes under its name); a label or
// particles end the still layers.
//
// The target keeps the frame drawn last, so only the boxes drawn over the kept picture since it
// last stood in the target (the wheel, the ball, the labels) are copied back; anything drawn
// into the target from elsewhere (the desktop's panels) must be told, and the whole picture is
// copied then.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/scene/draw_list.h"
#include "platform/desktop/sdl_handles.h"

namespace desktop {

class StillLayers {
public:
    // When the kept picture holds the first commands of `list` exactly as they are, copies it
    // into `target` where the target differs from it (what SDL has queued must have reached the
    // target) and says how many commands it holds; otherwise 0.
    std::size_t restore(const engine::DrawList& list, SDL_Surface& target);
    // A command after the kept ones drew into the target within `box` (frame pixels).
    void drawnOver(const engine::Rect& box);
    // Something drew into the target that this does not know of: the next restore copies all.
    void targetChangedElsewhere() { wholeTargetChanged_ = true; }
    // Ends a frame: when it neither restored nor kept the picture, the target is no longer the
    // kept picture plus the boxes drawn over it.
    void endFrame();
    // How many of `list`'s first commands are images or fills drawn as in the last frame
    // remembered.
    std::size_t unchangedSinceLastFrame(const engine::DrawList& list) const;
    // Whether `count` first commands cover enough of the frame to be worth keeping: a kept
    // picture costs a frame-sized copy to make and one to use, about what drawing a frame and a
    // half of opaque pixels costs.
    static bool worthKeeping(const engine::DrawList& list, std::size_t count);
    // Keeps `target` as the picture of `list`'s first `count` commands.
    void keep(const engine::DrawList& list, std::size_t count, const SDL_Surface& target);
    // This frame's commands, for the next frame to compare with.
    void remember(const engine::DrawList& list);

private:
    // What a command's pixels follow from, owned (the list's strings belong to its nodes).
    struct Layer {
        engine::DrawKind kind = engine::DrawKind::Fill;
        engine::BlendMode blend = engine::BlendMode::Normal;
        bool localFromImageSize = false;
        engine::AffineTransform toPixel;
        engine::Rect local;
        std::string image;
        engine::TextureRegion region;
        engine::Color4 color;

        bool drawsAs(const engine::DrawCommand& command) const;
        void assign(const engine::DrawCommand& command);
    };
    static std::size_t sameLeadingLayers(const std::vector<Layer>& layers,
                                         const engine::DrawList& list, engine::Size frame);
    static void assign(std::vector<Layer>& layers, const engine::DrawList& list, std::size_t count);

    std::vector<Layer> last_;
    engine::Size lastFrame_;
    std::vector<Layer> kept_;
    engine::Size keptFrame_;
    SurfacePtr picture_;
    // What differs between the target and the picture: these boxes, or everything.
    std::vector<SDL_Rect> changed_;
    bool wholeTargetChanged_ = true;
    bool inTarget_ = false; // this frame began from the picture, or kept it
};

} // namespace desktop
