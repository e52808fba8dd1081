/*
 * Opens an OpenGL ES 2.0 context on an off-screen EGL surface, so that drawing works without a
 * window, and reads the result back as a picture. open() goes through display, configuration,
 * surface and context in that order, since each needs the one before. Every handle is stored in
 * the object as soon as it is valid, so a failure part way leaves the destructor to release what
 * exists. recreateContext() replaces the context alone, keeping the display, configuration and
 * surface.
 */
#include "platform/gles/offscreen/egl_pbuffer.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <algorithm>
#include <cstring>

namespace gles {
namespace {

#ifndef EGL_PLATFORM_SURFACELESS_MESA
#define EGL_PLATFORM_SURFACELESS_MESA 0x31DD
#endif

std::string eglFailure(const char* what) {
    char code[16];
    // eglGetError() reports on the latest EGL call of this thread and resets the code, so this
    // must run before any other EGL call.
    std::snprintf(code, sizeof code, "0x%04x", eglGetError());
    return std::string(what) + " failed (EGL error " + code + ")";
}

EGLDisplay openDisplay() {
    // Asked without a display, EGL lists the extensions of the client library, or returns null if
    // it does not support that query.
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (extensions != nullptr && std::strstr(extensions, "EGL_MESA_platform_surfaceless")) {
        // The extension was checked first because eglGetProcAddress may return a pointer even for
        // a function that is not supported.
        auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
            eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay != nullptr) {
            EGLDisplay display =
                getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            if (display != EGL_NO_DISPLAY) {
                return display;
            }
        }
    }
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

} // namespace

std::unique_ptr<EglPbuffer> EglPbuffer::open(int width, int height, std::string& error) {
    std::unique_ptr<EglPbuffer> made(new EglPbuffer());
    made->width_ = width;
    made->height_ = height;
    EGLDisplay display = openDisplay();
    if (display == EGL_NO_DISPLAY || eglInitialize(display, nullptr, nullptr) != EGL_TRUE) {
        error = eglFailure("eglInitialize");
        return nullptr;
    }
    // Set only after eglInitialize succeeds: the destructor takes a null display_ to mean that
    // there is nothing to release.
    made->display_ = display;
    // A list of name and value pairs closed by EGL_NONE. The colour sizes are minimums, so the
    // driver may choose a deeper configuration.
    const EGLint attributes[] = {EGL_SURFACE_TYPE,
                                 EGL_PBUFFER_BIT,
                                 EGL_RENDERABLE_TYPE,
                                 EGL_OPENGL_ES2_BIT,
                                 EGL_RED_SIZE,
                                 8,
                                 EGL_GREEN_SIZE,
                                 8,
                                 EGL_BLUE_SIZE,
                                 8,
                                 EGL_ALPHA_SIZE,
                                 8,
                                 EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // Finding no match is not an EGL error: the call succeeds with a count of 0. Hence the second
    // test, and a message without an error code.
    if (eglChooseConfig(display, attributes, &config, 1, &count) != EGL_TRUE || count == 0) {
        error = "no EGL configuration draws OpenGL ES 2.0 into a pbuffer";
        return nullptr;
    }
    made->config_ = config;
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    made->surface_ = eglCreatePbufferSurface(display, config, size);
    if (made->surface_ == EGL_NO_SURFACE) {
        error = eglFailure("eglCreatePbufferSurface");
        return nullptr;
    }
    if (!made->makeContext(error)) {
        return nullptr;
    }
    return made;
}

// Needs display_, config_ and surface_ to be set. If only the last step fails, context_ keeps the
// new context, and the destructor or the next recreateContext() destroys it.
bool EglPbuffer::makeContext(std::string& error) {
    if (eglBindAPI(EGL_OPENGL_ES_API) != EGL_TRUE) {
        error = eglFailure("eglBindAPI");
        return false;
    }
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    context_ = eglCreateContext(display_, config_, EGL_NO_CONTEXT, version);
    if (context_ == EGL_NO_CONTEXT) {
        context_ = nullptr;
        error = eglFailure("eglCreateContext");
        return false;
    }
    if (!makeCurrent()) {
        error = eglFailure("eglMakeCurrent");
        return false;
    }
    return true;
}

EglPbuffer::~EglPbuffer() {
    if (display_ == nullptr) {
        return;
    }
    // EGL puts off destroying a context or surface while it is current, so both are let go first.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_ != nullptr) {
        eglDestroyContext(display_, context_);
    }
    if (surface_ != nullptr) {
        eglDestroySurface(display_, surface_);
    }
    eglReleaseThread();
}

bool EglPbuffer::makeCurrent() {
    return eglMakeCurrent(display_, surface_, surface_, context_) == EGL_TRUE;
}

// The new context shares no objects with the old one, so every texture, buffer and program name
// from before is void. A renderer on this surface needs surfaceCreated() before it draws again.
bool EglPbuffer::recreateContext(std::string& error) {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_ != nullptr) {
        eglDestroyContext(display_, context_);
        context_ = nullptr;
    }
    return makeContext(error);
}

// Reads from whatever framebuffer is bound in the current context, so this object's context must
// be current.
RgbaImage EglPbuffer::read() const {
    RgbaImage image = blankImage(width_, height_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL's rows run bottom to top.
    const size_t rowBytes = static_cast<size_t>(width_) * 4;
    // Swaps rows from the outside in. With a height of 5, rows 0 and 4 change places, then 1 and
    // 3, and row 2 stays.
    for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(image.pixels.begin() + top * rowBytes,
                         image.pixels.begin() + (top + 1) * rowBytes,
                         image.pixels.begin() + bottom * rowBytes);
    }
    return image;
}

} // namespace gles
