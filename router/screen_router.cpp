/*
 * Keeps track of the current router and builds scenes with the makers stored in it, so a screen's
 * maker has to be set before that screen is first created.
 */
#include "router/screen_router.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/scene/scene.h"

namespace {
ScreenRouter* currentRouter = nullptr;
} // namespace

ScreenRouter::ScreenRouter() : previous_(currentRouter) {
    currentRouter = this;
}

ScreenRouter::~ScreenRouter() {
    // Brings back the router that was current before this one, so nested routers must be destroyed
    // in the reverse order of their creation.
    currentRouter = previous_;
}

ScreenRouter& ScreenRouter::current() {
    if (!currentRouter) {
        std::fputs("fatal: a screen is opened before the game has built its screen router\n",
                   stderr);
        std::abort();
    }
    return *currentRouter;
}

void ScreenRouter::setMaker(ScreenName name, Maker maker) {
    makers_[static_cast<int>(name)] = std::move(maker);
}

std::unique_ptr<engine::Scene> ScreenRouter::create(ScreenName name, int argument) const {
    const Maker& maker = makers_[static_cast<int>(name)];
    if (!maker) {
        std::fprintf(stderr, "fatal: the screen router has no maker for screen %d\n",
                     static_cast<int>(name));
        std::abort();
    }
    return maker(argument);
}

std::unique_ptr<engine::Scene> createScreen(ScreenName name, int argument) {
    return ScreenRouter::current().create(name, argument);
}
