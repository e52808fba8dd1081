#pragma once
// The outside services a run of the game works with: the host activity, the HTTP client and the
// settings. The object that builds a run (GameApp, or a test) creates one; while it exists it is
// the current one. It refers to the services and owns none of them.
#include "app/game_settings.h"

namespace platform {
class HostBridge;
class HttpClient;
} // namespace platform

class GameServices {
public:
    GameServices(platform::HostBridge& host, platform::HttpClient& http,
                 const GameSettings& settings); // becomes the current services
    ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    static GameServices& current(); // aborts when none exists
    static bool exists();

    platform::HostBridge& host() const { return host_; }
    platform::HttpClient& http() const { return http_; }
    const GameSettings& settings() const { return settings_; }

private:
    platform::HostBridge& host_;
    platform::HttpClient& http_;
    const GameSettings& settings_;
    GameServices* previous_;
};
