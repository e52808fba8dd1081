/*
 * Paints every screen layout as a PNG from the images of a written pack. One ImageCache serves all
 * screens, both for the image sizes that layoutBoxes needs and for the painting itself, so the two
 * agree. drawScreen paints the items in list order and then outlines the buttons. Layout positions
 * have y upwards and cairo has y downwards, so vertical positions go through toPixelY.
 */
#include "tools/assetgen/mockups.h"

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/screen_layouts.h"
#include "tools/assetgen/text.h"

#include <map>
#include <memory>

namespace assetgen {
namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 1136;

struct SurfaceCloser {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceCloser>;

class ImageCache {
public:
    explicit ImageCache(std::filesystem::path pack) : pack_(std::move(pack)) {}
    // A file that fails to load is cached too: cairo hands back an error surface, not null, and
    // the status check turns it into nullptr on each call without reading the file again. The
    // cache keeps ownership of the returned surface.
    cairo_surface_t* get(const std::string& name) {
        auto it = images_.find(name);
        if (it == images_.end()) {
            Surface s(cairo_image_surface_create_from_png((pack_ / name).c_str()));
            it = images_.emplace(name, std::move(s)).first;
        }
        return cairo_surface_status(it->second.get()) == CAIRO_STATUS_SUCCESS ? it->second.get()
                                                                              : nullptr;
    }

private:
    std::filesystem::path pack_;
    std::map<std::string, Surface> images_;
};

void drawScreen(const ScreenLayout& screen, ImageCache& images, cairo_t* cr) {
    const auto sizeOf = [&images](const std::string& name) -> std::pair<int, int> {
        cairo_surface_t* s = images.get(name);
        return s ? std::pair{cairo_image_surface_get_width(s), cairo_image_surface_get_height(s)}
                 : std::pair{0, 0};
    };
    const std::vector<ScreenBox> boxes = layoutBoxes(screen, sizeOf);
    // With panY at 100, design y 100 lands on the bottom edge at 1136 and design y 1236 on the top
    // edge at 0.
    const auto toPixelY = [&](double designY) { return kScreenHeight - (designY - screen.panY); };
    for (std::size_t i = 0; i < screen.items.size(); ++i) {
        const LayoutItem& item = screen.items[i];
        const ScreenBox& box = boxes[i];
        if (!item.image.empty()) {
            cairo_surface_t* s = images.get(item.image);
            // A missing image only skips the painting; the item's button outline is still drawn in
            // the second loop.
            if (s == nullptr) {
                continue;
            }
            cairo_save(cr);
            // Translating before scaling keeps the box position in screen pixels; only the image
            // is scaled.
            cairo_translate(cr, box.left, toPixelY(box.top()));
            cairo_scale(cr, box.scale, box.scale);
            cairo_set_source_surface(cr, s, 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
        } else {
            TextStyle style;
            style.size = item.textSize * box.scale;
            style.fill = item.darkText ? palette::kBlack : palette::kWhite;
            drawText(cr, item.text, box.left, toPixelY(box.bottom), style);
        }
    }
    // A separate pass keeps the outlines above images painted later in the list.
    for (std::size_t i = 0; i < screen.items.size(); ++i) {
        if (screen.items[i].button) {
            const ScreenBox& box = boxes[i];
            // The half-unit inset centres the one-unit line inside the box's edge, so the outline
            // does not spill outside the box.
            cairo_rectangle(cr, box.left + 0.5, toPixelY(box.top()) + 0.5, box.width - 1,
                            box.height - 1);
            cairo_set_line_width(cr, 1);
            cairo_set_source_rgba(cr, 0, 1, 1, 0.8);
            cairo_stroke(cr);
        }
    }
}

} // namespace

std::string renderMockups(const std::filesystem::path& pack, const std::filesystem::path& out) {
    std::error_code error;
    std::filesystem::create_directories(out, error);
    ImageCache images(pack);
    for (const ScreenLayout& screen : screenLayouts()) {
        Canvas canvas(kScreenWidth, kScreenHeight);
        cairo_rectangle(canvas.cr(), 0, 0, kScreenWidth, kScreenHeight);
        cairo_set_source_rgb(canvas.cr(), 0.2, 0.0, 0.2);
        cairo_fill(canvas.cr());
        drawScreen(screen, images, canvas.cr());
        if (!canvas.writePng(out / (screen.name + ".png"))) {
            return "cannot write the mock-up " + screen.name;
        }
    }
    return {};
}

} // namespace assetgen
