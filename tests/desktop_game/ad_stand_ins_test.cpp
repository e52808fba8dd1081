// The desktop's ad stand-ins over the real game in a window on a virtual X display, judged on the
// window's picture: the app-open ad says what it is, the offline badge leaves the lobby's
// buttons visible, and F9 takes the banner away.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/engine.h"
#include "engine/scene/view.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/desktop_panels.h"
#include "platform/desktop/desktop_session.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/frame_loop.h"
#include "platform/desktop/offscreen_canvas.h"
#include "platform/desktop/overlay_canvas.h"
#include "platform/desktop/video_overlay.h"
#include "platform/headless/scene_dump.h"
#include "platform/http/curl_http_client.h"
#include "platform/main/game_under_script.h"
#include "state/comman_bridge.h"
#include "tests/desktop/xvfb_display.h"
#include "tests/support/temp_dir.h"

namespace desktop {
namespace {

using desktop_test::XvfbDisplay;

// Bounds for a slow, shared machine; no speed target.
constexpr long kMaxFrames = 3000;

uint32_t pixelAt(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch;
    return reinterpret_cast<const uint32_t*>(row)[x];
}

int channelDistance(uint32_t a, uint32_t b) {
    int most = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const int difference =
            static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff);
        most = std::max(most, std::abs(difference));
    }
    return most;
}

// Share of the pixels of `box` that differ by more than a little between two pictures.
double differingShare(const SDL_Surface& a, const SDL_Surface& b, const PixelRect& box) {
    long differing = 0;
    for (int y = box.y; y < box.y + box.height; ++y)
        for (int x = box.x; x < box.x + box.width; ++x)
            if (channelDistance(pixelAt(a, x, y), pixelAt(b, x, y)) > 24)
                ++differing;
    return static_cast<double>(differing) / (static_cast<double>(box.width) * box.height);
}

bool overlaps(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// The game itself in a window, as `roulette` builds it, on the asset pack built with the game.
class WindowedGame {
public:
    WindowedGame(const std::filesystem::path& data, PixelSize window) {
        runner::LaunchOptions options;
        options.assetDir = ROULETTE_ASSET_DIR;
        options.dataDir = data;
        options.window =
            engine::Size(static_cast<float>(window.width), static_cast<float>(window.height));
        options.zoom = 0.5f;
        options.seed = 7;
        options.clockMs = 1'766'476'800'000;
        session_ = DesktopSession::open(options, makeGame, error_);
        if (!session_)
            return;
        desktop_test::pinLoadedLibraries();
        session_->game().app->launch();
    }
    ~WindowedGame() {
        if (session_)
            session_->game().app->teardown();
    }

    bool ok() const { return session_ != nullptr; }
    const std::string& error() const { return error_; }
    DesktopSession& session() { return *session_; }
    DesktopPanels& panels() { return session_->panels(); }

    void frames(long count) {
        for (long i = 0; i < count; ++i)
            session_->loop().runFrame();
    }
    // Frames at the pace the player sees, for what counts real time (the ad videos).
    void pacedFrames(long count) {
        for (long i = 0; i < count; ++i) {
            session_->loop().runFrame();
            session_->loop().waitForNextFrame();
        }
    }
    template <class Done> bool framesUntil(Done done) {
        for (long i = 0; i < kMaxFrames && !done(); ++i)
            frames(1);
        return done();
    }

    // The window's picture as the last frame drew it: the game and the desktop's panels.
    SurfacePtr picture(const std::string& name) {
        std::string error;
        SurfacePtr shot = session_->window().readPicture(error);
        EXPECT_TRUE(shot) << error;
        if (const char* keep = std::getenv("ROULETTE_KEEP_SCREENSHOTS"); keep && shot)
            savePng(*shot, std::string(keep) + "/" + name + ".png", error);
        return shot;
    }

    void pressKey(SDL_Keycode key) {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.type = type;
            event.key.keysym.sym = key;
            SDL_PushEvent(&event);
        }
        frames(1);
    }

    std::string screenName() {
        return runner::describeRunningScreen(session_->engine()).value("name", "");
    }

    // The boxes, in picture pixels, of the nodes showing an image whose name starts with `prefix`.
    std::vector<PixelRect> imageBoxes(const std::string& prefix) {
        std::vector<PixelRect> boxes;
        collectBoxes(runner::describeRunningScene(session_->engine()), prefix, boxes);
        return boxes;
    }

private:
    static DesktopGame makeGame(engine::Engine&, DesktopHost& host) {
        auto http = std::make_unique<platform::CurlHttpClient>(
            platform::CurlHttpClientOptions{.delivery = platform::HttpDelivery::Immediate});
        auto game =
            std::make_unique<GameUnderScript>(GameSettings{}, std::move(http), host, nullptr);
        GameUnderScript* raw = game.get();
        host.setCallbackSink([raw](std::string name, std::string argument) {
            return raw->app().nativeCallbacks().deliver(std::move(name), std::move(argument));
        });
        return DesktopGame{std::move(game), {}};
    }

    void collectBoxes(const nlohmann::json& node, const std::string& prefix,
                      std::vector<PixelRect>& boxes) {
        if (node.value("visible", true) && node.value("image", "").starts_with(prefix)) {
            const auto& box = node["box"];
            const engine::View& view = session_->engine().view();
            const engine::Vec2 topLeft =
                view.viewToWindow({box[0].get<float>(), box[1].get<float>() + box[3].get<float>()});
            const engine::Vec2 bottomRight =
                view.viewToWindow({box[0].get<float>() + box[2].get<float>(), box[1].get<float>()});
            boxes.push_back({static_cast<int>(topLeft.x), static_cast<int>(topLeft.y),
                             static_cast<int>(bottomRight.x - topLeft.x),
                             static_cast<int>(bottomRight.y - topLeft.y)});
        }
        for (const auto& child : node.value("children", nlohmann::json::array()))
            collectBoxes(child, prefix, boxes);
    }

    std::string error_;
    std::unique_ptr<DesktopSession> session_;
};

class AdStandInsTest : public testing::TestWithParam<PixelSize> {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!XvfbDisplay::installed())
            GTEST_SKIP() << "Xvfb is not installed (./dev test installs it)";
        display_ = std::make_unique<XvfbDisplay>();
        ASSERT_TRUE(display_->ok()) << display_->error();
        game_ = std::make_unique<WindowedGame>(data_.path(), GetParam());
        ASSERT_TRUE(game_->ok()) << game_->error();
    }
    void TearDown() override {
        game_.reset();
        display_.reset();
    }

    // Through the splash to the lobby under the app-open ad.
    void reachTheAppOpenAd() {
        ASSERT_TRUE(game_->framesUntil([this] { return game_->panels().hasModal(); }))
            << "no app-open ad";
    }
    // The lobby with its banner, the app-open ad closed.
    void reachTheLobby() {
        reachTheAppOpenAd();
        game_->pressKey(SDLK_ESCAPE);
        ASSERT_TRUE(game_->framesUntil([this] {
            return game_->screenName() == "LevelScreen" && !game_->panels().hasModal() &&
                   game_->panels().bannerShown();
        })) << "no lobby with a banner";
        game_->frames(90); // the lobby's entrance settles
    }

    TempDir data_;
    std::unique_ptr<XvfbDisplay> display_;
    std::unique_ptr<WindowedGame> game_;
};

// The title band of an ad video as the overlay draws `title` there, on an empty picture.
SurfacePtr titleAlone(PixelSize picture, const char* title) {
    OffscreenCanvas canvas(picture);
    OverlayCanvas overlay(canvas.renderer(), picture);
    VideoOverlay(VideoKind::AppOpen, picture, 0, 3, {}).draw(overlay);
    const int unit = std::max(8, picture.width / 20);
    const SDL_Rect band{unit, picture.height / 3, picture.width - 2 * unit, unit * 3};
    overlay.fill(band, {34, 46, 78, 255});
    overlay.text(title, unit * 3 / 2, {255, 196, 64, 255}, picture.width / 2,
                 picture.height / 3 + unit * 2);
    SDL_Surface& drawn = canvas.picture();
    return SurfacePtr(SDL_ConvertSurface(&drawn, drawn.format, 0));
}

TEST_P(AdStandInsTest, TheFirstLaunchsAppOpenAdIsNoWelcomeBack) {
    reachTheAppOpenAd();
    game_->frames(1);
    const SurfacePtr window = game_->picture("app-open-ad");
    ASSERT_TRUE(window);
    const PixelSize picture = GetParam();
    const int unit = std::max(8, picture.width / 20);
    const PixelRect band{unit, picture.height / 3, picture.width - 2 * unit, unit * 3};
    const SurfacePtr appOpen = titleAlone(picture, "App-open ad");
    const SurfacePtr welcomeBack = titleAlone(picture, "Welcome back ad");
    EXPECT_LT(differingShare(*window, *appOpen, band), 0.01);
    EXPECT_GT(differingShare(*window, *welcomeBack, band), 0.02);
}

TEST_P(AdStandInsTest, TheOfflineBadgeLeavesTheLobbysButtonsInSight) {
    reachTheLobby();
    // Offline, the banner goes and the lobby takes the whole window; once it has, the badge is
    // all that differs from the same lobby back online (the banner returns only when asked for).
    game_->pressKey(SDLK_F9);
    game_->frames(60);
    ASSERT_TRUE(game_->session().host().isOffline());
    const SurfacePtr offline = game_->picture("lobby-offline");
    game_->pressKey(SDLK_F9);
    ASSERT_FALSE(game_->session().host().isOffline());
    const SurfacePtr online = game_->picture("lobby-online");
    ASSERT_TRUE(online && offline);
    const PixelRect badge = game_->panels().offlineBadge();
    EXPECT_GT(differingShare(*online, *offline, badge), 0.5) << "the badge shows where it is";

    const auto buttons = game_->imageBoxes("Level_btn_");
    ASSERT_GE(buttons.size(), 5u) << "sound, like us, help, statistics and play";
    for (const PixelRect& button : buttons) {
        EXPECT_FALSE(overlaps(button, badge))
            << "a button at " << button.x << "," << button.y << " lies under the badge";
    }
    for (const char* image : {"Level_btn_Sound", "Level_btn_FaceBook"}) {
        const auto boxes = game_->imageBoxes(image);
        ASSERT_EQ(boxes.size(), 1u) << image;
        EXPECT_LT(differingShare(*online, *offline, boxes[0]), 0.01) << image;
    }
}

TEST_P(AdStandInsTest, GoingOfflineTakesTheBannerAway) {
    reachTheLobby();
    const PixelSize picture = GetParam();
    const int banner = bannerHeightFor(picture);
    // A stretch of a row inside the strip, clear of its frame and of the badge to come.
    const PixelRect strip{picture.width / 10, picture.height - banner / 2, picture.width / 5, 1};
    const SurfacePtr online = game_->picture("banner-online");
    ASSERT_TRUE(online);
    EXPECT_EQ(pixelAt(*online, strip.x, strip.y) & 0xffffff, 0xfafafau) << "the banner strip";
    game_->pressKey(SDLK_F9);
    game_->frames(30);
    EXPECT_FALSE(game_->panels().bannerShown());
    const SurfacePtr offline = game_->picture("banner-offline");
    ASSERT_TRUE(offline);
    EXPECT_GT(differingShare(*online, *offline, strip), 0.9) << "the strip is gone";
    // The game's view is whole again: the lobby reaches down to the bottom edge.
    EXPECT_EQ(CommanBridge::getInstance().GetFloatUserDefault("AdScaleRatio"), 1.0f);
}

std::string sizeName(const testing::TestParamInfo<PixelSize>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, AdStandInsTest,
                         testing::Values(PixelSize{640, 1136}, PixelSize{1080, 2340}), sizeName);

} // namespace
} // namespace desktop
