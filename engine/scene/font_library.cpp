#include "engine/scene/font_library.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/system/log.h"

namespace engine {

namespace {

// Decodes one UTF-8 code point at `i` and moves past it; malformed bytes read as U+FFFD.
char32_t nextCodePoint(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80)
        return lead;
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0)
        return 0xFFFD;
    char32_t code = lead & (0x3F >> extra);
    for (; extra > 0; --extra) {
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return 0xFFFD;
        code = (code << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return code;
}

std::size_t lineCount(std::string_view text) {
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

} // namespace

struct FontLibrary::Impl {
    FT_Library library = nullptr;
    std::map<std::string, FT_Face> faces; // null: could not be opened (warned once)

    FT_Face face(const std::filesystem::path& font, float pixelSize) {
        auto found = faces.find(font.string());
        if (found == faces.end()) {
            FT_Face opened = nullptr;
            if (!library || FT_New_Face(library, font.c_str(), 0, &opened) != 0) {
                logWarning("cannot open font %s; text sizes are estimated", font.c_str());
                opened = nullptr;
            }
            found = faces.emplace(font.string(), opened).first;
        }
        FT_Face f = found->second;
        if (f) {
            const auto size = static_cast<FT_UInt>(std::max(1.0f, std::round(pixelSize)));
            FT_Set_Pixel_Sizes(f, 0, size);
        }
        return f;
    }
};

FontLibrary::FontLibrary() : impl_(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&impl_->library) != 0) {
        logWarning("FreeType did not start; text sizes are estimated");
        impl_->library = nullptr;
    }
}

FontLibrary::~FontLibrary() {
    for (auto& [path, face] : impl_->faces) {
        if (face)
            FT_Done_Face(face);
    }
    if (impl_->library)
        FT_Done_FreeType(impl_->library);
}

FontLibrary::Metrics FontLibrary::metrics(const std::filesystem::path& font, float pixelSize) {
    FT_Face f = impl_->face(font, pixelSize);
    if (!f)
        return {pixelSize, pixelSize * 0.8f};
    return {static_cast<float>(f->size->metrics.height) / 64.0f,
            static_cast<float>(f->size->metrics.ascender) / 64.0f};
}

Size FontLibrary::measure(const std::filesystem::path& font, float pixelSize, std::string_view text,
                          bool bold) {
    FT_Face f = impl_->face(font, pixelSize);
    const auto lines = static_cast<float>(lineCount(text));
    // Synthetic bold widens each glyph by about a 24th of the size.
    const float boldExtra = bold ? pixelSize / 24.0f : 0.0f;
    float widest = 0, width = 0;
    FT_UInt previous = 0;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t code = nextCodePoint(text, i);
        if (code == '\n') {
            widest = std::max(widest, width);
            width = 0;
            previous = 0;
            continue;
        }
        if (!f) {
            width += pixelSize * 0.5f + boldExtra;
            continue;
        }
        const FT_UInt glyph = FT_Get_Char_Index(f, code);
        if (previous && glyph && FT_HAS_KERNING(f)) {
            FT_Vector kerning{};
            FT_Get_Kerning(f, previous, glyph, FT_KERNING_DEFAULT, &kerning);
            width += static_cast<float>(kerning.x) / 64.0f;
        }
        if (FT_Load_Glyph(f, glyph, FT_LOAD_DEFAULT) == 0)
            width += static_cast<float>(f->glyph->advance.x) / 64.0f + boldExtra;
        previous = glyph;
    }
    widest = std::max(widest, width);
    const float lineHeight = f ? static_cast<float>(f->size->metrics.height) / 64.0f : pixelSize;
    return {std::ceil(widest), std::ceil(lineHeight * lines)};
}

} // namespace engine
