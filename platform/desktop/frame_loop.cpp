/*
 * Runs the game in real time: window events go to the input router, the engine takes one step, the
 * host is updated, and the scene is drawn with the panels over it. The constructor picks one of
 * two drawers for the loop's whole life, so a null gles_ means that software_ is set. Frames and
 * screenshots share one draw list. Closing only sets a flag, which runFrame() checks before it
 * does anything and again before the engine steps.
 */
#include "platform/desktop/frame_loop.h"

#include <SDL2/SDL.h>

#include "engine/scene/director.h"
#include "engine/scene/engine.h"
#include "engine/scene/view.h"
#include "engine/system/activity_log.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/desktop_panels.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/gles_window_drawer.h"
#include "platform/desktop/offscreen_canvas.h"
#include "platform/desktop/session_recorder.h"

namespace desktop {
namespace {

// After a stall (a debugger, a slow disk) the loop carries on from now instead of racing.
constexpr double kMaxLagSeconds = 0.25;

} // namespace

FrameLoop::FrameLoop(DesktopWindow& window, engine::Engine& engine, DesktopHost& host,
                     DesktopPanels& panels, Lifecycle lifecycle)
    : window_(window), engine_(engine), host_(host), panels_(panels),
      canvas_(window.renderer(), window.pictureSize()),
      input_(
          engine.input(), engine.view(), panels,
          [&window](engine::Vec2 point) { return window.toPicture(point); },
          [&window] {
              int width = 0, height = 0;
              SDL_GetWindowSize(&window.window(), &width, &height);
              return PixelSize{width, height};
          },
          InputRouter::Hooks{[this] { close(); }, std::move(lifecycle.background),
                             std::move(lifecycle.foreground), [&host] { host.toggleOffline(); },
                             [this] { frameCounter_.toggle(); }}),
      startTicks_(SDL_GetPerformanceCounter()) {
    if (window.isGles()) {
        // The drawer's constructor already uses GL, so the window's context has to be current
        // first.
        window.targetPicture();
        gles_ = std::make_unique<GlesWindowDrawer>(window, engine.textures());
    } else {
        software_ =
            std::make_unique<SceneRenderer>(window.renderer(), engine.textures(), &window.layer());
    }
}

// Defined here, where GlesWindowDrawer is a complete type, as unique_ptr needs in order to delete
// it; the header only declares that class.
FrameLoop::~FrameLoop() = default;

double FrameLoop::realSeconds() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - startTicks_) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void FrameLoop::takeEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        input_.handle(event);
    }
}

engine::Renderer& FrameLoop::renderer() {
    if (gles_) {
        return gles_->renderer();
    }
    return *software_;
}

// The result refers to list_, so the next call overwrites a list that a caller still holds.
const engine::DrawList& FrameLoop::buildList() {
    engine::buildDrawList(engine_.director(), engine_.view(), list_);
    return list_;
}

// The software frame is kept from one frame to the next: the panels say where they draw over it.
void FrameLoop::notePanelsOver(SceneRenderer& software) const {
    // A modal or the counter marks the whole picture as changed; otherwise only the boxes drawn
    // over are marked.
    if (panels_.hasModal() || frameCounter_.shown()) {
        software.targetChangedElsewhere();
        return;
    }
    auto note = [&software](PixelRect box) {
        software.targetChangedElsewhere({static_cast<float>(box.x), static_cast<float>(box.y),
                                         static_cast<float>(box.width),
                                         static_cast<float>(box.height)});
    };
    if (panels_.bannerShown()) {
        const PixelSize picture = panels_.picture();
        // The banner lies along the bottom edge: in a picture 1136 high, a banner of 100 starts at
        // y = 1036.
        note({0, picture.height - panels_.bannerHeight(), picture.width, panels_.bannerHeight()});
    }
    if (panels_.showsAnything()) {
        note(panels_.offlineBadge());
    }
}

void FrameLoop::draw() {
    const double started = realSeconds();
    window_.targetPicture();
    if (gles_) {
        gles_->fitToWindow();
    }
    renderer().draw(buildList());
    if (gles_) {
        gles_->drawPanels(panels_, canvas_, &frameCounter_);
    } else {
        // Noted after the scene is drawn, so that the marks are there for the next draw, which has
        // to restore the scene where the panels covered it.
        notePanelsOver(*software_);
        panels_.draw(canvas_);
        // The counter shows the times of the frame before, whose drawing is complete.
        frameCounter_.draw(canvas_);
    }
    window_.present();
    // The draw time includes present(), so any waiting done there counts as drawing.
    lastDrawSeconds_ = realSeconds() - started;
    frameCounter_.frameEnded(realSeconds(), lastStepSeconds_, lastDrawSeconds_);
}

void FrameLoop::waitForNextFrame() {
    const double now = realSeconds();
    // A deadline of 1.0 s met at 1.5 s is more than 0.25 s late, so it moves to 1.5 s and the next
    // frame is due at about 1.517 s. A smaller lag is kept, and frames follow without a wait until
    // it is made up.
    if (nextFrame_ < now - kMaxLagSeconds) {
        nextFrame_ = now;
    }
    nextFrame_ += kFrameSeconds;
    const double wait = nextFrame_ - realSeconds();
    if (wait > 0) {
        // Cutting to whole milliseconds (16.67 becomes 16) wakes slightly early, but the error
        // does not add up, since the deadline itself advances by exact frame lengths.
        SDL_Delay(static_cast<uint32_t>(wait * 1000.0));
    }
}

void FrameLoop::setRecorder(SessionRecorder* recorder) {
    recorder_ = recorder;
    input_.setRecorder(recorder);
}

void FrameLoop::runFrame() {
    if (closed_) {
        return;
    }
    if (recorder_ != nullptr) {
        recorder_->frameBegins();
    }
    takeEvents();
    // Checked after the events and before the step, so a frame that closes the window neither
    // steps the engine nor draws.
    if (host_.quitRequested()) {
        close();
    }
    if (closed_) {
        return;
    }
    if (recorder_ != nullptr) {
        recorder_->frameStepBegins();
    }
    const double stepStarted = realSeconds();
    engine_.stepFrame();
    lastStepSeconds_ = realSeconds() - stepStarted;
    if (recorder_ != nullptr) {
        recorder_->frameStepEnds();
    }
    if (forgetActivity_) {
        engine_.activity().clear();
    }
    host_.update(realSeconds());
    draw();
}

void FrameLoop::runUntilClosed() {
    while (!closed_) {
        runFrame();
        waitForNextFrame();
    }
}

bool FrameLoop::screenshot(const std::string& file, std::string& error) {
    const engine::DrawList& list = buildList();
    if (gles_) {
        return gles_->screenshot(list, file, error);
    }
    // Draws the scene afresh without panels, since the layer still holds the panels drawn over the
    // last frame.
    software_->draw(list);
    SurfacePtr picture = window_.readPicture(error);
    return picture && savePng(*picture, file, error);
}

} // namespace desktop
