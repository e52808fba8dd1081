#include "platform/desktop/renderer_choice.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace desktop {

bool isSoftwareRasteriser(std::string_view glRenderer) {
    std::string name(glRenderer);
    std::ranges::transform(name, name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::ranges::any_of(
        std::initializer_list<std::string_view>{"llvmpipe", "softpipe", "swrast"},
        [&name](std::string_view rasteriser) {
            return name.find(rasteriser) != std::string::npos;
        });
}

} // namespace desktop
