/*
 * Loads a font file through FreeType and wraps it as a cairo font face. The FreeType objects
 * belong to the cairo face, which may outlive the Typeface while a context still refers to it. The
 * caption typeface is a plain global pointer without ownership, so the Typeface must stay alive
 * for as long as it is set.
 */
#include "tools/assetgen/typeface.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <system_error>

namespace assetgen {
namespace {

const Typeface* g_captionTypeface = nullptr;
cairo_user_data_key_t g_faceOwnerKey;

// FreeType library and face of one cairo font face; freed when cairo lets go of the face.
struct FreeTypeOwner {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

void releaseFreeType(void* data) {
    auto* owner = static_cast<FreeTypeOwner*>(data);
    // The face goes first, since it belongs to the library.
    FT_Done_Face(owner->face);
    FT_Done_FreeType(owner->library);
    delete owner;
}

} // namespace

std::unique_ptr<Typeface> Typeface::load(const std::filesystem::path& file) {
    auto owner = std::make_unique<FreeTypeOwner>();
    if (FT_Init_FreeType(&owner->library) != 0) {
        return nullptr;
    }
    if (FT_New_Face(owner->library, file.c_str(), 0, &owner->face) != 0) {
        FT_Done_FreeType(owner->library);
        return nullptr;
    }
    cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(owner->face, 0);
    // From here on cairo calls releaseFreeType when the last reference to the face goes. If
    // attaching fails, that call never comes, so everything is released by hand.
    if (cairo_font_face_set_user_data(face, &g_faceOwnerKey, owner.get(), releaseFreeType) !=
        CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(face);
        FT_Done_Face(owner->face);
        FT_Done_FreeType(owner->library);
        return nullptr;
    }
    owner.release(); // now owned by the cairo font face
    return std::unique_ptr<Typeface>(new Typeface(face, file));
}

Typeface::Typeface(cairo_font_face_t* face, std::filesystem::path file)
    : face_(face), file_(std::move(file)) {}

Typeface::~Typeface() {
    cairo_font_face_destroy(face_);
}

std::filesystem::path captionFontFile() {
    const std::filesystem::path candidates[] = {
        "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    };
    for (const auto& candidate : candidates) {
        std::error_code error;
        // The overload with an error code does not throw, so an unreadable path just moves on to
        // the next candidate.
        if (std::filesystem::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    return {};
}

void setCaptionTypeface(const Typeface* typeface) {
    g_captionTypeface = typeface;
}

cairo_font_face_t* captionFace() {
    return g_captionTypeface != nullptr ? g_captionTypeface->face() : nullptr;
}

} // namespace assetgen
