// The lobby's table cards show the chips each table's panel offers, every one drawn as the table
// draws that value, so a chip looks the same before and after the player sits down.
#include "state/table_facts.h"
#include "tests/assets/pack_images.h"
#include "tools/assetgen/art_style.h"
#include "tools/assetgen/chip_looks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace asset_checks {
namespace {

namespace style = assetgen::style;
constexpr double kPi = 3.14159265358979323846;
constexpr int kChipsPerCard = 5;

// The chip's body colour at eight points of its rim, halfway between its edge inserts.
std::vector<Pixel> bodyOf(cairo_surface_t* image, double cx, double cy, double radius) {
    std::vector<Pixel> samples;
    for (int k = 0; k < 8; ++k) {
        // The eight angles run clockwise from the top: 22.5, 67.5 and so on to 337.5 degrees. With
        // centre (100, 100) and radius 50, the first sample falls 40 pixels out, at (115, 63).
        // Equal indices mean equal angles, whatever the chip's size.
        const double angle = kPi / 8 + k * kPi / 4;
        samples.push_back(pixelAt(image, int(std::lround(cx + 0.8 * radius * std::sin(angle))),
                                  int(std::lround(cy - 0.8 * radius * std::cos(angle)))));
    }
    return samples;
}

int difference(const std::vector<Pixel>& a, const std::vector<Pixel>& b) {
    // Adds up red, green and blue distances sample by sample and leaves alpha out. Both lists must
    // be equally long, because only the first one bounds the loop.
    int sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        sum += std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b);
    }
    return sum;
}

std::vector<std::vector<Pixel>> tableChipBodies() {
    // One extra slot lets chip numbers from 1 index the list directly; slot 0 stays empty.
    std::vector<std::vector<Pixel>> bodies(assetgen::kChipDenominations + 1);
    const double centre = style::kTableChipImageSize / 2.0;
    for (int chip = 1; chip <= assetgen::kChipDenominations; ++chip) {
        Surface image = loadImage("Coin_main_" + std::to_string(chip) + ".png");
        EXPECT_NE(image, nullptr) << chip;
        if (image)
            bodies[std::size_t(chip)] =
                bodyOf(image.get(), centre, centre, style::kTableChipRadius);
    }
    return bodies;
}

TEST(LobbyArt, EachCardShowsItsTablesChipsAsTheTableDrawsThem) {
    const auto tableChips = tableChipBodies();
    for (int table = 1; table <= kTableCount; ++table) {
        Surface card = loadImage("Level_Table_" + std::to_string(table) + ".png");
        ASSERT_NE(card, nullptr) << table;
        for (int i = 0; i < kChipsPerCard; ++i) {
            const auto shown = bodyOf(card.get(), style::kCardChipFirstX + i * style::kCardChipStep,
                                      style::kCardChipY, style::kCardChipRadius);
            // Zero means no chip chosen yet, so chip 1 is taken first; after that only a strictly
            // smaller difference replaces the choice, and a tie keeps the lower number.
            int nearest = 0;
            for (int chip = 1; chip <= assetgen::kChipDenominations; ++chip) {
                if (nearest == 0 || difference(shown, tableChips[std::size_t(chip)]) <
                                        difference(shown, tableChips[std::size_t(nearest)]))
                    nearest = chip;
            }
            // A card shows consecutive denominations: if the table's first chip is 3, its five
            // chips must be 3 to 7.
            const int offered = firstChipIndex(table) + i;
            EXPECT_EQ(nearest, offered) << "table " << table << ", chip " << i + 1;
            // Being nearest is not enough, as the colour must also match closely: 8 samples of 3
            // channels, each off by less than 12 on average, 288 in total.
            EXPECT_LT(difference(shown, tableChips[std::size_t(offered)]), 8 * 3 * 12)
                << "table " << table << ", chip " << i + 1 << " differs from Coin_main_" << offered
                << ".png";
        }
    }
}

} // namespace
} // namespace asset_checks
