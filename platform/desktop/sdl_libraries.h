#pragma once
// Keeps SDL's subsystems and the image library initialised while an instance lives.
// Instances nest: SDL counts its subsystem users, and the last one out shuts each down.
#include <cstdint>
#include <string>

namespace desktop {

class SdlLibraries {
public:
    // `sdlSubsystems`: SDL_INIT_* flags (0 for none: software rendering onto surfaces needs no
    // subsystem). Check ok() afterwards.
    explicit SdlLibraries(uint32_t sdlSubsystems);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

private:
    uint32_t subsystems_ = 0;
    std::string error_;
};

} // namespace desktop
