#include "app/asset_pack.h"

#include <system_error>

namespace {

// Files no screen can do without: the bet layout and the labels' font.
constexpr const char* kPackFiles[] = {"LevelInfo.plist", "ARLRDBD.ttf"};

} // namespace

std::string assetPackProblem(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        return "the asset folder " + folder.string() + " does not exist";
    }
    for (const char* file : kPackFiles) {
        if (!std::filesystem::is_regular_file(folder / file, error)) {
            return "the asset folder " + folder.string() + " holds no asset pack (no " + file + ")";
        }
    }
    return {};
}
