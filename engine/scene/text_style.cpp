/*
 * Converts a text run's point sizes to whole pixels and copies the rest of its style.
 */
#include "engine/scene/text_style.h"

#include <algorithm>
#include <cmath>

namespace engine {

TextStyle textStyleInPixels(const TextRun& run, float pixelsPerPoint) {
    TextStyle style;
    if (run.font != nullptr) {
        style.font = *run.font;
    }
    // 12 points at 1.5 give 18 pixels; tiny sizes stop at 1.
    style.pixelSize = std::max(1, static_cast<int>(std::lround(run.fontSize * pixelsPerPoint)));
    style.bold = run.bold;
    style.color = {run.color.r, run.color.g, run.color.b, 255};
    // A 0.3 pixel outline would round to 0, which means no outline, so it becomes 1.
    if (run.outlineWidth > 0) {
        style.outlinePixels =
            std::max(1, static_cast<int>(std::lround(run.outlineWidth * pixelsPerPoint)));
        style.outlineColor = run.outlineColor;
    }
    style.alignment = run.alignment;
    return style;
}

} // namespace engine
