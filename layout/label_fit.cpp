/*
 * Sets the scale from the content width: 200 wide within 150 gives 0.75.
 */
#include "layout/label_fit.h"

#include <algorithm>

#include "engine/scene/label.h"

void fitLabelWithin(engine::Label& label, float width) {
    const float textWidth = label.contentSize().width;
    label.setScale(textWidth > width && textWidth > 0 ? std::max(0.0f, width / textWidth) : 1.0f);
}
