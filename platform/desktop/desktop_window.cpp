#include "platform/desktop/desktop_window.h"

#include "platform/desktop/offscreen_canvas.h"

namespace desktop {
namespace {

// Leaves room for the window's frame and the desktop's panels.
constexpr float kUsableShare = 0.92f;

RendererPtr createRenderer(SDL_Window& window, bool& software) {
    RendererPtr renderer(
        SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
    software = false;
    if (!renderer) {
        renderer.reset(
            SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
    }
    SDL_RendererInfo info{};
    if (renderer && SDL_GetRendererInfo(renderer.get(), &info) == 0) {
        software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    return renderer;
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
    opened->window_.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                           SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                           SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!opened->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    opened->renderer_ = createRenderer(*opened->window_, opened->software_);
    if (!opened->renderer_) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return nullptr;
    }
    opened->pictureTexture_.reset(SDL_CreateTexture(
        opened->renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
        settings.picture.width, settings.picture.height));
    if (!opened->pictureTexture_) {
        error = std::string("cannot make the game's picture: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetTextureScaleMode(opened->pictureTexture_.get(), SDL_ScaleModeLinear);
    return opened;
}

void DesktopWindow::targetPicture() {
    SDL_SetRenderTarget(renderer_.get(), pictureTexture_.get());
}

void DesktopWindow::present() {
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    const PixelRect box = letterboxRect({width, height}, picture_);
    const SDL_Rect target{box.x, box.y, box.width, box.height};
    SDL_RenderCopy(renderer_.get(), pictureTexture_.get(), nullptr, &target);
    SDL_RenderPresent(renderer_.get());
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
    targetPicture();
    return readTarget(*renderer_, picture_, error);
}

} // namespace desktop
