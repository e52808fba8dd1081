/*
 * Keeps one maker per screen, indexed by ScreenName. setMaker must have run for a screen before
 * create asks for it; a later setMaker replaces the earlier maker.
 */
#include "router/screen_router.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/scene/scene.h"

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
