/*
 * Finds the pixel size of PNG images from their headers and remembers it by asset name. The public
 * queries that may load go through lookup, which tries the map first, then resolves the path and
 * reads the file; contains only looks in the map.
 */
#include "engine/scene/texture_cache.h"

#include <cstdio>
#include <memory>

#include <png.h>

#include "engine/system/file_system.h"
#include "engine/system/log.h"

namespace engine {

namespace {

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};

} // namespace

std::optional<Size> readPngSize(const std::filesystem::path& file) {
    std::unique_ptr<FILE, FileCloser> handle(std::fopen(file.c_str(), "rb"));
    if (!handle)
        return std::nullopt;
    png_byte signature[8] = {};
    if (std::fread(signature, 1, sizeof signature, handle.get()) != sizeof signature ||
        png_sig_cmp(signature, 0, sizeof signature) != 0)
        return std::nullopt;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return std::nullopt;
    png_infop info = png_create_info_struct(png);
    std::optional<Size> size;
    // libpng reports an error by jumping back to this setjmp, which then returns non-zero. The
    // block is skipped and size stays empty, since it is assigned only after the header was read.
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, handle.get());
        // The signature has already been consumed from the file, so libpng must be told not to
        // expect it again.
        png_set_sig_bytes(png, sizeof signature);
        png_read_info(png, info);
        size = Size{static_cast<float>(png_get_image_width(png, info)),
                    static_cast<float>(png_get_image_height(png, info))};
    }
    // Both the successful and the failed read arrive here, so the structs are freed either way.
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return size;
}

TextureCache::TextureCache(FileSystem& files) : files_(files) {}

// The pointer leads into the map. Adding other images does not move an entry, but clear() ends its
// life.
const ImageInfo* TextureCache::lookup(std::string_view name) {
    if (auto cached = images_.find(name); cached != images_.end())
        return &cached->second;
    const auto path = files_.resourcePath(name);
    if (!path)
        return nullptr;
    const auto size = readPngSize(*path);
    if (!size) {
        logWarning("image %s is no readable PNG", path->c_str());
        return nullptr;
    }
    return &images_.emplace(std::string(name), ImageInfo{*path, *size}).first->second;
}

std::optional<ImageInfo> TextureCache::find(std::string_view name) {
    const ImageInfo* info = lookup(name);
    return info ? std::optional<ImageInfo>(*info) : std::nullopt;
}

Size TextureCache::imageSize(std::string_view name) {
    const ImageInfo* info = lookup(name);
    return info ? info->size : Size{};
}

bool TextureCache::add(std::string_view name) {
    return lookup(name) != nullptr;
}

bool TextureCache::contains(std::string_view name) const {
    return images_.find(name) != images_.end();
}

} // namespace engine
