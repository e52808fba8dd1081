#pragma once
// One image being drawn: a cairo ARGB surface and its drawing context, owned together.
#include <cairo.h>

#include <filesystem>

namespace assetgen {

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }

    // Writes the image as an 8-bit RGBA PNG; false when the file cannot be written.
    bool writePng(const std::filesystem::path& file) const;

private:
    void release();

    int width_ = 0;
    int height_ = 0;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
};

} // namespace assetgen
