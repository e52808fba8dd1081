#include "platform/desktop/sdl_libraries.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace desktop {

SdlLibraries::SdlLibraries(uint32_t sdlSubsystems) {
    if (sdlSubsystems != 0) {
        if (SDL_InitSubSystem(sdlSubsystems) != 0) {
            error_ = SDL_GetError();
            return;
        }
        subsystems_ = sdlSubsystems;
    }
    // PNG support is built into SDL_image; IMG_Init only loads optional codecs early. Its
    // libraries stay loaded for the process (IMG_Quit is not reference counted).
    IMG_Init(IMG_INIT_PNG);
}

SdlLibraries::~SdlLibraries() {
    if (subsystems_ != 0) {
        SDL_QuitSubSystem(subsystems_);
    }
}

} // namespace desktop
