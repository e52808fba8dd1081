// The drawing contract's costs: the draw list built for the table mid-spin and for the lobby,
// and the frame drawn from it by the OpenGL ES renderer on Mesa's llvmpipe (a CPU, so a floor,
// not a phone's figure) beside the software frame of desktop_table_frame_bench.cpp. The GL
// benchmarks report the draw calls of a frame as a counter.
// Built only with the GL renderer and the desktop front end, whose build defines where the asset
// pack is.
#if defined(ROULETTE_GLES_BENCH) && defined(ROULETTE_DESKTOP_BENCH_ASSETS)
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "app/game_app.h"
#include "engine/scene/director.h"
#include "engine/scene/draw_list.h"
#include "engine/scene/view.h"
#include "platform/gles/gles_renderer.h"
#include "platform/gles/offscreen/egl_pbuffer.h"
#include "table_run.h"

namespace {

constexpr int kSpinFramesBefore = 100; // the pan to the wheel is over at 1.5 s
constexpr int kFramesToLobby = 306;    // the splash leaves at 4.1 s

// A launched game left in its lobby.
class LobbyRun {
public:
    explicit LobbyRun(const bench::fs::path& assets)
        : folder_(bench::fs::temp_directory_path() / "roulette-bench-lobby") {
        bench::fs::remove_all(folder_);
        bench::fs::create_directories(folder_);
        engine::EngineSetup setup;
        setup.assetDir = assets;
        setup.writableDir = folder_;
        setup.store = engine::SettingsStore::open(folder_ / "settings.db");
        setup.clock = std::make_unique<engine::VirtualWallClock>(1'700'000'000'000);
        engine_ = std::make_unique<engine::Engine>(std::move(setup));
        app_ = std::make_unique<GameApp>(host_, http_, settings_);
        app_->launch();
        for (int i = 0; i < kFramesToLobby; ++i) {
            engine_->stepFrame();
        }
    }
    ~LobbyRun() {
        app_.reset();
        engine_.reset();
        bench::fs::remove_all(folder_);
    }
    engine::Engine& engine() { return *engine_; }

private:
    bench::fs::path folder_;
    std::unique_ptr<engine::Engine> engine_;
    platform::ScriptedHost host_;
    bench::NoHttp http_;
    GameSettings settings_;
    std::unique_ptr<GameApp> app_;
};

bool packBuilt(benchmark::State& state) {
    if (!bench::fs::exists(bench::fs::path(ROULETTE_DESKTOP_BENCH_ASSETS) /
                           "Play_area_Board.png")) {
        state.SkipWithError("the asset pack is not built");
        return false;
    }
    return true;
}

void startSpin(bench::TableRun& run) {
    run.placeChips();
    run.tapSpin();
    run.frames(kSpinFramesBefore);
}

void buildListsOf(benchmark::State& state, engine::Engine& engine) {
    engine::DrawList list;
    for (auto _ : state) {
        engine::buildDrawList(engine.director(), engine.view(), list);
        benchmark::DoNotOptimize(list.commands.data());
    }
    state.counters["commands"] = static_cast<double>(list.commands.size());
}

void BM_DrawListTableMidSpin(benchmark::State& state) {
    if (!packBuilt(state)) {
        return;
    }
    bench::TableRun run(ROULETTE_DESKTOP_BENCH_ASSETS);
    startSpin(run);
    buildListsOf(state, run.engine());
}
BENCHMARK(BM_DrawListTableMidSpin)->Unit(benchmark::kMicrosecond);

void BM_DrawListLobby(benchmark::State& state) {
    if (!packBuilt(state)) {
        return;
    }
    LobbyRun run(ROULETTE_DESKTOP_BENCH_ASSETS);
    buildListsOf(state, run.engine());
}
BENCHMARK(BM_DrawListLobby)->Unit(benchmark::kMicrosecond);

// One GL frame of `engine` into a 640 × 1136 pbuffer, finished (glFinish) so that llvmpipe's
// work is inside the measurement; `step` advances the game between frames.
template <class Step>
void drawGlFrames(benchmark::State& state, engine::Engine& engine, Step step) {
    std::string error;
    auto pbuffer = gles::EglPbuffer::open(640, 1136, error);
    if (!pbuffer) {
        state.SkipWithError(error.c_str());
        return;
    }
    gles::GlesRenderer renderer(engine.textures());
    renderer.surfaceCreated();
    renderer.surfaceChanged(640, 1136);
    engine::DrawList list;
    auto drawFrame = [&] {
        engine::buildDrawList(engine.director(), engine.view(), list);
        renderer.draw(list);
    };
    for (int warm = 0; warm < 3; ++warm) { // textures and label pictures are made once
        drawFrame();
        glFinish();
    }
    int drawCalls = 0;
    for (auto _ : state) {
        step();
        drawFrame();
        glFinish();
        drawCalls = renderer.lastFrame().drawCalls;
    }
    state.counters["drawCalls"] = drawCalls;
    renderer.releaseGlObjects();
}

void BM_GlesTableSpinFrame(benchmark::State& state) {
    if (!packBuilt(state)) {
        return;
    }
    bench::TableRun run(ROULETTE_DESKTOP_BENCH_ASSETS);
    startSpin(run);
    int measured = 0;
    drawGlFrames(state, run.engine(), [&] {
        if (++measured > 250) { // the wheel turns until 6.3 s: a new spin
            state.PauseTiming();
            run.frames(bench::TableRun::kRoundFrames);
            startSpin(run);
            measured = 0;
            state.ResumeTiming();
        }
        run.engine().stepFrame();
    });
}
BENCHMARK(BM_GlesTableSpinFrame)->Unit(benchmark::kMillisecond);

void BM_GlesLobbyFrame(benchmark::State& state) {
    if (!packBuilt(state)) {
        return;
    }
    LobbyRun run(ROULETTE_DESKTOP_BENCH_ASSETS);
    drawGlFrames(state, run.engine(), [&] { run.engine().stepFrame(); });
}
BENCHMARK(BM_GlesLobbyFrame)->Unit(benchmark::kMillisecond);

} // namespace

#endif
