#include "platform/gles/gl_errors.h"

#include <GLES2/gl2.h>

#include "engine/system/log.h"

namespace gles {
namespace {

const char* errorName(GLenum error) {
    switch (error) {
    case GL_INVALID_ENUM:
        return "GL_INVALID_ENUM";
    case GL_INVALID_VALUE:
        return "GL_INVALID_VALUE";
    case GL_INVALID_OPERATION:
        return "GL_INVALID_OPERATION";
    case GL_INVALID_FRAMEBUFFER_OPERATION:
        return "GL_INVALID_FRAMEBUFFER_OPERATION";
    case GL_OUT_OF_MEMORY:
        return "GL_OUT_OF_MEMORY";
    default:
        return "GL error";
    }
}

// GL keeps one flag per kind of error; a lost context may keep answering, so the loop is bounded.
constexpr int kMaxErrorsPerCheck = 8;

} // namespace

bool GlErrorLog::check(const char* call) {
    bool clean = true;
    for (int i = 0; i < kMaxErrorsPerCheck; ++i) {
        const GLenum error = glGetError();
        if (error == GL_NO_ERROR) {
            break;
        }
        clean = false;
        if (seen_.emplace(call, error).second) {
            engine::logWarning("OpenGL ES: %s raised %s (0x%04x)", call, errorName(error), error);
        }
    }
    return clean;
}

} // namespace gles
