/*
 * Runs the real game without a display and plays roulette rounds on it by touching the screen.
 * Opening a session builds the engine, front end and app over a temporary folder, an in-memory
 * store and a virtual clock, then opens the table. Each round waits for the table, places one
 * smallest chip on each spot, taps SPIN, lets the round's frames pass and reads the outcome from
 * the table. The outcome is checked against the balance, the win flag and the stored recent
 * numbers, and any mismatch ends the round with an error instead of a figure.
 */
#include "tools/odds/table_session.h"

#include <chrono>
#include <cstdlib>

#include "app/game_app.h"
#include "bridge/game_settings.h"
#include "engine/scene/director.h"
#include "engine/scene/engine.h"
#include "engine/scene/input_dispatcher.h"
#include "engine/scene/scene.h"
#include "engine/system/activity_log.h"
#include "engine/system/http_client.h"
#include "engine/system/settings_store.h"
#include "engine/system/temporary_folder.h"
#include "engine/system/wall_clock.h"
#include "platform/headless/headless_front_end.h"
#include "platform/host/scripted_host.h"
#include "router/screen_entry.h"
#include "state/comman_bridge.h"
#include "state/table_facts.h"
#include "table/bet_spots_data.h"
#include "table/chip_values.h"
#include "table/landing_check.h"
#include "table/phase_1.h"
#include "tools/odds/read_cached_store.h"

namespace odds {

namespace fs = std::filesystem;

namespace {

// Where the table's controls are on a 640 x 1136 screen.
constexpr float kToggleX = 66, kToggleY = 227;
constexpr float kSmallestChipX = 127.8f + 44, kSmallestChipY = 177 + 90;
constexpr float kSpinX = 543, kSpinY = 223;
// The chip panel's opening and its 0.5 s touch lock, and its closing.
constexpr int kPanelFrames = 31;
// From the frame after SPIN was released until the touches are back (12.25 s), and two more.
constexpr int kRoundFrames = 737;
// A screen pushed over the table (an interstitial) is waited for this long before giving up.
constexpr int kMostFramesAway = 60 * 120;

// No configuration server: the game sends nothing without an endpoint.
class NoHttp final : public engine::HttpClient {
public:
    // The completion is dropped without being called, so nothing is ever outstanding and waiting
    // ends at once.
    void post(std::string, std::string, Completion) override {}
    std::size_t outstanding() const override { return 0; }
    bool waitIdle(std::chrono::milliseconds) override { return true; }
};

fs::path freshFolder() {
    return engine::makeTemporaryFolder("roulette-odds");
}

// Looks only at the scene's direct children and gives null while another scene is running. Callers
// look the table up afresh instead of keeping the pointer over frames in which the scene may
// change.
Phase_1* runningTable(engine::Engine& engine) {
    engine::Scene* scene = engine.director().runningScene();
    if (scene == nullptr) {
        return nullptr;
    }
    for (const auto& child : scene->children()) {
        if (auto* table = dynamic_cast<Phase_1*>(child.get())) {
            return table;
        }
    }
    return nullptr;
}

} // namespace

// Everything one running game needs, torn down in reverse order of building: the app was given the
// host, http and settings, and the front end the engine and its clock. The folder goes last, when
// the engine that was given it is gone. `clock` is only a view; the engine's setup takes the
// ownership.
struct TableSession::Game {
    fs::path folder;
    engine::VirtualWallClock* clock = nullptr;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<runner::HeadlessFrontEnd> frontEnd;
    platform::ScriptedHost host;
    NoHttp http;
    GameSettings settings;
    std::unique_ptr<GameApp> app;

    ~Game() {
        app.reset();
        frontEnd.reset();
        engine.reset();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

TableSession::TableSession(const SessionSetup& setup) : setup_(setup) {}

TableSession::~TableSession() = default;

// Any failure returns null with `error` set, and the half-built game is destroyed on the way out
// together with its folder.
std::unique_ptr<TableSession> TableSession::open(const SessionSetup& setup, std::string& error) {
    if (!fs::exists(setup.assets / "LevelInfo.plist")) {
        error = "no asset pack in " + setup.assets.string();
        return nullptr;
    }
    auto session = std::unique_ptr<TableSession>(new TableSession(setup));
    auto game = std::make_unique<Game>();
    game->folder = freshFolder();
    if (game->folder.empty()) {
        error = "cannot make a folder for the game's data";
        return nullptr;
    }
    engine::EngineSetup engineSetup;
    engineSetup.assetDir = setup.assets;
    engineSetup.writableDir = game->folder;
    engineSetup.seed = setup.seed;
    engineSetup.store = std::make_unique<ReadCachedStore>(engine::SettingsStore::inMemory());
    // A fixed starting time keeps the clock from making two runs with the same seed differ.
    auto clock = std::make_unique<engine::VirtualWallClock>(1'700'000'000'000);
    // The pointer has to be taken before the move below empties `clock`.
    game->clock = clock.get();
    engineSetup.clock = std::move(clock);
    game->engine = std::make_unique<engine::Engine>(std::move(engineSetup));
    game->frontEnd = std::make_unique<runner::HeadlessFrontEnd>(
        *game->engine, *game->clock, [](double) {}, runner::HeadlessFrontEnd::Renderer{});
    game->app = std::make_unique<GameApp>(game->host, game->http, game->settings);
    game->app->launch();
    GameApp::current().session().bridge().SetIntUserDefault("Balance", setup.balance);
    if (!openScreenByName(GameApp::current().screens(), "table", std::to_string(setup.table),
                          error)) {
        return nullptr;
    }
    // The game must be handed over first, because frames() and engine() reach it through game_.
    session->game_ = std::move(game);
    session->frames(1);
    if (runningTable(session->engine()) == nullptr) {
        error = "the table did not open";
        return nullptr;
    }
    // The unit in which stakes and payouts are reported; it has to be the value of the chip that
    // chooseSmallestChip taps.
    session->chipValue_ = ::chipValue(firstChipIndex(setup.table));
    return session;
}

engine::Engine& TableSession::engine() {
    return *game_->engine;
}

Phase_1& TableSession::table() {
    Phase_1* table = runningTable(engine());
    if (table == nullptr) {
        std::abort(); // callers check waitForTheTable first
    }
    return *table;
}

// Clearing the log after each run of frames also keeps it from growing over a long session.
void TableSession::frames(int count) {
    game_->frontEnd->passFrames(count);
    // What the game asked of the host (the banner hidden, sounds) is read by nobody here.
    engine().activity().clear();
}

// The touch is held for one frame and another passes after its release, so a tap takes two frames.
void TableSession::tap(float x, float y) {
    engine().input().touchBegan(0, {x, y});
    frames(1);
    engine().input().touchEnded(0, {x, y});
    frames(1);
}

// The panel is given time to open before the chip is tapped and to close before the spots are: 2 +
// 31 + 2 + 31 = 66 frames in all.
void TableSession::chooseSmallestChip() {
    tap(kToggleX, kToggleY);
    frames(kPanelFrames);
    tap(kSmallestChipX, kSmallestChipY);
    frames(kPanelFrames);
}

bool TableSession::placeChips(const std::vector<int>& spots, std::string& error) {
    chooseSmallestChip();
    for (int spot : spots) {
        const auto point = game::bet_spots::spotPoint(spot);
        tap(static_cast<float>(point.x), static_cast<float>(point.y));
    }
    const TableBets& bets = table().bets();
    // Two checks work together: each wanted spot must hold exactly one chip, and the total must
    // leave no room for chips elsewhere. Three spots with a chip worth 5 must total 15.
    for (int spot : spots) {
        if (bets.spotChips(spot).size() != 1) {
            error = "the table did not take the chip on spot " + std::to_string(spot);
            return false;
        }
    }
    if (bets.totalBet() != chipValue_ * spots.size()) {
        error = "chips landed elsewhere than on the wager's spots";
        return false;
    }
    return true;
}

bool TableSession::waitForTheTable(std::string& error) {
    return tableFrames(0, error);
}

// Counts only the frames that begin with the table running, so a screen pushed over it does not
// use up the round's time. Frames away add up over the whole call, to at most 7200. Success means
// the table is running on return, so table() can be called right after; a count of 0 just waits
// for it.
bool TableSession::tableFrames(int count, std::string& error) {
    int own = 0;
    int away = 0;
    while (own < count || runningTable(engine()) == nullptr) {
        if (runningTable(engine()) != nullptr) {
            ++own;
        } else if (++away > kMostFramesAway) {
            error = "the table did not come back";
            return false;
        }
        frames(1);
    }
    return true;
}

std::optional<RoundOutcome> TableSession::playRound(const std::vector<int>& spots,
                                                    std::string& error) {
    if (!waitForTheTable(error)) {
        return std::nullopt;
    }
    // Written before every round, so each spin starts from the setup's value whatever the game has
    // stored since.
    GameApp::current().session().bridge().SetBoolUserDefault("check_Which_Max_Amount",
                                                             setup_.maxAmountFlag);
    if (!placeChips(spots, error)) {
        return std::nullopt;
    }
    RoundOutcome round;
    const uint64_t stake = table().bets().totalBet();
    // Read once the chips are down and before SPIN, so that the later difference is the payout
    // alone.
    const uint64_t balanceAtSpin = table().bets().balance();
    round.stakeUnits = stake / chipValue_;
    // Has to be read before the spin, since the same flag is read after settlement as this round's
    // result.
    round.previousWon = table().lastRoundPaid();

    tap(kSpinX, kSpinY);
    if (!tableFrames(kRoundFrames, error)) {
        return std::nullopt;
    }

    // Fetched anew, as the table may have been away during the round.
    Phase_1& settled = table();
    const uint64_t balance = settled.bets().balance();
    // Chips still on the table mean that the round is not over. The balance test also keeps the
    // unsigned subtraction below from wrapping around.
    if (!settled.bets().empty() || balance < balanceAtSpin) {
        error = "the round was not settled";
        return std::nullopt;
    }
    // From 980 at the spin to 1340 after it is a payout of 360, or 36 units with a chip worth 10;
    // a lost round leaves the balance as it was and gives 0.
    const uint64_t payout = balance - balanceAtSpin;
    round.payoutUnits = payout / chipValue_;
    round.won = settled.lastRoundPaid();
    // A win must pay something and a loss nothing, and the payout must be whole chips, or the
    // division above would have dropped a remainder.
    if (round.won != (payout > 0) || payout % chipValue_ != 0) {
        error = "the payout does not match the table's win flag";
        return std::nullopt;
    }
    round.resultPocket = numberIdToPocket(settled.winningNumberId());
    auto& bridge = GameApp::current().session().bridge();
    // Display_tag picks the entry to compare: a tag of 4 reads Display_number_4.
    const int shown = bridge.GetIntUserDefault(
        "Display_number_" + std::to_string(bridge.GetIntUserDefault("Display_tag")));
    if (round.resultPocket < 0 || shown != round.resultPocket) {
        error = "the recent numbers do not show the winning number";
        return std::nullopt;
    }
    round.unsteeredPocket = settled.lastLanding().unsteeredPocket;
    round.steered = settled.lastLanding().steered;
    // Only an unsteered round must agree with the pocket under the ball; a steered one may show
    // any number, that pocket's included.
    if (!round.steered && round.unsteeredPocket != round.resultPocket) {
        error = "an unsteered round shows another pocket than the one under the ball";
        return std::nullopt;
    }
    return round;
}

} // namespace odds
