/*
 * Keeps the fill as the node's colour and opacity, so changing either also changes the fill.
 */
#include "engine/scene/color_layer.h"

namespace engine {

ColorLayer::ColorLayer(Color4 fill) {
    setFill(fill);
}

ColorLayer::ColorLayer(Color4 fill, Size size) {
    setFill(fill);
    setContentSize(size);
}

void ColorLayer::setFill(Color4 fill) {
    setColor({fill.r, fill.g, fill.b});
    setOpacity(fill.a);
}

} // namespace engine
