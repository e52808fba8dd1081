#pragma once
// The outside services a run of the game works with: the host activity, the HTTP client and the
// settings. The object that builds a run (GameApp, or a test) creates one; while it exists it is
// the current one. It refers to the services and owns none of them.
#include "bridge/game_settings.h"

class HostBridge;
namespace engine {
class HttpClient;
} // namespace engine

class GameServices {
public:
    GameServices(HostBridge& host, engine::HttpClient& http,
                 const GameSettings& settings); // becomes the current services
    ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    static GameServices& current(); // aborts when none exists
    static bool exists();

    HostBridge& host() const { return host_; }
    engine::HttpClient& http() const { return http_; }
    const GameSettings& settings() const { return settings_; }

private:
    HostBridge& host_;
    engine::HttpClient& http_;
    const GameSettings& settings_;
    GameServices* previous_;
};
