#pragma once
// What draws the game's frames, whichever backend it is (the software renderer on the desktop,
// OpenGL ES on a phone and on the desktop): each frame its caller builds the draw list once
// and hands it over; the renderer keeps what it made for the list's images and labels from
// frame to frame and knows the size of what it draws into. It knows no node type.
#include <cstdint>

#include "engine/scene/draw_list.h"
#include "engine/scene/geometry.h"

namespace engine {

class Renderer {
public:
    virtual ~Renderer() = default;

    // Clears what it draws into and draws `list`, built this frame (its strings belong to the
    // nodes, so the tree must not have changed since).
    virtual void draw(const DrawList& list) = 0;
    // The size in pixels of what draw() draws into; 0 × 0 while there is nothing to draw into.
    virtual Size frameSize() const = 0;
    // Drops the textures and label pictures made so far (the next frames make them again, as
    // they need them).
    virtual void dropResources() = 0;
    // How many label pictures it has made (a label's is made again only when its text or style
    // changes).
    virtual uint64_t labelRasterizations() const = 0;
};

} // namespace engine
