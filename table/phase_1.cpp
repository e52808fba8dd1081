// Building the table screen: every node in the order the screen is made.
#include "table/phase_1.h"

#include <string>

#include "ads/ad_network.h"
#include "effects/helper_class.h"
#include "engine/scene/engine.h"
#include "engine/scene/input_dispatcher.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/system/file_system.h"
#include "layout/screen_adaptation.h"
#include "layout/table_layout.h"
#include "session/game_session.h"
#include "state/comman_bridge.h"
#include "state/game_globals.h"
#include "state/store_keys.h"
#include "table/table_nodes.h"

using engine::Vec2;
using namespace table_layout;

Phase_1::Phase_1(GameSession& session) : session_(session) {}

Phase_1::~Phase_1() = default;

// Read from the session on each call, while the chip panel and the bets keep the value they were
// given in init.
int Phase_1::whichTable() const {
    return session_.which_phase;
}

// The order matters: gameLayer comes before the widgets that build into it, and layout_ before the
// bets made from it. bets_ is null until then, so nothing that reads the bets may move above that
// line.
bool Phase_1::init() {
    // Stored on entering the table, whether or not a bet follows.
    session_.bridge().SetIntUserDefault(store_keys::kRebetLastTable, whichTable());

    // The callbacks hold a bare this, so they may run only while this layer lives.
    touchListener = listenToTouches([this](const auto& touches) { onTouchesBegan(touches); },
                                    [this](const auto& touches) { onTouchesMoved(touches); },
                                    [this](const auto& touches) { onTouchesEnded(touches); },
                                    [this](const auto& touches) { onTouchCancelled(touches); });
    touchListener->setEnabled(true);

    buildGameLayer();
    wheel_.build(*gameLayer);
    hud_.build(*gameLayer);
    buttons_.build(*gameLayer);
    chips_.build(*gameLayer, whichTable());
    highlights_.build(*gameLayer);
    recent_.build(*gameLayer);
    stakes_.build(*gameLayer);
    // One step below kCursorZ, so that whatever is drawn there stays above the frame.
    focusFrame_.build(*gameLayer, kCursorZ - 1);

    listenToKeyReleases([this](engine::Key key) { onKeyReleased(key); });

    const std::string levelFile =
        engine::Engine::current().files().writablePath() + "LevelInfo.plist";
    // Without a readable file the inside spots 51-189 cover nothing, while spots 1-50 keep their
    // fixed numbers.
    layout_ = BetLayout::fromLevelFile(levelFile);
    const uint64_t stored =
        static_cast<uint64_t>(session_.bridge().GetAmountUserDefault(store_keys::kBalance));
    bets_ = std::make_unique<TableBets>(layout_, whichTable(), stored);
    refreshBetLabels();
    loadRebetLayout();
    refreshClearButton();

    rewardFlow.createRewardDonePopup();
    scheduleUpdate();
    startBannerSuppression();
    addAdSizeMarker();
    return true;
}

void Phase_1::buildGameLayer() {
    gameLayer = addChild(std::make_unique<engine::Layer>());
    gameLayer->setScale(1.0f);
    // The tree takes ownership; effects_ is only a plain pointer to the child.
    effects_ = gameLayer->addChild(std::make_unique<helper_class>(), kEffectsZ);
    effects_->Hint_main();
    gameLayer->setPosition(GameLayerPositionX, 0);

    tableBackground = table_nodes::addSprite(*gameLayer, "Play_area_bg.png",
                                             at(kBackgroundPosition.x, kBackgroundPosition.y));
    tableBackground->setAnchorPoint({0.5f, 0});
    board = table_nodes::addSprite(*gameLayer, "Play_area_Board.png",
                                   at(kBoardPosition.x, kBoardPosition.y));
    board->setAnchorPoint({0.5f, 0});
    board->setVisible(true);
}

// The banner is hidden on the next frame and then once a second while the table stands: an ad
// network may bring its banner back by itself, and asking the host every frame costs a call
// across to its UI thread each time.
void Phase_1::startBannerSuppression() {
    constexpr float kNextFrame = 1.0f / 60;
    constexpr float kRehideSeconds = 1.0f;
    // Removing the timer of the same name lets a restart begin afresh: 0.4 s after the last hide,
    // the next one comes a frame later instead of after another 0.6 s.
    unschedule("Hide_Banner_Continue");
    schedule(
        "Hide_Banner_Continue", kRehideSeconds, [this](float) { Hide_Banner_Continue(); },
        engine::kForever, kNextFrame);
}

// Called when a reward control is used, so that the next hide need not wait out the current
// second.
void Phase_1::restartBannerSuppression() {
    startBannerSuppression();
}

void Phase_1::Hide_Banner_Continue() {
    session_.ads().hideBannerAd();
}

// The marker is a child of the screen and not of gameLayer, so moving that layer leaves it in
// place. Its top centre sits at y = 0, so the image hangs below the bottom edge. x scales 320 by
// the width ratio: a view 1.5 times as wide as screenSize gives 480.
void Phase_1::addAdSizeMarker() {
    auto* marker = addChild(std::make_unique<engine::Sprite>("Ad_Size.png"), 10000);
    marker->setAnchorPoint({0.5f, 1.0f});
    marker->setPosition(320 * ViewResolutionSize.width / screenSize.width, 0);
}
