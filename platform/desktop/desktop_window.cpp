#include "platform/desktop/desktop_window.h"

#include <GLES2/gl2.h>

#include <cstdio>

#include "engine/system/log.h"
#include "platform/desktop/offscreen_canvas.h"

namespace desktop {
namespace {

// Leaves room for the window's frame and the desktop's panels.
constexpr float kUsableShare = 0.92f;

constexpr uint32_t kWindowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;

WindowPtr createWindow(const std::string& title, PixelSize size, uint32_t flags) {
    return WindowPtr(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      size.width, size.height, kWindowFlags | flags));
}

// The first log line of a window says which renderer draws the game.
void reportRenderer(const std::string& which) {
    engine::logInfo("roulette: drawing with %s", which.c_str());
}

} // namespace

PixelSize windowSizeFor(PixelSize picture, float zoom) {
    if (zoom <= 0) {
        SDL_Rect usable{0, 0, picture.width, picture.height};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
            usable = {0, 0, picture.width, picture.height};
        }
        zoom = fitZoom(picture, {static_cast<int>(usable.w * kUsableShare),
                                 static_cast<int>(usable.h * kUsableShare)});
    }
    return zoomedSize(picture, zoom);
}

std::unique_ptr<DesktopWindow> DesktopWindow::open(const Settings& settings, std::string& error) {
    std::unique_ptr<DesktopWindow> opened(new DesktopWindow());
    opened->picture_ = settings.picture;
    const PixelSize size = windowSizeFor(settings.picture, settings.zoom);
    std::string noGles;
    if (settings.renderer != runner::RendererChoice::Software) {
        if (opened->openGles(settings, size, noGles)) {
            return opened;
        }
    }
    if (!opened->openSoftware(settings, size, error)) {
        return nullptr;
    }
    reportRenderer(noGles.empty() ? "the software renderer"
                                  : "the software renderer (no OpenGL ES: " + noGles + ")");
    return opened;
}

// An OpenGL ES 2.0 context on the window; the panels get a software renderer of their own onto
// a layer of the picture's size.
bool DesktopWindow::openGles(const Settings& settings, PixelSize size, std::string& reason) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    window_ = createWindow(settings.title, size, SDL_WINDOW_OPENGL);
    if (window_) {
        glContext_ = SDL_GL_CreateContext(window_.get());
    }
    if (glContext_ == nullptr) {
        reason = SDL_GetError();
        window_.reset();
        return false;
    }
    SDL_GL_SetSwapInterval(0); // the frame loop paces the frames
    if (!openLayer(SDL_PIXELFORMAT_ARGB8888, reason)) {
        SDL_GL_DeleteContext(glContext_);
        glContext_ = nullptr;
        window_.reset();
        return false;
    }
    software_ = false;
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    reportRenderer(std::string("OpenGL ES 2.0 (") + (name != nullptr ? name : "unknown") + ")");
    return true;
}

// SDL's software renderer, asked for at once: building an accelerated one first costs a
// machine without a GPU its shader compiles for nothing. The panels' layer over a GL picture
// keeps alpha; a software frame has none.
bool DesktopWindow::openLayer(uint32_t format, std::string& error) {
    layer_.reset(SDL_CreateRGBSurfaceWithFormat(0, picture_.width, picture_.height, 32, format));
    if (layer_) {
        renderer_.reset(SDL_CreateSoftwareRenderer(layer_.get()));
    }
    if (!renderer_) {
        error = SDL_GetError();
        return false;
    }
    return true;
}

// The game's picture is drawn in memory, as a headless screenshot is (turned pictures straight
// into its pixels), and streamed to the window's own renderer to be shown.
bool DesktopWindow::openSoftware(const Settings& settings, PixelSize size, std::string& error) {
    window_ = createWindow(settings.title, size, 0);
    if (!window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    // The software renderer draws into the window's own pixels. Left to itself SDL would first
    // make a hidden OpenGL window and context to ask the graphics driver's vendor whether to
    // show those pixels through a texture: 20–40 ms at start-up with Mesa, and every present
    // then goes through OpenGL too (the environment can still ask for the texture).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    windowRenderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!windowRenderer_ || !openLayer(kFramePixelFormat, error)) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return false;
    }
    software_ = true;
    pictureTexture_.reset(SDL_CreateTexture(windowRenderer_.get(), kFramePixelFormat,
                                            SDL_TEXTUREACCESS_STREAMING, picture_.width,
                                            picture_.height));
    if (!pictureTexture_) {
        error = std::string("cannot make the game's picture: ") + SDL_GetError();
        return false;
    }
    SDL_SetTextureScaleMode(pictureTexture_.get(), SDL_ScaleModeLinear);
    return true;
}

DesktopWindow::~DesktopWindow() {
    if (glContext_ != nullptr) {
        SDL_GL_DeleteContext(glContext_);
    }
}

PixelSize DesktopWindow::drawableSize() const {
    int width = 0, height = 0;
    if (glContext_ != nullptr) {
        SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    } else {
        SDL_GetRendererOutputSize(windowRenderer_.get(), &width, &height);
    }
    return {width, height};
}

void DesktopWindow::targetPicture() {
    if (glContext_ != nullptr) {
        SDL_GL_MakeCurrent(window_.get(), glContext_);
    }
}

void DesktopWindow::present() {
    if (glContext_ != nullptr) {
        SDL_GL_SwapWindow(window_.get());
        return;
    }
    SDL_RenderFlush(renderer_.get());
    SDL_UpdateTexture(pictureTexture_.get(), nullptr, layer_->pixels, layer_->pitch);
    SDL_Renderer* shown = windowRenderer_.get();
    SDL_SetRenderDrawColor(shown, 0, 0, 0, 255);
    SDL_RenderClear(shown);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(shown, &width, &height);
    const PixelRect box = letterboxRect({width, height}, picture_);
    const SDL_Rect target{box.x, box.y, box.width, box.height};
    SDL_RenderCopy(shown, pictureTexture_.get(), nullptr, &target);
    SDL_RenderPresent(shown);
}

PixelRect DesktopWindow::pictureInWindow() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return letterboxRect({width, height}, picture_);
}

GamePoint DesktopWindow::toPicture(engine::Vec2 windowPoint) const {
    return windowToGamePixel(pictureInWindow(), picture_, windowPoint);
}

SurfacePtr DesktopWindow::readPicture(std::string& error) {
    SDL_RenderFlush(renderer_.get());
    SurfacePtr picture(SDL_ConvertSurfaceFormat(layer_.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!picture) {
        error = SDL_GetError();
    }
    return picture;
}

} // namespace desktop
