#pragma once
// Animated screen titles: a word in gold with a light band sweeping across it.
#include "tools/assetgen/canvas.h"

namespace assetgen {

// Frame `frame` of a title `w` x `h`; the band crosses in frames 1..sweepFrames, later frames rest.
Canvas drawSweptTitle(const char* title, int frame, int sweepFrames, int w, int h);

} // namespace assetgen
