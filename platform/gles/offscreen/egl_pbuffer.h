#pragma once
// An OpenGL ES 2.0 context drawing into a pbuffer, with no display: Mesa's surfaceless EGL
// platform where it exists, else the default display. For pictures made without a window (the
// runner's screenshots, tests, benchmarks).
#include <memory>
#include <string>

#include "platform/gles/rgba_image.h"

namespace gles {

class EglPbuffer {
public:
    // A context current on the calling thread, drawing into a width × height pbuffer; nullptr
    // with `error` when EGL offers none.
    static std::unique_ptr<EglPbuffer> open(int width, int height, std::string& error);
    ~EglPbuffer();
    EglPbuffer(const EglPbuffer&) = delete;
    EglPbuffer& operator=(const EglPbuffer&) = delete;

    // Makes the context current on the calling thread.
    bool makeCurrent();
    // Destroys the context and makes a new one, current, on the same pbuffer: what a host does
    // when its surface is recreated. Every GL object of the old context is gone.
    bool recreateContext(std::string& error);
    // What the pbuffer shows, top row first.
    RgbaImage read() const;
    int width() const { return width_; }
    int height() const { return height_; }

private:
    EglPbuffer() = default;
    bool makeContext(std::string& error);

    void* display_ = nullptr;
    void* config_ = nullptr;
    void* surface_ = nullptr;
    void* context_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

} // namespace gles
