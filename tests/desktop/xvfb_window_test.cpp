// The game's window on a real (virtual) X display: a pointer event from outside reaches the game
// as a touch at the right view point, whatever the window's size, and the window's picture is
// the picture a headless screenshot makes.
#include <gtest/gtest.h>

#include <fstream>

#include "desktop_test_support.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/director.h"
#include "engine/scene/input_dispatcher.h"
#include "engine/scene/label.h"
#include "engine/scene/progress_bar.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/scene/view.h"
#include "engine/system/activity_log.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/desktop_panels.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/frame_loop.h"
#include "platform/desktop/run_desktop.h"
#include "platform/desktop/scene_png.h"
#include "platform/desktop/sdl_libraries.h"
#include "xvfb_display.h"

namespace desktop {
namespace {

using namespace desktop_test;

constexpr long kMaxFramesToWait = 600; // a bound for slow machines, not a speed target

// One frame of the window at the pace the player sees.
void pacedFrame(FrameLoop& loop) {
    loop.runFrame();
    loop.waitForNextFrame();
}

// Until the game's screens exist: sprites, an outlined label, a bar and a rotated parent
// squeezed as the ad service squeezes the scene, over a coloured background. Touches on the
// scene are recorded.
struct TestScene {
    std::vector<std::pair<std::string, engine::Vec2>> touches;

    std::unique_ptr<engine::Scene> build() {
        auto scene = std::make_unique<engine::Scene>();
        scene->addChild(std::make_unique<engine::ColorLayer>(engine::Color4{20, 60, 30, 255}));
        scene->addChild(std::make_unique<engine::Sprite>("quarters.png"))->setPosition(160, 900);
        auto* squeezed = scene->addChild(std::make_unique<engine::Node>());
        squeezed->setPosition(320, 568);
        squeezed->setScale(1.0f, 0.8f);
        auto* wheel = squeezed->addChild(std::make_unique<engine::Sprite>("wheel.png"));
        wheel->setRotation(30);
        auto* marker = wheel->addChild(std::make_unique<engine::Sprite>("quarters.png"));
        marker->setPosition(100, 180);
        auto* label =
            scene->addChild(std::make_unique<engine::Label>("Roulette 2026", "ARLRDBD.ttf", 48));
        label->setPosition(320, 1000);
        label->setOutline({0, 0, 0, 255}, 3);
        label->setColor({255, 220, 60});
        auto* bar = scene->addChild(std::make_unique<engine::ProgressBar>("bar.png"));
        bar->setPosition(320, 250);
        bar->setMidpoint({0, 0.5f});
        bar->setChangeRate({1, 0});
        bar->setPercentage(60);
        auto listener = std::make_unique<engine::TouchListener>();
        listener->onBegan = [this](const std::vector<engine::Touch>& t) {
            touches.emplace_back("began", t.at(0).location);
        };
        listener->onEnded = [this](const std::vector<engine::Touch>& t) {
            touches.emplace_back("ended", t.at(0).location);
        };
        engine::Engine::current().input().addTouchListener(*scene, std::move(listener));
        return scene;
    }
};

void writeAssets(const TempDir& assets) {
    writeQuartersPng(assets / "quarters.png", 64, 64, kRed, kGreen, kBlue, kYellow);
    writeQuartersPng(assets / "wheel.png", 300, 300, 0xff802020, 0xff208020, 0xff202080,
                     0xff808020);
    writeSolidPng(assets / "bar.png", 400, 40, kWhite);
}

// Share of pixels whose colours differ by more than `tolerance` in some channel.
double differingShare(const SDL_Surface& a, const SDL_Surface& b, int tolerance) {
    long differing = 0;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x)
            if (channelDistance(pixelAt(a, x, y), pixelAt(b, x, y)) > tolerance)
                ++differing;
    return static_cast<double>(differing) / (static_cast<double>(a.w) * a.h);
}

// Members in the order they are built; they go in reverse.
struct WindowedScene {
    std::unique_ptr<engine::Engine> engine;
    TestScene test;
    std::unique_ptr<DesktopWindow> window;
    std::unique_ptr<DesktopPanels> panels;
    std::unique_ptr<DesktopHost> host;
    std::unique_ptr<FrameLoop> loop;
};

class XvfbWindowTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!XvfbDisplay::installed())
            GTEST_SKIP() << "Xvfb is not installed (./dev test installs it)";
        display_ = std::make_unique<XvfbDisplay>();
        ASSERT_TRUE(display_->ok()) << display_->error();
        writeAssets(assets_);
    }

    // The test scene in a real window at `zoom`, with the desktop's panels, host and frame loop;
    // null with `error` when no window opened.
    std::unique_ptr<WindowedScene> showTestScene(float zoom, std::string& error) {
        auto shown = std::make_unique<WindowedScene>();
        shown->engine = makeEngine(assets_.path());
        shown->engine->view().setDesignResolution({640, 1136},
                                                  engine::ResolutionPolicy::FixedWidth);
        shown->engine->director().runWithScene(shown->test.build());
        shown->window = DesktopWindow::open({{640, 1136}, zoom, "Roulette test"}, error);
        if (!shown->window)
            return nullptr;
        pinLoadedLibraries();
        shown->panels = std::make_unique<DesktopPanels>(PixelSize{640, 1136});
        shown->host = std::make_unique<DesktopHost>(shown->engine->activity(), *shown->panels);
        shown->loop = std::make_unique<FrameLoop>(*shown->window, *shown->engine, *shown->host,
                                                  *shown->panels, FrameLoop::Lifecycle{});
        return shown;
    }

    std::unique_ptr<XvfbDisplay> display_;
    TempDir assets_;
};

// A window at half the game's size, then resized to another shape: a real pointer click lands on
// the view point under it.
TEST_F(XvfbWindowTest, PointerClickReachesTheGameAtTheViewPointUnderIt) {
    const SdlLibraries video(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    ASSERT_TRUE(video.ok()) << video.error();
    std::string error;
    auto shown = showTestScene(0.5f, error);
    ASSERT_TRUE(shown) << error;
    TestScene& test = shown->test;
    auto& window = shown->window;
    FrameLoop& loop = *shown->loop;

    auto clickAndWait = [&](int windowX, int windowY) {
        for (int i = 0; i < 5; ++i)
            pacedFrame(loop);
        int left = 0, top = 0;
        SDL_GetWindowPosition(&window->window(), &left, &top);
        test.touches.clear();
        ASSERT_EQ(runProgram("xdotool", {"mousemove", "--sync", std::to_string(left + windowX),
                                         std::to_string(top + windowY), "click", "1"}),
                  0);
        for (long i = 0; i < kMaxFramesToWait && test.touches.size() < 2; ++i)
            pacedFrame(loop);
    };

    int width = 0, height = 0;
    SDL_GetWindowSize(&window->window(), &width, &height);
    ASSERT_EQ(width, 320);
    ASSERT_EQ(height, 568);
    clickAndWait(80, 142);
    ASSERT_EQ(test.touches.size(), 2u);
    EXPECT_EQ(test.touches[0].first, "began");
    EXPECT_NEAR(test.touches[0].second.x, 160, 2);
    EXPECT_NEAR(test.touches[0].second.y, 1136 - 284, 2);
    EXPECT_EQ(test.touches[1].first, "ended");

    // Wider than the game: bars of 90 pixels on each side.
    SDL_SetWindowSize(&window->window(), 500, 568);
    for (long i = 0; i < kMaxFramesToWait && window->pictureInWindow().x != 90; ++i)
        pacedFrame(loop);
    ASSERT_EQ(window->pictureInWindow(), (PixelRect{90, 0, 320, 568}));
    clickAndWait(90 + 240, 426);
    ASSERT_EQ(test.touches.size(), 2u);
    EXPECT_NEAR(test.touches[0].second.x, 480, 2);
    EXPECT_NEAR(test.touches[0].second.y, 1136 - 852, 2);

    // A click on a bar is no touch: the next touch the game sees is the click after it.
    for (int i = 0; i < 5; ++i)
        pacedFrame(loop);
    int left = 0, top = 0;
    SDL_GetWindowPosition(&window->window(), &left, &top);
    ASSERT_EQ(runProgram("xdotool", {"mousemove", "--sync", std::to_string(left + 30),
                                     std::to_string(top + 300), "click", "1"}),
              0);
    clickAndWait(90 + 160, 284);
    ASSERT_EQ(test.touches.size(), 2u);
    EXPECT_NEAR(test.touches[0].second.x, 320, 2);
    EXPECT_NEAR(test.touches[0].second.y, 568, 2);
}

TEST_F(XvfbWindowTest, WindowScreenshotIsTheHeadlessPicture) {
    const SdlLibraries video(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    ASSERT_TRUE(video.ok()) << video.error();
    std::string error;
    auto shown = showTestScene(0.4f, error);
    ASSERT_TRUE(shown) << error;
    auto& engine = shown->engine;
    auto& window = shown->window;
    FrameLoop& loop = *shown->loop;
    for (int i = 0; i < 3; ++i)
        pacedFrame(loop);

    ASSERT_TRUE(loop.screenshot((assets_ / "window.png").string(), error)) << error;
    ASSERT_TRUE(renderSceneToPng(*engine, (assets_ / "headless.png").string(), error)) << error;
    SurfacePtr inWindow = loadPng(assets_ / "window.png");
    SurfacePtr headless = loadPng(assets_ / "headless.png");
    ASSERT_TRUE(inWindow && headless);
    ASSERT_EQ(inWindow->w, 640);
    ASSERT_EQ(inWindow->h, 1136);
    ASSERT_EQ(headless->w, 640);
    ASSERT_EQ(headless->h, 1136);
    // A software renderer in the window draws the same pixels; a GPU one may differ along the
    // edges of turned images.
    const double share = differingShare(*inWindow, *headless, 24);
    if (const char* keep = std::getenv("ROULETTE_KEEP_SCREENSHOTS")) {
        std::filesystem::copy_file(assets_ / "window.png",
                                   std::filesystem::path(keep) / "window.png",
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(assets_ / "headless.png",
                                   std::filesystem::path(keep) / "headless.png",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    EXPECT_LE(share, window->isSoftware() ? 0.0 : 0.01) << "share of differing pixels";
}

// What the player starts: the whole desktop entry, with a script on top of the window.
class ScriptedSceneGame final : public runner::ScriptedGame {
public:
    explicit ScriptedSceneGame(std::vector<std::string>& events) : events_(events) {}
    void launch() override {
        events_.push_back("launch");
        engine::Engine::current().view().setDesignResolution({640, 1136},
                                                             engine::ResolutionPolicy::FixedWidth);
        engine::Engine::current().director().runWithScene(scene_.build());
    }
    bool setHostReturn(const std::string&, bool, std::string& error) override {
        error = "this host answers for itself";
        return false;
    }
    bool setHostMissing(const std::string&, std::string& error) override {
        error = "this host answers for itself";
        return false;
    }
    bool callNative(const std::string& name, const std::optional<std::string>&,
                    std::string&) override {
        events_.push_back("native " + name);
        return true;
    }
    nlohmann::json globals() const override { return nlohmann::json::object(); }
    bool setGlobal(const std::string&, const std::string&, std::string&) override { return true; }
    void background() override { events_.push_back("background"); }
    void foreground() override { events_.push_back("foreground"); }
    void teardown() override { events_.push_back("teardown"); }

private:
    std::vector<std::string>& events_;
    TestScene scene_;
};

TEST_F(XvfbWindowTest, DesktopEntryRunsAScriptOnTopOfTheWindow) {
    const auto script = assets_ / "script.txt";
    const auto shot = assets_ / "shot.png";
    std::ofstream(script) << "wait 0.25\nscreenshot " << shot.string() << "\nquit\n";
    runner::LaunchOptions options;
    options.assetDir = assets_.path();
    options.dataDir = assets_ / "data";
    options.zoom = 0.5f;
    options.seed = 7;
    options.scriptFile = script.string();
    std::vector<std::string> events;
    DesktopHost* hostSeen = nullptr;
    const int status = runDesktop(options, [&](engine::Engine&, DesktopHost& host) {
        hostSeen = &host;
        pinLoadedLibraries();
        return DesktopGame{std::make_unique<ScriptedSceneGame>(events), {}};
    });
    EXPECT_EQ(status, 0);
    EXPECT_NE(hostSeen, nullptr);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "launch");
    EXPECT_EQ(events.back(), "teardown");
    SurfacePtr picture = loadPng(shot);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->w, 640);
    EXPECT_EQ(picture->h, 1136);
    EXPECT_EQ(pixelAt(*picture, 5, 5), 0xff143c1eu); // the background layer
}

} // namespace
} // namespace desktop
