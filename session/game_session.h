#pragma once
// What one run of the game shares between its screens, with one owner: the application builds a
// session and the router hands it to every screen it builds, so a screen's constructor shows what
// it reaches and a test builds a screen over a session of its own. A second run builds a new
// session and never inherits the first one's ad service, screens or loading target.
#include <memory>

#include "ads/ad_sequences.h"
#include "effects/audio_switches.h"
#include "router/screen_router.h"
#include "state/game_globals.h"

class AdNetwork;
class CommanBridge;
class GameServices;

class GameSession {
public:
    // Refers to the bridge, the services and the router, which outlive it.
    GameSession(CommanBridge& bridge, GameServices& services, ScreenRouter& screens);
    // Ends this run's ad service.
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // The bridge over this run's store and clock.
    CommanBridge& bridge() const { return bridge_; }
    // The host, the HTTP client and the settings.
    GameServices& services() const { return services_; }

    // The ad service, created on first use: it loads the lists and the interval from the store
    // and sends the configuration request.
    AdNetwork& ads();
    bool hasAds() const { return ads_ != nullptr; }
    // Ends the ad service; the next ads() starts a fresh one.
    void endAds();

    // A new screen `name`, built by the router with this session.
    std::unique_ptr<engine::Scene> createScreen(ScreenName name, int argument = 0) const;
    const ScreenRouter& screens() const { return screens_; }

    // The table chosen, 1-5: the lobby's carousel shows it and PLAY enters it, the router's table
    // argument sets it, the table plays by it and stores it as "Rebet_last_table", from which the
    // next lobby starts. "which_phase" in the globals.
    int which_phase = 1;
    // 1 once the daily wheel was closed; the lobby then sets 2. "Is_Check_Spin" in the globals.
    int Is_Check_Spin = 0;
    // Spins of this run; an interstitial may follow every tenth. "Check_Total_Spin".
    int Check_Total_Spin = 0;
    // Where the running loading screen leads (a LoadingTarget); "sceneName" in the globals.
    int sceneName = 0;
    // The ad networks to ask and the interstitial interval: loaded when the ad service starts,
    // replaced by the configuration download, kept for the next service of this run.
    AdSequences adSequences;
    // The music and effects switches, as stored and as the volumes follow them.
    AudioSwitches audioSwitches;
    // The reward and extra-spin allowances and the daily spin flag.
    Allowances allowances;

private:
    CommanBridge& bridge_;
    GameServices& services_;
    ScreenRouter& screens_;
    std::unique_ptr<AdNetwork> ads_;
};
