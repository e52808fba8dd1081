/*
 * Decides whether a file is a font by letting FreeType open its first face, then copies it with a
 * plain file copy. The check runs before the copy, so a source that fails it leaves the target
 * untouched.
 */
#include "tools/assetgen/game_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <system_error>

namespace assetgen {

bool isFontFile(const std::filesystem::path& file) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        return false;
    }
    FT_Face face = nullptr;
    const bool opened = FT_New_Face(library, file.c_str(), 0, &face) == 0;
    if (opened) {
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return opened;
}

bool copyFontFile(const std::filesystem::path& source, const std::filesystem::path& target) {
    if (!isFontFile(source)) {
        return false;
    }
    // With an error_code, copy_file reports failure here instead of throwing filesystem_error.
    std::error_code error;
    std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing,
                               error);
    return !error;
}

} // namespace assetgen
