/*
 * Tells from a renderer's name whether it rasterises on the CPU, and from a device folder whether
 * the machine has a graphics device node.
 */
#include "platform/desktop/renderer_choice.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>

namespace desktop {

bool isSoftwareRasteriser(std::string_view glRenderer) {
    std::string name(glRenderer);
    // Lowering the case first lets "LLVMpipe" match "llvmpipe". The parameter is unsigned because
    // tolower is undefined for negative char values.
    std::ranges::transform(name, name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::ranges::any_of(
        std::initializer_list<std::string_view>{"llvmpipe", "softpipe", "swrast"},
        [&name](std::string_view rasteriser) {
            return name.find(rasteriser) != std::string::npos;
        });
}

bool hasGraphicsDevice(const std::filesystem::path& devices) {
    std::error_code error;
    if (std::filesystem::exists(devices / "nvidia0", error))
        return true;
    // A missing or unreadable dri folder sets `error` and gives an end iterator, so the loop is
    // skipped and the answer is false.
    for (const auto& entry : std::filesystem::directory_iterator(devices / "dri", error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("card") || name.starts_with("renderD"))
            return true;
    }
    return false;
}

} // namespace desktop
