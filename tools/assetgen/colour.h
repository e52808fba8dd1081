/*
 * Holds colours as plain values and hands them to cairo. hex turns a packed RGB number into
 * channels, withAlpha and shade derive variants without changing the original, and setColour and
 * addStop pass the result on as a source or a gradient stop.
 */
#pragma once
// Colours of the pack's palette, channels 0-1, not premultiplied.
#include <cairo.h>

#include <cstdint>

namespace assetgen {

struct Rgba {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    constexpr Rgba withAlpha(double alpha) const { return {r, g, b, alpha}; }
    // Mixes towards white (amount > 0) or black (amount < 0).
    constexpr Rgba shade(double amount) const {
        // Amounts should lie in -1 to 1, as nothing is clamped. A channel of 0.4 becomes 0.4 + 0.6
        // * 0.25 = 0.55 at 0.25, and 0.4 * 0.7 = 0.28 at -0.3. Alpha is kept.
        if (amount >= 0) {
            return {r + (1 - r) * amount, g + (1 - g) * amount, b + (1 - b) * amount, a};
        }
        return {r * (1 + amount), g * (1 + amount), b * (1 + amount), a};
    }
};

// Bits above the low 24 are ignored, so opacity comes from the second argument alone.
constexpr Rgba hex(std::uint32_t rgb, double alpha = 1.0) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

inline void setColour(cairo_t* cr, Rgba c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}
inline void addStop(cairo_pattern_t* p, double offset, Rgba c) {
    cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, c.a);
}

namespace palette {
inline constexpr Rgba kWhite = hex(0xffffff);
inline constexpr Rgba kBlack = hex(0x000000);
inline constexpr Rgba kFelt = hex(0x0d6b35);
inline constexpr Rgba kFeltDark = hex(0x073d1e);
inline constexpr Rgba kGold = hex(0xf2c54b);
inline constexpr Rgba kGoldDark = hex(0x9c6b12);
inline constexpr Rgba kGoldLight = hex(0xfff0b0);
inline constexpr Rgba kRouletteRed = hex(0xc4161c);
inline constexpr Rgba kRouletteBlack = hex(0x151515);
inline constexpr Rgba kRouletteGreen = hex(0x0b8a3a);
inline constexpr Rgba kWood = hex(0x6b3a1a);
inline constexpr Rgba kWoodDark = hex(0x3a1c0a);
inline constexpr Rgba kNight = hex(0x1b1140);
inline constexpr Rgba kPurple = hex(0x5a1f8c);
inline constexpr Rgba kOutlineRed = hex(0xb90504);
} // namespace palette

} // namespace assetgen
