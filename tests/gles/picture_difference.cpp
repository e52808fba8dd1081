/*
 * Measures how far apart two pictures are and judges the result. One pass over the pixels gathers
 * the mean, the share of pixels far off and signed sums per block, from which the worst block
 * follows. The pass or fail decision and the text for the test log are then made from those
 * numbers alone. Pictures that are empty or differ in size stop early with the other fields at 0,
 * so sameSize has to be looked at first.
 */
#include "picture_difference.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace gles_test {
namespace {

// Compares red, green and blue and leaves alpha out: (10, 200, 30) against (12, 190, 30) gives 10.
int pixelDifference(const uint8_t* a, const uint8_t* b) {
    int worst = 0;
    for (int c = 0; c < 3; ++c) {
        worst = std::max(worst, std::abs(int{a[c]} - int{b[c]}));
    }
    return worst;
}

} // namespace

PictureDifference comparePictures(const gles::RgbaImage& a, const gles::RgbaImage& b) {
    PictureDifference difference;
    difference.sameSize = a.width == b.width && a.height == b.height && !a.empty();
    if (!difference.sameSize) {
        return difference;
    }
    constexpr int kBlock = PictureDifference::kBlock;
    // Rounds up so that a partial block at the edge counts too: a width of 650 gives 41 blocks,
    // the last 10 pixels wide. No block is ever empty, so no count below is zero.
    const int blocksWide = (a.width + kBlock - 1) / kBlock;
    const int blocksHigh = (a.height + kBlock - 1) / kBlock;
    // Per block and channel, the sum of signed differences: text a pixel to the side changes
    // single pixels a lot and a block's colour little; a missing image changes the colour.
    std::vector<double> blockSums(static_cast<size_t>(blocksWide) * blocksHigh * 3, 0);
    std::vector<int> blockCounts(blockSums.size() / 3, 0);
    double sum = 0;
    long off = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const int level = pixelDifference(a.pixel(x, y), b.pixel(x, y));
            sum += level;
            off += level > PictureDifference::kOff ? 1 : 0;
            // In a picture 640 wide, 40 blocks to a row, pixel (20, 35) lies in block 2 * 40 + 1 =
            // 81, whose sums are at 243 to 245.
            const size_t block = static_cast<size_t>(y / kBlock) * blocksWide + x / kBlock;
            for (int c = 0; c < 3; ++c) {
                blockSums[block * 3 + c] += int{a.pixel(x, y)[c]} - int{b.pixel(x, y)[c]};
            }
            ++blockCounts[block];
        }
    }
    const double pixels = static_cast<double>(a.width) * a.height;
    difference.meanLevels = sum / pixels;
    difference.shareOff = static_cast<double>(off) / pixels;
    // The sign is dropped only after summing, so opposite errors within a block have cancelled. A
    // full block with a sum of -25600 is off by 25600 / 256 = 100 levels.
    for (size_t i = 0; i < blockSums.size(); ++i) {
        difference.worstBlockMean =
            std::max(difference.worstBlockMean, std::abs(blockSums[i]) / blockCounts[i / 3]);
    }
    return difference;
}

bool withinTolerance(const PictureDifference& difference) {
    // The limits are inclusive; at 640 x 1136 a share of 0.025 is 18176 pixels.
    return difference.sameSize && difference.meanLevels <= 5 && difference.shareOff <= 0.025 &&
           difference.worstBlockMean <= 64;
}

std::string describe(const PictureDifference& difference) {
    if (!difference.sameSize) {
        return "the pictures differ in size";
    }
    char text[160];
    std::snprintf(text, sizeof text,
                  "mean %.2f levels, %.3f %% of pixels off by more than %d, worst block %.1f",
                  difference.meanLevels, difference.shareOff * 100, PictureDifference::kOff,
                  difference.worstBlockMean);
    return text;
}

} // namespace gles_test
