// A screen built over a session of the test's own, with no application around it, and a second
// run in one process starting from a fresh session.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/ad_network.h"
#include "ads/reward_video_outcome.h"
#include "bridge/game_services.h"
#include "bridge/game_settings.h"
#include "engine/scene/director.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "engine/system/activity_log.h"
#include "layout/screen_description.h"
#include "platform/host/scripted_host.h"
#include "router/screen_entry.h"
#include "router/screen_router.h"
#include "screens/loading_screen.h"
#include "session/game_session.h"
#include "state/comman_bridge.h"
#include "state/store_keys.h"
#include "tests/support/game_test_bed.h"
#include "tests/support/session_bed.h"

namespace {

// An engine, the scripted host and a session with a router that records what it is asked for.
class OwnSession : public ::testing::Test {
protected:
    // Each of the three screens gets a maker that notes its name and returns an empty scene, so a
    // test sees where the router was sent without building the real screen. The maker's int
    // argument is ignored.
    OwnSession() {
        for (ScreenName name :
             {ScreenName::Lobby, ScreenName::Statistics, ScreenName::Instructions}) {
            sessionBed.screens().setMaker(name, [this, name](int) {
                opened.push_back(name);
                return std::make_unique<engine::Scene>();
            });
        }
    }

    // A log entry carries its own count, so the counts are added up; counting entries alone could
    // report too few.
    int interstitialRequests() {
        int count = 0;
        for (const auto& call : engine.activity().hostCalls()) {
            if (call.method == "showAdmobInterstitial") {
                count += call.count;
            }
        }
        return count;
    }
    // Steps whole frames at 60 per second. Adding 0.5 rounds to the nearest frame, so that 3.1 s
    // gives 186 frames even if the float product falls just below that.
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) {
            engine.stepFrame();
        }
    }

    // The order of these members matters: services refers to the host, the HTTP client and the
    // settings, and sessionBed to the engine and services. Members are built from top to bottom
    // and destroyed in reverse, so nothing outlives what it refers to.
    engine::Engine engine{engine::EngineSetup{}};
    platform::ScriptedHost host;
    testbed::ManualHttpClient http;
    GameSettings settings;
    GameServices services{host, http, settings};
    SessionBed sessionBed{engine, services};
    std::vector<ScreenName> opened;
};

// The session creates its ad service only when it is first needed, so hasAds() turns true through
// the loading screen's own request.
TEST_F(OwnSession, TheLoadingScreenLeadsWhereItsSessionSaysThroughItsRouterAndAds) {
    GameSession& session = sessionBed.session();
    engine.director().runWithScene(
        Loading_Screen::createScene(session, Loading_Screen::kStatistics));
    EXPECT_EQ(session.sceneName, Loading_Screen::kStatistics);
    EXPECT_FALSE(session.hasAds()) << "nothing has asked for an ad yet";

    // Slightly more than the 3 seconds after which the loading screen leaves, so both the request
    // and the change of screen have happened.
    seconds(3.1f);
    EXPECT_TRUE(session.hasAds()) << "the interstitial was asked of the session's service";
    EXPECT_EQ(interstitialRequests(), 1);
    // Comparing the whole list also shows that the router was asked once and for no other screen.
    EXPECT_EQ(opened, std::vector<ScreenName>{ScreenName::Statistics});
}

// The second session has its own router and bridge but shares the services, so what is kept apart
// here belongs to the session itself.
TEST_F(OwnSession, TwoSessionsKeepTheirOwnLoadingTargetAndAdService) {
    ScreenRouter otherScreens;
    CommanBridge otherBridge(engine.store(), engine.clock());
    GameSession other(otherBridge, services, otherScreens);
    GameSession& session = sessionBed.session();

    // The scene is created but never run: creating it is enough to write the target, and only into
    // the session it was given.
    auto scene = Loading_Screen::createScene(session, Loading_Screen::kInstructions);
    EXPECT_EQ(session.sceneName, Loading_Screen::kInstructions);
    EXPECT_EQ(other.sceneName, 0);

    session.ads().rewardAdStatus = reward_ad_status::kRewarded;
    // This has to come before other.ads(), because that call creates the service and would make
    // hasAds() true.
    EXPECT_FALSE(other.hasAds());
    EXPECT_EQ(other.ads().rewardAdStatus, 0);
    EXPECT_NE(&other.ads(), &session.ads());
}

// The first run leaves a reward status and a target behind on purpose. Both must be back at 0
// after a stop and a start in the same process, which would fail if they were kept in statics.
TEST(SecondRun, StartsWithAFreshSession) {
    testbed::GameTestBed bed;
    bed.app().launch();
    GameSession& first = bed.app().session();
    first.ads().rewardAdStatus = reward_ad_status::kRewarded;
    first.sceneName = Loading_Screen::kStatistics;

    bed.stop();
    bed.start({640, 1136});
    // The session is fetched again, since the reference named first belongs to the run that was
    // stopped.
    GameSession& second = bed.app().session();
    EXPECT_FALSE(second.hasAds());
    EXPECT_EQ(second.sceneName, 0);
    EXPECT_EQ(second.ads().rewardAdStatus, 0);
}

// The running screen's members, as `dump screen` shows them.
nlohmann::json runningScreenMembers(engine::Engine& engine) {
    // Starts as an empty object, so a scene without a described screen gives {} and not null.
    nlohmann::json out = nlohmann::json::object();
    for (const auto& child : engine.director().runningScene()->children()) {
        if (const auto* screen = dynamic_cast<const ScreenDescription*>(child.get())) {
            screen->describeMembers(out);
        }
    }
    return out;
}

// Opening table 4 by name must reach three places: the session, the table's own description and
// the store, where the choice is kept under kRebetLastTable.
TEST(ChosenTable, IsOneValueTheTableTheStoreAndTheNextLobbyFollow) {
    testbed::GameTestBed bed;
    bed.app().launch();
    GameSession& session = bed.app().session();
    std::string error;

    ASSERT_TRUE(openScreenByName(bed.app().screens(), "table", "4", error)) << error;
    EXPECT_EQ(session.which_phase, 4);
    EXPECT_EQ(runningScreenMembers(bed.engine())["which_phase"], 4);
    EXPECT_EQ(session.bridge().GetIntUserDefault(store_keys::kRebetLastTable), 4);

    bed.engine().director().replaceScene(session.createScreen(ScreenName::Lobby));
    // The replaced scene becomes the running one with the next frame; before that the dump would
    // still describe the table.
    bed.frames(1);
    EXPECT_EQ(runningScreenMembers(bed.engine())["tableIndex"], 4) << "the lobby opens on it";
    // Changed behind the lobby's back and read again without a frame in between, so a lobby
    // holding its own copy would still report 4.
    session.which_phase = 2;
    EXPECT_EQ(runningScreenMembers(bed.engine())["tableIndex"], 2) << "read, not copied";
}

} // namespace
