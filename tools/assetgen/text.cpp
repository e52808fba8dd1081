/*
 * Draws and measures captions as glyph outlines. Both drawing functions go through paintText,
 * which selects the font, splits the text into lines, and fills a shadow, an outline and the
 * letters in that order. fitted() builds on textWidth, which uses the same font setup and line
 * splitting, so a size it returns holds for the later drawing. The font face comes from
 * captionFace(), so the typeface has to be set beforehand.
 */
#include "tools/assetgen/text.h"

#include "engine/system/text_lines.h"
#include "tools/assetgen/typeface.h"

#include <algorithm>
#include <string>
#include <vector>

namespace assetgen {
namespace {

// Hinting is off, so widths grow in proportion to the size, which fitted() relies on. Cairo copies
// the options, and the local object can be destroyed at once.
void selectFont(cairo_t* cr, double size) {
    cairo_set_font_face(cr, captionFace());
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

double capitalHeight(cairo_t* cr) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, "H", &extents);
    return extents.height;
}

enum class Align { Centre, Left };

// Adds the outline of every line to the current path.
void addTextPath(cairo_t* cr, const std::vector<std::string>& lines, double x, double y,
                 double size, Align align) {
    const double lineHeight = size * 1.15;
    const double cap = capitalHeight(cr);
    // Puts the middle of the block on y. Two lines at size 20 are 23 apart, so their baselines lie
    // 11.5 above and below y + cap / 2.
    const double firstBaseline = y + cap / 2 - lineHeight * (lines.size() - 1) / 2.0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        cairo_text_extents_t extents;
        cairo_text_extents(cr, lines[i].c_str(), &extents);
        // Subtracting the bearing aligns the visible ink and not the glyph's origin.
        const double left = align == Align::Centre ? x - extents.width / 2 - extents.x_bearing
                                                   : x - extents.x_bearing;
        cairo_move_to(cr, left, firstBaseline + lineHeight * i);
        cairo_text_path(cr, lines[i].c_str());
    }
}

void paintText(cairo_t* cr, std::string_view text, double x, double y, const TextStyle& style,
               Align align) {
    cairo_save(cr);
    selectFont(cr, style.size);
    const std::vector<std::string> lines = engine::splitLines(text);
    // cairo_save does not cover the path, so anything left by the caller would be filled with the
    // text.
    cairo_new_path(cr);
    if (style.shadow.a > 0) {
        addTextPath(cr, lines, x + style.shadowOffset, y + style.shadowOffset, style.size, align);
        setColour(cr, style.shadow);
        cairo_fill(cr);
    }
    addTextPath(cr, lines, x, y, style.size, align);
    if (style.outline.a > 0 && style.outlineWidth > 0) {
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // Doubled because the stroke is centred on the contour and the fill then hides its inner
        // half.
        cairo_set_line_width(cr, style.outlineWidth * 2);
        setColour(cr, style.outline);
        cairo_stroke_preserve(cr);
    }
    setColour(cr, style.fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace

void drawText(cairo_t* cr, std::string_view text, double x, double y, const TextStyle& style) {
    paintText(cr, text, x, y, style, Align::Centre);
}

void drawTextFromLeft(cairo_t* cr, std::string_view text, double left, double y,
                      const TextStyle& style) {
    paintText(cr, text, left, y, style, Align::Left);
}

double textWidth(cairo_t* cr, std::string_view text, double size) {
    cairo_save(cr);
    selectFont(cr, size);
    double widest = 0;
    for (const std::string& line : engine::splitLines(text)) {
        cairo_text_extents_t extents;
        cairo_text_extents(cr, line.c_str(), &extents);
        widest = std::max(widest, extents.width);
    }
    cairo_restore(cr);
    return widest;
}

TextStyle fitted(cairo_t* cr, std::string_view text, TextStyle style, double maxWidth) {
    const double width = textWidth(cr, text, style.size);
    if (width > maxWidth && width > 0) {
        // For example, a width of 120 against a limit of 90 turns size 25 into 18.75. Text that
        // fits is never enlarged.
        style.size *= maxWidth / width;
    }
    return style;
}

} // namespace assetgen
