#pragma once
// The running scene as a PNG file drawn with the OpenGL ES renderer into a pbuffer: the same
// frame a phone's surface shows at the game's window size.
#include <string>

namespace engine {
class Engine;
}

namespace gles {

// False with `error` when EGL offers no context or the file cannot be written.
bool renderSceneToPngWithGles(engine::Engine& engine, const std::string& file, std::string& error);

} // namespace gles
