#pragma once
// The rounded bold typeface every caption of the pack is drawn with, loaded through FreeType.
#include <cairo.h>

#include <filesystem>
#include <memory>

namespace assetgen {

class Typeface {
public:
    // nullptr when the file cannot be opened as a font.
    static std::unique_ptr<Typeface> load(const std::filesystem::path& file);
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    cairo_font_face_t* face() const { return face_; }
    const std::filesystem::path& file() const { return file_; }

private:
    Typeface(cairo_font_face_t* face, std::filesystem::path file);

    cairo_font_face_t* face_;
    std::filesystem::path file_;
};

// Comfortaa Bold when installed, else DejaVu Sans Bold; empty when neither is.
std::filesystem::path captionFontFile();

// The typeface the text helpers draw with; set by the program while it draws.
void setCaptionTypeface(const Typeface* typeface);
cairo_font_face_t* captionFace();

} // namespace assetgen
