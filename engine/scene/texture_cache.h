#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/scene/geometry.h"

namespace engine {

class FileSystem;

// What the engine knows about an image asset without drawing it.
struct ImageInfo {
    std::filesystem::path path;
    Size size; // pixels
};

// Image facts cached by asset name. Images are read through the FileSystem, so a missing name
// is warned about once and recorded in the activity log as missing. Only found images are
// cached: a missing one is looked for again the next time it is asked for.
class TextureCache {
public:
    explicit TextureCache(FileSystem& files);

    // nullopt when the image is missing or unreadable.
    std::optional<ImageInfo> find(std::string_view name);
    // Pixel size of the image; 0×0 when missing or unreadable.
    Size imageSize(std::string_view name);
    // Preloads the image; false when it is missing or unreadable.
    bool add(std::string_view name);
    bool contains(std::string_view name) const;
    void clear() { images_.clear(); }

private:
    // Looked up by the name's view, so that asking for a cached image copies nothing.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };
    // The cached entry, read first when missing; null when the image is missing or unreadable.
    const ImageInfo* lookup(std::string_view name);

    FileSystem& files_;
    std::unordered_map<std::string, ImageInfo, NameHash, std::equal_to<>> images_;
};

// Width and height of a PNG file from its header; nullopt when the file is no readable PNG.
std::optional<Size> readPngSize(const std::filesystem::path& file);

} // namespace engine
