// Built only when the desktop window is part of the build.
#ifdef ROULETTE_HAVE_DESKTOP
#include "platform/main/desktop_game.h"

#include <chrono>

#include "platform/desktop/desktop_host.h"
#include "platform/desktop/recording_http_client.h"
#include "platform/desktop/run_desktop.h"
#include "platform/http/curl_http_client.h"
#include "platform/main/game_under_script.h"

// The callback moves `settings` out through its reference, so it can build only one game.
int runDesktopGame(const runner::LaunchOptions& options, GameSettings settings) {
    return desktop::runDesktop(options, [&settings](engine::Engine&, desktop::DesktopHost& host) {
        std::unique_ptr<engine::HttpClient> http = std::make_unique<platform::CurlHttpClient>(
            platform::CurlHttpClientOptions{.delivery = platform::HttpDelivery::Immediate});
        // The recorder wraps the real client before the game receives it, so every request the
        // game makes through its client passes the recorder.
        if (desktop::SessionRecorder* recorder = host.recorder()) {
            http = std::make_unique<desktop::RecordingHttpClient>(std::move(http), *recorder);
        }
        auto game =
            std::make_unique<GameUnderScript>(std::move(settings), std::move(http), host, nullptr);
        // Taken before `game` is moved into `built.app`. The move hands over ownership but leaves
        // the object where it is, so both lambdas stay valid for as long as the app lives, and
        // must not be called after that.
        GameUnderScript* raw = game.get();
        host.setCallbackSink([raw](std::string name, std::string argument) {
            return raw->app().nativeCallbacks().deliver(std::move(name), std::move(argument));
        });
        desktop::DesktopGame built;
        built.waitForHttp = [raw](double seconds) {
            raw->http().waitIdle(std::chrono::milliseconds(static_cast<long>(seconds * 1000)));
        };
        built.app = std::move(game);
        return built;
    });
}

#endif
