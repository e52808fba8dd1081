/*
 * Collects scaled-down copies of images and lays them out in a grid. add draws each image into its
 * own small canvas at once, so the full-size image need not be kept, and records the original
 * size. render then places the copies in rows, each over a checkerboard that shows through
 * transparent parts, with name and size below.
 */
#include "tools/assetgen/contact_sheet.h"

#include "tools/assetgen/shapes.h"
#include "tools/assetgen/text.h"

#include <algorithm>
#include <string>

namespace assetgen {
namespace {

constexpr int kThumb = 132;
constexpr int kCellWidth = 156;
constexpr int kCellHeight = 172;
constexpr int kColumns = 14;

// The clip trims squares that overhang the right and bottom edges; save and restore keep it from
// cutting off later drawing.
void checkerboard(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (int j = 0; j * 8 < h; ++j) {
        for (int i = 0; i * 8 < w; ++i) {
            cairo_rectangle(cr, x + i * 8, y + j * 8, 8, 8);
            setColour(cr, (i + j) % 2 == 0 ? hex(0x9a9aa0) : hex(0x6e6e76));
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

} // namespace

void ContactSheet::add(const std::string& name, const Canvas& image) {
    // The longer side is brought down to 132 and small images are never enlarged: 640 x 1136
    // becomes 74 x 132.
    const double scale = std::min(1.0, double(kThumb) / std::max(image.width(), image.height()));
    // At least one pixel, since a very thin image could round to zero.
    const int w = std::max(1, int(image.width() * scale + 0.5));
    const int h = std::max(1, int(image.height() * scale + 0.5));
    Canvas thumbnail(w, h);
    // The scale must be set before the source, because cairo fixes a source to the transform in
    // force when it is set.
    cairo_scale(thumbnail.cr(), scale, scale);
    cairo_set_source_surface(thumbnail.cr(), image.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(thumbnail.cr()), CAIRO_FILTER_GOOD);
    cairo_paint(thumbnail.cr());
    entries_.push_back({name, std::move(thumbnail), image.width(), image.height()});
}

Canvas ContactSheet::render() const {
    // Rounds up, so 15 entries take (15 + 13) / 14 = 2 rows; an empty sheet still gets one row's
    // height.
    const int rows = int((entries_.size() + kColumns - 1) / kColumns);
    Canvas sheet(kColumns * kCellWidth, std::max(1, rows) * kCellHeight);
    cairo_t* cr = sheet.cr();
    cairo_rectangle(cr, 0, 0, sheet.width(), sheet.height());
    setColour(cr, hex(0x24242a));
    cairo_fill(cr);
    TextStyle label;
    label.size = 10.5;
    TextStyle size = label;
    size.size = 9.5;
    size.fill = hex(0xb0b0b8);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        const double x = double(i % kColumns) * kCellWidth;
        const double y = double(i / kColumns) * kCellHeight;
        const double tx = x + (kCellWidth - e.thumbnail.width()) / 2.0;
        const double ty = y + 6 + (kThumb - e.thumbnail.height()) / 2.0;
        checkerboard(cr, tx, ty, e.thumbnail.width(), e.thumbnail.height());
        cairo_set_source_surface(cr, e.thumbnail.surface(), tx, ty);
        cairo_paint(cr);
        drawText(cr, e.name, x + kCellWidth / 2.0, y + kThumb + 17,
                 fitted(cr, e.name, label, kCellWidth - 6));
        const std::string dims = std::to_string(e.width) + " x " + std::to_string(e.height);
        drawText(cr, dims, x + kCellWidth / 2.0, y + kThumb + 31, size);
    }
    return sheet;
}

} // namespace assetgen
