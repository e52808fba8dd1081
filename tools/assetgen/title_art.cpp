/*
 * Draws the title once in gold and, during the sweep, a second time in a pale colour through a
 * slanted clip, so the light appears on the letters only.
 */
#include "tools/assetgen/title_art.h"

#include "tools/assetgen/shapes.h"
#include "tools/assetgen/text.h"

#include <algorithm>

namespace assetgen {

Canvas drawSweptTitle(const char* title, int frame, int sweepFrames, int w, int h) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    TextStyle s;
    s.size = h * 0.62;
    s.fill = palette::kGold;
    s.outline = hex(0x4a1a00);
    s.outlineWidth = 3;
    s.shadow = palette::kBlack.withAlpha(0.5);
    s.shadowOffset = 3;
    s = fitted(cr, title, s, w - 20);
    drawText(cr, title, w / 2.0, h / 2.0, s);
    if (frame <= sweepFrames) {
        // The band's position runs from -60 to w + 60, outside the image at both ends. max()
        // avoids a division by zero when the sweep has one frame.
        const double x = -60 + (w + 120.0) * (frame - 1) / std::max(1, sweepFrames - 1);
        cairo_save(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, x - 18, h);
        cairo_line_to(cr, x + 18, h);
        cairo_line_to(cr, x + 48, 0);
        cairo_line_to(cr, x + 12, 0);
        cairo_close_path(cr);
        cairo_clip(cr);
        drawText(cr, title, w / 2.0, h / 2.0, [&] {
            TextStyle shine = s;
            shine.fill = hex(0xfff8d8);
            // The shadow is already there; a second one would darken the band.
            shine.shadow = shine.shadow.withAlpha(0);
            return shine;
        }());
        cairo_restore(cr);
    }
    return c;
}

} // namespace assetgen
