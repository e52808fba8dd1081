#pragma once
// The running engine: one object that owns every engine service for the life of the game.
// Each executable's main builds one with the backends it chose; the game reaches it through
// engine::Engine::current(). Tests build their own (a headless one by default).
#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/scene/geometry.h"
#include "engine/system/audio_device.h"
#include "engine/system/platform_services.h"
#include "engine/system/settings_store.h"
#include "engine/system/wall_clock.h"

namespace engine {

class ActionRunner;
class ActivityLog;
class AlertPresenter;
class AudioDevice;
class Director;
class FileSystem;
class FontLibrary;
class InputDispatcher;
class Node;
class ParticleConfigCache;
class RandomSource;
class Scheduler;
class SettingsStore;
class TaskQueue;
class TextureCache;
class UrlOpener;
class View;
class WallClock;

// What a front door (headless runner, desktop window, host library) hands to the engine.
// Any member left empty gets the headless default: an in-memory store, a virtual clock at 0,
// the recording audio device, recorded alerts and URLs.
struct EngineSetup {
    std::filesystem::path assetDir;
    std::filesystem::path writableDir;
    Size windowSize{640, 1136}; // pixels, as reported to the game at launch
    uint32_t seed = 1;
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<WallClock> clock;
    std::unique_ptr<AudioDevice> audio;
    std::unique_ptr<AlertPresenter> alerts;
    std::unique_ptr<UrlOpener> urls;
};

class Engine {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    // Becomes the current engine; engines nest (when this one ends, the one that was current
    // before it is current again).
    explicit Engine(EngineSetup setup);
    ~Engine(); // tears the scenes down first, then the services
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current(); // aborts when no engine exists
    static bool exists();

    Director& director();
    Scheduler& scheduler();
    InputDispatcher& input();
    View& view();
    TextureCache& textures();
    SettingsStore& store();
    WallClock& clock();
    RandomSource& random();
    FileSystem& files();
    TaskQueue& mainQueue();
    ActivityLog& activity();
    AudioDevice& audio();
    AlertPresenter& alerts();
    UrlOpener& urls();
    ActionRunner& actions();
    FontLibrary& fonts();
    ParticleConfigCache& particleConfigs();

    // Keeps a removed node (or scene) alive until the end of the current frame.
    void releaseAfterFrame(std::unique_ptr<Node> node);

    // One frame of exactly 1/60 s: drain the main queue, run schedules, then actions, then the
    // scene fade, then destroy the scenes and nodes removed during the frame. (Input is delivered
    // when it is injected, between frames.) Does nothing while the frame loop is stopped.
    void stepFrame();
    // Background/foreground: while stopped, stepFrame does nothing.
    void stopFrameLoop();
    void startFrameLoop();
    bool frameLoopRunning() const;
    int64_t frameCount() const; // frames stepped since start

private:
    void tellThePlayerAboutTheStore();

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
