/*
 * Draws the same random picture with blitTurned and blitTurnedEveryPixel onto two copies of one
 * random frame and demands that the copies end up equal in every 32-bit pixel. Both tests take the
 * transform from placement and compare through differingPixels, with the untouched frame as the
 * picture before. The parameterised test runs the table at the end; the sweep steps through a full
 * circle at one scale and centre. Seeds are fixed, so a failure comes back with the same pixels.
 */
#include "platform/desktop/turned_blit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "platform/desktop/sdl_handles.h"
#include "tests/support/case_names.h"

namespace desktop {
namespace {

constexpr int kFrameWidth = 160, kFrameHeight = 120;

// One placement and way of blending. The table fills it by position, so moving a field changes the
// meaning of its rows.
struct TurnCase {
    const char* name;
    float degrees;
    float scaleX, scaleY; // the picture's size on screen over its texels
    float centreX, centreY;
    TextureArea area;
    SDL_Color tint;
    SDL_BlendMode blend;
};

// Random colours with every kind of alpha a picture has: clear, opaque and in between.
SurfacePtr randomPicture(int width, int height, std::mt19937& random) {
    SurfacePtr picture(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < height; ++y) {
        // The pitch counts bytes, so the step to row y is made on a byte pointer before the cast
        // to pixels.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(picture->pixels) +
                                                y * picture->pitch);
        for (int x = 0; x < width; ++x) {
            // One pixel in four is clear, one in four opaque and the rest take a random alpha; an
            // even draw would give 0 or 255 only about once in 128 pixels.
            const uint32_t kind = random() % 4;
            const uint32_t alpha = kind == 0 ? 0 : kind == 1 ? 255 : random() % 256;
            row[x] = (alpha << 24) | (random() & 0x00ffffffu);
        }
    }
    return picture;
}

// Copies raw rows without converting, so the surface must already hold ARGB8888 pixels of four
// bytes. Rows go one by one because the two pitches may differ.
SurfacePtr copyOf(const SDL_Surface& surface) {
    SurfacePtr copy(
        SDL_CreateRGBSurfaceWithFormat(0, surface.w, surface.h, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < surface.h; ++y) {
        std::memcpy(static_cast<uint8_t*>(copy->pixels) + y * copy->pitch,
                    static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch,
                    static_cast<size_t>(surface.w) * 4);
    }
    return copy;
}

// The local rectangle of the source's size, turned and scaled round its centre, shown at the
// centre point of the frame (pixels, y down; local y up).
engine::AffineTransform placement(const TurnCase& c, const SDL_Surface& source) {
    const float radians = c.degrees * 3.14159265f / 180.0f;
    const float cos = std::cos(radians), sin = std::sin(radians);
    // Read from right to left: move the picture's centre to the origin, scale along its own axes,
    // turn, then flip y and move to the frame's centre point. With no turn, scale 1 and centre 80,
    // 60, the local corner 0, 0 of a 37 by 29 source becomes -18.5, -14.5 and lands at pixel 61.5,
    // 74.5.
    return engine::AffineTransform{1, 0, 0, -1, c.centreX, c.centreY} *
           engine::AffineTransform{cos, sin, -sin, cos, 0, 0} *
           engine::AffineTransform{c.scaleX, 0, 0, c.scaleY, 0, 0} *
           engine::AffineTransform{1, 0, 0, 1, -source.w / 2.0f, -source.h / 2.0f};
}

// The surfaces must share a's size and have four bytes a pixel. Pass the reference as b: drawn is
// reset here and counts where b departs from before, so a pixel that the blend left at its old
// value is not counted.
int differingPixels(const SDL_Surface& a, const SDL_Surface& b, int& drawn,
                    const SDL_Surface& before) {
    int differing = 0;
    drawn = 0;
    for (int y = 0; y < a.h; ++y) {
        const auto* rowA =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(a.pixels) + y * a.pitch);
        const auto* rowB =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(b.pixels) + y * b.pitch);
        const auto* rowBefore = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(before.pixels) + y * before.pitch);
        for (int x = 0; x < a.w; ++x) {
            differing += rowA[x] != rowB[x];
            drawn += rowB[x] != rowBefore[x];
        }
    }
    return differing;
}

class TurnedBlitTest : public testing::TestWithParam<TurnCase> {};

// The one-pass walk over only the covered pixels gives exactly the picture of the test at every
// pixel of the box, whatever the turn, scale, mirroring, part, tint or blend.
TEST_P(TurnedBlitTest, MatchesTheEveryPixelReferenceExactly) {
    const TurnCase& c = GetParam();
    std::mt19937 random(1234);
    const SurfacePtr source = randomPicture(37, 29, random);
    const SurfacePtr frame = randomPicture(kFrameWidth, kFrameHeight, random);
    const SurfacePtr fast = copyOf(*frame), reference = copyOf(*frame);
    const engine::Rect local{0, 0, static_cast<float>(source->w), static_cast<float>(source->h)};
    const engine::AffineTransform toPixel = placement(c, *source);
    blitTurned(*fast, *source, toPixel, local, c.area, c.tint, c.blend);
    blitTurnedEveryPixel(*reference, *source, toPixel, local, c.area, c.tint, c.blend);
    int drawn = 0;
    EXPECT_EQ(differingPixels(*fast, *reference, drawn, *frame), 0) << c.name;
    // drawn is filled by the call in the check above, so this one has to follow it. Without it a
    // case in which neither blit drew anything would pass.
    EXPECT_GT(drawn, 0) << c.name << ": the reference drew nothing to compare";
}

constexpr SDL_Color kWhite{255, 255, 255, 255};

// Where a row's first and last covered pixels fall depends on the turn to the last bit: every
// turn in small steps, at a scale and a centre that put the edges between pixels.
TEST(TurnedBlitSweepTest, EveryTurnMatchesTheReference) {
    std::mt19937 random(99);
    const SurfacePtr source = randomPicture(23, 31, random);
    const SurfacePtr frame = randomPicture(kFrameWidth, kFrameHeight, random);
    const engine::Rect local{0, 0, static_cast<float>(source->w), static_cast<float>(source->h)};
    for (float degrees = 0; degrees < 360; degrees += 0.7f) {
        // At 0 degrees the 23 by 31 source covers 31.51 by 28.83 pixels, from x 55.545 to 87.055.
        // Its half diagonal is about 21 pixels, so it stays inside the frame at each turn and
        // clipping is left to the table below.
        const TurnCase c{"sweep",      degrees, 1.37f,
                         0.93f,        71.3f,   58.6f,
                         {0, 0, 1, 1}, kWhite,  SDL_BLENDMODE_BLEND};
        // Fresh copies for each turn, or blended pixels would pile up from one turn to the next.
        const SurfacePtr fast = copyOf(*frame), reference = copyOf(*frame);
        const engine::AffineTransform toPixel = placement(c, *source);
        blitTurned(*fast, *source, toPixel, local, c.area, c.tint, c.blend);
        blitTurnedEveryPixel(*reference, *source, toPixel, local, c.area, c.tint, c.blend);
        int drawn = 0;
        ASSERT_EQ(differingPixels(*fast, *reference, drawn, *frame), 0) << degrees << " degrees";
    }
}
constexpr TextureArea kWhole{0, 0, 1, 1};

// Two rows test clipping. At scale 3 round 4, 110 the picture is 111 by 87 pixels and runs over
// the left and bottom edges. At scale 9 it is 333 by 261, and half its height, 130.5, exceeds the
// frame's half diagonal of 100, so it covers the whole frame.
INSTANTIATE_TEST_SUITE_P(
    Cases, TurnedBlitTest,
    testing::Values(
        TurnCase{"upright", 0, 1, 1, 80.5f, 60.25f, kWhole, kWhite, SDL_BLENDMODE_BLEND},
        TurnCase{"slightly turned", 3, 1, 1, 80, 60, kWhole, kWhite, SDL_BLENDMODE_BLEND},
        TurnCase{"eighth turn", 45, 1, 1, 80, 60, kWhole, kWhite, SDL_BLENDMODE_BLEND},
        TurnCase{"near a quarter", 89.5f, 1, 1, 80, 60, kWhole, kWhite, SDL_BLENDMODE_BLEND},
        TurnCase{"beyond a half", 200, 1, 1, 80, 60, kWhole, kWhite, SDL_BLENDMODE_BLEND},
        TurnCase{"backwards", -33, 1, 1, 80, 60, kWhole, kWhite, SDL_BLENDMODE_BLEND},
        TurnCase{"enlarged", 30, 2.7f, 2.7f, 80, 60, kWhole, kWhite, SDL_BLENDMODE_BLEND},
        TurnCase{"shrunk", 300, 0.4f, 0.6f, 80, 60, kWhole, kWhite, SDL_BLENDMODE_BLEND},
        TurnCase{"squeezed", 70, 1.5f, 0.5f, 80, 60, kWhole, kWhite, SDL_BLENDMODE_BLEND},
        TurnCase{"mirrored by its scale", 20, -1.3f, 1.1f, 80, 60, kWhole, kWhite,
                 SDL_BLENDMODE_BLEND},
        TurnCase{"mirrored part",
                 150,
                 2,
                 2,
                 80,
                 60,
                 {0.9f, 0.1f, 0.2f, 0.8f},
                 kWhite,
                 SDL_BLENDMODE_BLEND},
        TurnCase{"reaching past the picture",
                 10,
                 1.5f,
                 1.5f,
                 80,
                 60,
                 {-0.2f, 0, 1.3f, 1.2f},
                 kWhite,
                 SDL_BLENDMODE_BLEND},
        TurnCase{"off the frame's corner", 25, 3, 3, 4, 110, kWhole, kWhite, SDL_BLENDMODE_BLEND},
        TurnCase{"larger than the frame", 60, 9, 9, 80, 60, kWhole, kWhite, SDL_BLENDMODE_BLEND},
        TurnCase{"unblended", 40, 1.2f, 1.2f, 80, 60, kWhole, kWhite, SDL_BLENDMODE_NONE},
        TurnCase{"tinted and faded",
                 40,
                 1.2f,
                 1.2f,
                 80,
                 60,
                 kWhole,
                 {200, 90, 255, 140},
                 SDL_BLENDMODE_BLEND},
        TurnCase{"tinted, unblended",
                 130,
                 1,
                 1,
                 80,
                 60,
                 kWhole,
                 {10, 255, 128, 255},
                 SDL_BLENDMODE_NONE},
        TurnCase{"added", 77, 2, 2, 80, 60, kWhole, kWhite, SDL_BLENDMODE_ADD},
        TurnCase{
            "added faded", 277, 2, 2, 80, 60, kWhole, {255, 255, 255, 100}, SDL_BLENDMODE_ADD}),
    test_names::describedBy([](const TurnCase& c) { return c.name; }));

} // namespace
} // namespace desktop
