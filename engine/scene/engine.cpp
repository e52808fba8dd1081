/*
 * Owns the engine's services, hands them out by reference and steps them one frame at a time. A
 * new engine takes the current place before its services are built, and gives it back when it is
 * destroyed. Nodes that leave the tree collect in one list, fed by the director's callback and by
 * releaseAfterFrame, and are destroyed as the last step of a frame.
 */
#include "engine/scene/engine.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/scene/action_runner.h"
#include "engine/scene/director.h"
#include "engine/scene/font_library.h"
#include "engine/scene/input_dispatcher.h"
#include "engine/scene/node.h"
#include "engine/scene/particle_config_cache.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/texture_cache.h"
#include "engine/scene/view.h"
#include "engine/system/activity_log.h"
#include "engine/system/audio_device.h"
#include "engine/system/file_system.h"
#include "engine/system/platform_services.h"
#include "engine/system/random_source.h"
#include "engine/system/recording_platform.h"
#include "engine/system/settings_store.h"
#include "engine/system/task_queue.h"
#include "engine/system/wall_clock.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
} // namespace

// Members are declared in the order they may be needed by those after them; the scenes go
// first on teardown (see ~Engine).
struct Engine::Impl {
    // Members are built in the order of their declarations, not of this list. Backends present in
    // the setup are moved out of it and empty ones get a default, so the owned pointers are filled
    // before an accessor dereferences them.
    explicit Impl(EngineSetup& setup)
        : files(setup.assetDir, setup.writableDir, &activity),
          store(setup.store ? std::move(setup.store) : SettingsStore::inMemory()),
          clock(setup.clock ? std::move(setup.clock) : std::make_unique<VirtualWallClock>(0)),
          random(setup.seed), audio(setup.audio ? std::move(setup.audio)
                                                : std::make_unique<RecordingAudioDevice>(activity)),
          alerts(setup.alerts ? std::move(setup.alerts)
                              : std::make_unique<RecordingAlertPresenter>(activity)),
          urls(setup.urls ? std::move(setup.urls) : std::make_unique<RecordingUrlOpener>(activity)),
          view(setup.windowSize), textures(files),
          director([this](std::unique_ptr<Node> node) { released.push_back(std::move(node)); }),
          input(director) {}

    // Comes first because the file system and the recording backends below are handed its address.
    ActivityLog activity;
    FileSystem files;
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<WallClock> clock;
    RandomSource random;
    TaskQueue mainQueue;
    std::unique_ptr<AudioDevice> audio;
    std::unique_ptr<AlertPresenter> alerts;
    std::unique_ptr<UrlOpener> urls;
    View view;
    TextureCache textures;
    FontLibrary fonts;
    ParticleConfigCache particleConfigs;
    Scheduler scheduler;
    ActionRunner actions;
    // Declared before the director, whose callback appends here, so it is built earlier and
    // destroyed later.
    std::vector<std::unique_ptr<Node>> released; // destroyed at the end of the frame
    Director director;
    InputDispatcher input;
    bool loopRunning = true;
    int64_t frames = 0;
    Engine* previous = nullptr; // the engine that was current before this one

    void destroyReleased() {
        // Destroying a node may release more (a destructor removing others): repeat until empty.
        while (!released.empty()) {
            std::vector<std::unique_ptr<Node>> batch;
            // The nodes are destroyed from a separate vector, so a destructor that releases
            // another node appends to `released` and not to the vector being cleared. The loop
            // then picks that node up.
            batch.swap(released);
            batch.clear();
        }
    }
};

Engine::Engine(EngineSetup setup) {
    // Kept in a local for now, since impl_ is set only once make_unique has returned.
    Engine* previous = g_current;
    g_current = this; // nodes made while the services start up may look for the engine
    impl_ = std::make_unique<Impl>(setup);
    impl_->previous = previous;
}

Engine::~Engine() {
    // Scenes and waiting nodes go while the services are alive and this engine is still reachable,
    // so their destructors may use both.
    impl_->director.clear();
    impl_->destroyReleased();
    if (g_current == this)
        g_current = impl_->previous;
}

Engine& Engine::current() {
    // The result is a reference, so there is no null to give back; code that may run without an
    // engine asks exists() first.
    if (!g_current) {
        std::fputs("engine: no engine exists\n", stderr);
        std::abort();
    }
    return *g_current;
}

bool Engine::exists() {
    return g_current != nullptr;
}

Director& Engine::director() {
    return impl_->director;
}
Scheduler& Engine::scheduler() {
    return impl_->scheduler;
}
InputDispatcher& Engine::input() {
    return impl_->input;
}
View& Engine::view() {
    return impl_->view;
}
TextureCache& Engine::textures() {
    return impl_->textures;
}
SettingsStore& Engine::store() {
    return *impl_->store;
}
WallClock& Engine::clock() {
    return *impl_->clock;
}
RandomSource& Engine::random() {
    return impl_->random;
}
FileSystem& Engine::files() {
    return impl_->files;
}
TaskQueue& Engine::mainQueue() {
    return impl_->mainQueue;
}
ActivityLog& Engine::activity() {
    return impl_->activity;
}
AudioDevice& Engine::audio() {
    return *impl_->audio;
}
AlertPresenter& Engine::alerts() {
    return *impl_->alerts;
}
UrlOpener& Engine::urls() {
    return *impl_->urls;
}
ActionRunner& Engine::actions() {
    return impl_->actions;
}
FontLibrary& Engine::fonts() {
    return impl_->fonts;
}
ParticleConfigCache& Engine::particleConfigs() {
    return impl_->particleConfigs;
}

// A null node is ignored. One released between frames waits for the end of the next frame that
// runs, so it stays alive while the loop is stopped.
void Engine::releaseAfterFrame(std::unique_ptr<Node> node) {
    if (node)
        impl_->released.push_back(std::move(node));
}

void Engine::stepFrame() {
    if (!impl_->loopRunning)
        return;
    // Counted before the work, so code run in the first frame reads 1. Calls while stopped are not
    // counted.
    ++impl_->frames;
    tellThePlayerAboutTheStore();
    impl_->mainQueue.drain();
    impl_->scheduler.runFrame();
    impl_->actions.runFrame();
    impl_->director.advanceFade();
    // Last, because a step above may have removed the very node whose callback was running.
    impl_->destroyReleased();
}

// Trouble with the saved game goes to the log, and once to the player, who would otherwise find
// their progress gone without a word.
void Engine::tellThePlayerAboutTheStore() {
    const std::string notice = impl_->store->takePlayerNotice();
    // An empty notice means there is nothing to tell. The store is asked at the start of each
    // frame, so trouble that turns up during play is shown one frame later at most while the loop
    // runs.
    if (!notice.empty()) {
        alerts().showAlert("Alert", notice);
    }
}

// stepFrame looks at the flag only on entry, so a stop made from inside a frame lets that frame
// finish.
void Engine::stopFrameLoop() {
    impl_->loopRunning = false;
    impl_->store->keepGoodCopy(); // the game may not come back from the background
}
void Engine::startFrameLoop() {
    impl_->loopRunning = true;
}
bool Engine::frameLoopRunning() const {
    return impl_->loopRunning;
}
int64_t Engine::frameCount() const {
    return impl_->frames;
}

} // namespace engine
