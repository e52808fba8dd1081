#pragma once
// A session of a test's own over a running engine and the services the test built: the bridge
// over the engine's store and clock, an empty screen router (a test fills what it opens) and the
// session that hands them to the screens and rules under test.
#include "bridge/game_services.h"
#include "engine/scene/engine.h"
#include "router/screen_router.h"
#include "session/game_session.h"
#include "state/comman_bridge.h"

class SessionBed {
public:
    SessionBed(engine::Engine& engine, GameServices& services)
        : bridge_(engine.store(), engine.clock()), session_(bridge_, services, screens_) {}

    GameSession& session() { return session_; }
    CommanBridge& bridge() { return bridge_; }
    ScreenRouter& screens() { return screens_; }

private:
    CommanBridge bridge_;
    ScreenRouter screens_;
    GameSession session_;
};
