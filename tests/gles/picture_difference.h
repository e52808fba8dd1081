#pragma once
// How far two pictures of the same frame lie apart, the way the GL and software renderers may
// differ: a few levels on anti-aliased edges and in text, where the two rasterisers round
// differently, and nothing elsewhere.
#include <string>

#include "platform/gles/rgba_image.h"

namespace gles_test {

struct PictureDifference {
    bool sameSize = false;
    double meanLevels = 0; // mean over pixels of the largest channel difference (0..255)
    double shareOff = 0;   // share of pixels whose largest channel difference is above kOff
    // The largest difference of one channel's mean over a kBlock × kBlock block: text a pixel
    // to the side changes single pixels a lot and a block's colour little, a missing, moved or
    // misblended image changes the colour.
    double worstBlockMean = 0;

    static constexpr int kOff = 64;
    static constexpr int kBlock = 16;
};

PictureDifference comparePictures(const gles::RgbaImage& a, const gles::RgbaImage& b);

// The tolerance the GL pictures are held to: a mean of at most 5 levels, at most 2.5 % of the
// pixels off by more than kOff levels (edges of turned pictures, which the software renderer
// samples sharply and GL smoothly, and glyph edges), and no 16 × 16 block whose mean colour is
// off by more than 64 levels in a channel.
bool withinTolerance(const PictureDifference& difference);
std::string describe(const PictureDifference& difference);

} // namespace gles_test
