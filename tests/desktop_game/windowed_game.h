#pragma once
// The real game in a window on a virtual X display, as `roulette` builds it on the asset pack
// built with the game, for tests that judge the window's picture: the game and the desktop's
// panels and overlays, as the player sees them.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/engine.h"
#include "engine/scene/view.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/desktop_panels.h"
#include "platform/desktop/desktop_session.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/frame_loop.h"
#include "platform/desktop/offscreen_canvas.h"
#include "platform/headless/scene_dump.h"
#include "platform/http/curl_http_client.h"
#include "platform/main/game_under_script.h"
#include "tests/desktop/xvfb_display.h"

namespace desktop::window_test {

// Bounds for a slow, shared machine; no speed target.
constexpr long kMaxFrames = 3000;

// ARGB, opaque for a surface without alpha (a frame).
inline uint32_t pixelAt(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch;
    uint8_t r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(reinterpret_cast<const uint32_t*>(row)[x], surface.format, &r, &g, &b, &a);
    return (uint32_t{a} << 24) | (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
}

inline int channelDistance(uint32_t a, uint32_t b) {
    int most = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const int difference =
            static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff);
        most = std::max(most, std::abs(difference));
    }
    return most;
}

// Share of the pixels of `box` that differ by more than a little between two pictures.
inline double differingShare(const SDL_Surface& a, const SDL_Surface& b, const PixelRect& box) {
    long differing = 0;
    for (int y = box.y; y < box.y + box.height; ++y)
        for (int x = box.x; x < box.x + box.width; ++x)
            if (channelDistance(pixelAt(a, x, y), pixelAt(b, x, y)) > 24)
                ++differing;
    return static_cast<double>(differing) / (static_cast<double>(box.width) * box.height);
}

inline bool overlaps(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// The game itself in a window, as `roulette` builds it, on the asset pack built with the game.
class WindowedGame {
public:
    WindowedGame(const std::filesystem::path& data, PixelSize window, bool showFps = false) {
        runner::LaunchOptions options;
        options.assetDir = ROULETTE_ASSET_DIR;
        options.dataDir = data;
        options.window =
            engine::Size(static_cast<float>(window.width), static_cast<float>(window.height));
        options.zoom = 0.5f;
        options.seed = 7;
        options.clockMs = 1'766'476'800'000;
        options.showFps = showFps;
        // The panels and the counter are judged in the picture the software window keeps.
        options.renderer = runner::RendererChoice::Software;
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

} // namespace desktop::window_test
