// The statistics panels write each counter's caption beside the position where the screen puts
// the counter, and leave that position clear for it.
#include "stats/statistics_layout_data.h"
#include "tests/assets/label_reader.h"
#include "tools/assetgen/art_style.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace asset_checks {
namespace {

namespace sl = game::statistics_layout;
namespace style = assetgen::style;

// Lightness range over a window: a clear field for a counter is flat.
struct Spread {
    // The range starts inside out, so the first pixel read sets both ends.
    int lowest = 255;
    int highest = 0;
};
// Lightness is the channel mean scaled by alpha: a grey of 240 counts as 240 when opaque and as
// 120 at alpha 128. Transparent pixels, and those outside the image, count as 0, so a hole in a
// light field widens the spread just as dark ink would.
Spread lightness(cairo_surface_t* image, int x, int y, int w, int h) {
    Spread s;
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            const Pixel p = pixelAt(image, x + i, y + j);
            const int l = (p.r + p.g + p.b) / 3 * p.a / 255;
            s.lowest = std::min(s.lowest, l);
            s.highest = std::max(s.highest, l);
        }
    }
    return s;
}

TEST(StatisticsArt, SummaryPanelCaptionsEveryCounterOnItsRow) {
    Surface panel = loadImage("Statastic_line.png");
    ASSERT_NE(panel, nullptr);
    const int height = heightOf(panel.get());
    // Every caption is a candidate for each reading, so a row passes only if its own caption is
    // picked from the full set.
    std::vector<std::string> captions;
    for (const auto& counter : sl::summaryCounters) {
        captions.emplace_back(counter.caption);
    }
    for (const auto& counter : sl::summaryCounters) {
        // Counter positions are measured from the panel's bottom, image rows from its top.
        const int y = height - counter.position.y;
        constexpr int w = 360;
        constexpr int h = 30;
        // The window starts at the panel's left edge and is centred on the counter's row, so the
        // caption's left offset can be used unchanged as its place in the window.
        const InkWindow window = inkOf(panel.get(), 0, y - h / 2, w, h);
        const LabelPlacement where{w, h, style::kSummaryCaptionLeft, h / 2.0, 0, true};
        const Reading reading = readLabel(window, captions, style::summaryCaption(), where);
        EXPECT_EQ(reading.text, counter.caption) << counter.key;
        EXPECT_GT(reading.score, 0.85) << counter.key;
        EXPECT_GT(reading.margin, 0.03);
        // the counter itself goes on a clear field
        const Spread field = lightness(panel.get(), counter.position.x - 60, y - 7, 120, 14);
        // The field is 120 x 14 pixels round the counter. A caption or line running into it would
        // push the spread to 12 or more.
        EXPECT_LT(field.highest - field.lowest, 12) << counter.key;
        EXPECT_LE(counter.position.x + 80, widthOf(panel.get())) << counter.key;
    }
}

// The captions are in slot order, so captions[slot] is the text expected at that slot.
std::vector<std::string> slotCaptions() {
    std::vector<std::string> out;
    for (int slot = 0; slot < sl::kNumberSlotCount; ++slot) {
        out.emplace_back(sl::numberSlotCaption(slot));
    }
    return out;
}

TEST(StatisticsArt, NumbersPanelCaptionsEverySlotBesideItsCounter) {
    Surface panel = loadImage("Statastic_Number_1.png");
    ASSERT_NE(panel, nullptr);
    const int height = heightOf(panel.get());
    const std::vector<std::string> captions = slotCaptions();
    for (int slot = 0; slot < sl::kNumberSlotCount; ++slot) {
        const sl::CounterPosition p = sl::numberSlotPositions[std::size_t(slot)];
        // Slots 37 to 39 have wider captions, set further from the counter, so they take their own
        // offset, window width and text style.
        const bool wide = slot >= 37 && slot <= 39;
        const double captionX =
            p.x - (wide ? style::kDozenCaptionOffset : style::kSlotCaptionOffset);
        const int w = wide ? 76 : 34;
        constexpr int h = 26;
        const int x0 = int(captionX - w / 2.0);
        const int y0 = height - p.y - h / 2;
        const InkWindow window = inkOf(panel.get(), x0, y0, w, h);
        // x0 was cut to a whole pixel, so the caption's centre is passed relative to it to keep
        // the fraction: centre 100.5 with width 34 gives x0 83 and a centre of 17.5 in the window.
        const LabelPlacement where{w, h, captionX - x0, double(height - p.y - y0), 0, false};
        const Reading reading = readLabel(window, captions, style::slotCaption(wide), where);
        EXPECT_EQ(reading.text, captions[std::size_t(slot)]) << "slot " << slot;
        EXPECT_GT(reading.score, 0.8) << "slot " << slot;
        EXPECT_GT(reading.margin, 0.03);
        // a light, flat field for the black counter
        const Spread field = lightness(panel.get(), p.x - 30, height - p.y - 9, 60, 18);
        // Flatness alone would also accept an evenly dark or transparent field, on which a black
        // counter could not be read.
        EXPECT_GT(field.lowest, 200) << "slot " << slot;
        EXPECT_LT(field.highest - field.lowest, 12) << "slot " << slot;
    }
}

TEST(StatisticsArt, NumbersPanelFramesOnlyAnimateTheBorder) {
    Surface first = loadImage("Statastic_Number_1.png");
    ASSERT_NE(first, nullptr);
    const int height = heightOf(first.get());
    for (int frame = 2; frame <= 15; ++frame) {
        Surface other = loadImage("Statastic_Number_" + std::to_string(frame) + ".png");
        ASSERT_NE(other, nullptr);
        // Equal sizes matter because the frames are compared at the same coordinates, and pixelAt
        // would return equal transparent pixels for points outside both images.
        ASSERT_EQ(widthOf(other.get()), widthOf(first.get()));
        ASSERT_EQ(heightOf(other.get()), height);
        for (int slot = 0; slot < sl::kNumberSlotCount; ++slot) {
            const sl::CounterPosition p = sl::numberSlotPositions[std::size_t(slot)];
            // The compared area reaches further left than right, since the caption stands left of
            // the counter.
            const int reach = slot >= 37 && slot <= 39 ? 128 : 84; // caption and field
            for (int dy = -15; dy <= 15; ++dy) {
                // Every row but only every second column is compared, which keeps the work down
                // over 14 frames and all slots: 64 columns for a normal slot, 86 for a wide one.
                for (int dx = -reach; dx <= 42; dx += 2) {
                    const Pixel a = pixelAt(first.get(), p.x + dx, height - p.y + dy);
                    const Pixel b = pixelAt(other.get(), p.x + dx, height - p.y + dy);
                    ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a)
                        << "frame " << frame << " changes the slot at (" << p.x << ", " << p.y
                        << ")";
                }
            }
        }
    }
}

} // namespace
} // namespace asset_checks
