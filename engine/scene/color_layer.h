#pragma once
#include "engine/scene/layer.h"

namespace engine {

// A layer filled with one colour; the fill is the node's colour and opacity.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color4 fill);
    ColorLayer(Color4 fill, Size size);
    const char* typeName() const override { return "ColorLayer"; }
    Color4 fill() const { return {color().r, color().g, color().b, opacity()}; }
    void setFill(Color4 fill);
};

} // namespace engine
