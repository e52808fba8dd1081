/*
 * Starts the ad service when first asked for, keeps it until endAds, and builds screens through
 * the router.
 */
#include "session/game_session.h"

#include "ads/ad_network.h"
#include "engine/scene/scene.h"

GameSession::GameSession(CommanBridge& bridge, GameServices& services, ScreenRouter& screens)
    : bridge_(bridge), services_(services), screens_(screens) {}

// Defined here because deleting ads_ needs the complete AdNetwork, which the header only
// forward-declares.
GameSession::~GameSession() = default;

AdNetwork& GameSession::ads() {
    if (!ads_) {
        ads_ = AdNetwork::start(bridge_, services_, adSequences);
    }
    return *ads_;
}

void GameSession::endAds() {
    ads_.reset();
}

std::unique_ptr<engine::Scene> GameSession::createScreen(ScreenName name, int argument) const {
    return screens_.create(name, argument);
}
