/*
 * Keeps the current services as a chain through the objects themselves: each constructor remembers
 * the object it displaces and each destructor puts that one back, so nested objects must be
 * destroyed in reverse order of creation.
 */
#include "bridge/game_services.h"

#include <cstdio>
#include <cstdlib>

namespace {

GameServices* currentServices = nullptr;

} // namespace

GameServices::GameServices(HostBridge& host, engine::HttpClient& http, const GameSettings& settings)
    : host_(host), http_(http), settings_(settings), previous_(currentServices) {
    currentServices = this;
}

GameServices::~GameServices() {
    currentServices = previous_;
}

GameServices& GameServices::current() {
    if (currentServices == nullptr) {
        std::fputs("fatal: the game's services are used before they exist\n", stderr);
        std::abort();
    }
    return *currentServices;
}

bool GameServices::exists() {
    return currentServices != nullptr;
}
