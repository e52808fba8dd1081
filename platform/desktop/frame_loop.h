#pragma once
// The window's frame loop: each frame takes the window's events, steps the engine by one frame
// of 1/60 s, lets real time reach the desktop panels and draws the scene and the panels. Frames
// are paced at 60 per second of real time.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/desktop/frame_counter.h"
#include "platform/desktop/input_router.h"
#include "platform/desktop/overlay_canvas.h"
#include "platform/desktop/scene_renderer.h"

namespace engine {
class Engine;
class Renderer;
} // namespace engine

namespace desktop {

class DesktopHost;
class DesktopPanels;
class DesktopWindow;
class GlesWindowDrawer;
class SessionRecorder;

class FrameLoop {
public:
    struct Lifecycle {
        std::function<void()> background;
        std::function<void()> foreground;
    };

    FrameLoop(DesktopWindow& window, engine::Engine& engine, DesktopHost& host,
              DesktopPanels& panels, Lifecycle lifecycle);
    ~FrameLoop();

    // One frame, at once. Does nothing once closed.
    void runFrame();
    // Waits until the next frame is due: frames follow each other at 60 per second.
    void waitForNextFrame();
    // Paced frames until the window closes.
    void runUntilClosed();
    bool isClosed() const { return closed_; }
    void close() { closed_ = true; }

    // The game's picture now (the scene without the desktop panels) as a PNG file.
    bool screenshot(const std::string& file, std::string& error);
    // Keep the activity log from growing when nobody reads it (no script).
    void setForgetActivity(bool forget) { forgetActivity_ = forget; }
    // Records the session: the frames, and the input that reaches the game (null: no recording).
    void setRecorder(SessionRecorder* recorder);
    // The frame counter F3 shows and hides.
    FrameCounter& frameCounter() { return frameCounter_; }
    // What draws the game: the software renderer or OpenGL ES, picked as the window opened.
    engine::Renderer& renderer();

    static constexpr double kFrameSeconds = 1.0 / 60.0;

private:
    void takeEvents();
    void draw();
    void notePanelsOver(SceneRenderer& software) const;
    // This frame's draw list, built once for whichever renderer draws it.
    const engine::DrawList& buildList();
    double realSeconds() const;

    DesktopWindow& window_;
    engine::Engine& engine_;
    DesktopHost& host_;
    DesktopPanels& panels_;
    std::unique_ptr<SceneRenderer> software_; // one of the two draws the game
    std::unique_ptr<GlesWindowDrawer> gles_;
    engine::DrawList list_; // kept to reuse its storage from frame to frame
    OverlayCanvas canvas_;
    InputRouter input_;
    uint64_t startTicks_;
    double nextFrame_ = 0;
    bool closed_ = false;
    bool forgetActivity_ = false;
    SessionRecorder* recorder_ = nullptr;
    FrameCounter frameCounter_;
    double lastStepSeconds_ = 0;
    double lastDrawSeconds_ = 0;
};

} // namespace desktop
