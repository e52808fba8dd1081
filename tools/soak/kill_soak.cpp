#include "kill_soak.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <thread>

#include "game_process.h"
#include "store_rules.h"
#include "table/bet_spots_data.h"
#include "table/wheel_pockets_data.h"

namespace soak {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using json = nlohmann::json;

// Where the table's controls are (design units; the runner's view equals them on 640x1136).
constexpr const char* kChipPanelToggle = "tap 66 227";
constexpr float kChipButtonsX = 127.8f;
constexpr float kChipButtonsY = 177.0f;
constexpr float kChipButtonOffsets[5][2] = {{44, 90}, {90, 44}, {142, 90}, {191, 45}, {236, 90}};
constexpr const char* kUndo = "tap 584 328";
constexpr const char* kClear = "tap 584 550";
constexpr const char* kDouble = "tap 584 438";
constexpr const char* kSpin = "tap 543 223";
// The panel opens in 0.5 s and keeps touches off as long.
constexpr const char* kPanelWait = "wait 0.6";

// The spin settles 6.3 s (378 frames) after it starts, which is the second frame of the SPIN
// tap: the 376th frame stepped after the tap command is the one that settles. Round-end lives
// check this every time, so a change of the timeline shows up as a failure, not as weak kills.
constexpr int kFramesToSettlement = 376;
constexpr int kFramesSpinStartsBeforeTapEnds = 2;
// The recent number joins the column 4.0 s after the landing check (it was stored at SPIN).
constexpr int kRecentNumberAfterLanding = 240;
// Touches come back 12.25 s after the spin started.
constexpr int kFramesToTouchesBack = 735 - kFramesSpinStartsBeforeTapEnds + 1;

constexpr int64_t kStartingBalance = 200000;
constexpr int64_t kTopUpBelow = 5000; // table 2's limit: no round can then be refused for want
                                      // of chips, which would open a popup that blocks the table
constexpr int64_t kClockStart = 1766476800000; // 2025-12-23 08:00 UTC

// The lobby's daily wheel (design units): its button, then its SPIN.
constexpr const char* kOpenWheel = "tap 576 168";
constexpr const char* kWheelSpin = "tap 320 525";
// The lobby's reward-video button, and the offer's watch button.
constexpr const char* kVideoButton = "tap 64 164";
constexpr const char* kWatchVideo = "tap 320 498";

enum class Moment { Launch, Placement, Spin, Settlement, RoundEnd, DailySpin, RewardVideo };

const char* nameOf(Moment moment) {
    switch (moment) {
    case Moment::Launch:
        return "launch";
    case Moment::Placement:
        return "placement";
    case Moment::Spin:
        return "mid-spin";
    case Moment::Settlement:
        return "settlement";
    case Moment::RoundEnd:
        return "round end";
    case Moment::DailySpin:
        return "daily spin";
    case Moment::RewardVideo:
        return "reward video";
    }
    return "?";
}

std::string tapAt(float x, float y) {
    std::ostringstream out;
    out << "tap " << x << ' ' << y;
    return out.str();
}

int64_t intOf(const json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_number() ? found->get<int64_t>() : 0;
}

std::string pocketText(int64_t pocket) {
    return pocket == 37 ? "00" : std::to_string(pocket);
}

// The recent-number chips the table shows: on-screen sprites of the column's two images.
void collectRecentChips(const json& node, std::map<int64_t, json>& chips) {
    const std::string image = node.value("image", std::string());
    if ((image == "Play_area_RED.png" || image == "Play_area_Black.png") &&
        intOf(node, "tag") > 100 && node["pos"][1].get<double>() < 9000) {
        chips[intOf(node, "tag")] = node;
    }
    for (const json& child : node.value("children", json::array())) {
        collectRecentChips(child, chips);
    }
}

class KillSoak {
public:
    explicit KillSoak(const SoakOptions& options)
        : options_(options), random_(options.seed),
          errorLog_(options.dataDir.parent_path() /
                    (options.dataDir.filename().string() + "-game.log")) {}

    SoakReport run() {
        const auto started = Clock::now();
        fs::create_directories(options_.dataDir);
        if (firstLaunch()) {
            // The first unsound store ends the soak: later lives would only see it again.
            while (report_.kills < options_.kills && report_.failures.empty()) {
                life();
            }
            lastLook();
        }
        report_.seconds = std::chrono::duration<double>(Clock::now() - started).count();
        return report_;
    }

private:
    // ---- the child ----

    std::unique_ptr<GameProcess> launch() {
        ++report_.lives;
        const uint32_t seed = static_cast<uint32_t>(random_());
        // A minute between lives, so a long soak crosses days too: the daily rollover writes
        // "check_Which_Max_Amount" = false, which tables 1 and 2 never set, so no check moves.
        clock_ += 60'000;
        auto game = std::make_unique<GameProcess>(
            options_.game,
            std::vector<std::string>{"--headless", "--data", options_.dataDir.string(), "--seed",
                                     std::to_string(seed), "--clock", std::to_string(clock_),
                                     "--log-level", options_.logLevel, "--script", "-"},
            errorLog_);
        if (!game->started()) {
            fail("cannot start " + options_.game.string());
            return nullptr;
        }
        return game;
    }

    std::optional<json> dump(GameProcess& game, const std::string& what) {
        if (!game.send("dump " + what)) {
            fail("the game is gone before dump " + what + "; see " + errorLog_.string());
            return std::nullopt;
        }
        for (;;) {
            auto line = game.readLine(options_.replyTimeout);
            if (!line) {
                fail("no answer to dump " + what + "; see " + errorLog_.string());
                return std::nullopt;
            }
            if (line->contains(what)) {
                return (*line)[what];
            }
            if (line->contains("error")) {
                fail("the runner refused a command: " + line->dump());
                return std::nullopt;
            }
        }
    }

    // Ends the script; the game's teardown must run cleanly (under the sanitizers too).
    bool quit(GameProcess& game) {
        const int status = game.finish();
        if (status != 0) {
            fail("the game ended with status " + std::to_string(status) + "; see " +
                 errorLog_.string());
        }
        return status == 0;
    }

    bool sync(GameProcess& game) {
        if (game.sync("s" + std::to_string(++syncs_), options_.replyTimeout)) {
            return true;
        }
        fail("the game stopped answering; see " + errorLog_.string());
        return false;
    }

    void killAfterRandomDelay(GameProcess& game, double maxMicroseconds) {
        const double wait = std::uniform_real_distribution<double>(0, maxMicroseconds)(random_);
        std::this_thread::sleep_for(std::chrono::microseconds(static_cast<int64_t>(wait)));
        if (!game.kill()) {
            fail("the game ended before the kill; see " + errorLog_.string());
        }
    }

    // ---- lives ----

    // A fresh install, then a balance that lets every table-1 and table-2 round be placed.
    bool firstLaunch() {
        auto game = launch();
        if (!game || !dump(*game, "store")) {
            return false;
        }
        return quit(*game) && topUp();
    }

    bool topUp() {
        auto game = launch();
        if (!game || !game->send("set Balance int " + std::to_string(kStartingBalance))) {
            return false;
        }
        const auto store = dump(*game, "store");
        if (!store) {
            return false;
        }
        if (!quit(*game)) {
            return false;
        }
        seen_ = *store;
        window_ = {};
        return true;
    }

    void life() {
        const Moment moment = pickMoment();
        auto game = launch();
        if (!game) {
            return;
        }
        if (moment == Moment::Launch) {
            // The game opens its store and runs its launch writes while the kill comes.
            game->send("dump store");
            killAfterRandomDelay(*game, launchMicroseconds_);
            countKill(moment);
            return;
        }
        const auto store = dump(*game, "store");
        if (!store || !judgeRestart(*store)) {
            return;
        }
        if (intOf(seen_, "Balance") < kTopUpBelow) {
            if (!quit(*game) || !topUp() || !(game = launch()) || !dump(*game, "store")) {
                return;
            }
        }
        if (moment == Moment::DailySpin) {
            spinTheDailyWheel(std::move(game));
            return;
        }
        if (moment == Moment::RewardVideo) {
            watchAChipsVideo(std::move(game));
            return;
        }
        const int table = std::uniform_int_distribution<int>(1, 2)(random_);
        game->send("open table " + std::to_string(table));
        if (!checkRecentColumn(*game)) {
            return;
        }
        playRound(*game, moment);
    }

    // The lobby's daily wheel, killed as its SPIN stores the prize. A spin used is given back
    // first, as a new day would (the store's wait cleared), so that every such life can spin.
    void spinTheDailyWheel(std::unique_ptr<GameProcess> game) {
        if (!boolOf(seen_, "isSpinEnable")) {
            for (const char* set : {"set isSpinEnable bool true", "set nextSpinSeconds string 0",
                                    "set nextSpinTime string 0"}) {
                game->send(set);
            }
            const auto given = dump(*game, "store");
            if (!given || !quit(*game) || !(game = launch())) {
                return;
            }
            seen_ = *given;
            if (!dump(*game, "store")) {
                return;
            }
        }
        game->send("wait 5.1"); // the splash and the loading screen, to the lobby
        game->send(kOpenWheel);
        game->send("wait 0.5");
        if (!sync(*game)) {
            return;
        }
        window_.dailySpinMayHaveRun = true;
        game->send(kWheelSpin);
        killAfterRandomDelay(*game, 1500);
        countKill(Moment::DailySpin);
    }

    // A chips video from the lobby, killed as its reward is stored. The allowance is filled
    // first when it runs low, as the end of its wait would.
    void watchAChipsVideo(std::unique_ptr<GameProcess> game) {
        if (intOf(seen_, "avalableNoOfChanceToViewVideo") < 2) {
            game->send("set avalableNoOfChanceToViewVideo int 7");
            const auto given = dump(*game, "store");
            if (!given || !quit(*game) || !(game = launch())) {
                return;
            }
            seen_ = *given;
            if (!dump(*game, "store")) {
                return;
            }
        }
        for (const char* command : {"wait 5.1", kVideoButton, kWatchVideo}) {
            game->send(command);
        }
        if (!sync(*game)) {
            return;
        }
        window_.videoMayHavePaid = true;
        game->send("host call rewardAdSuccessCallback");
        killAfterRandomDelay(*game, 600);
        countKill(Moment::RewardVideo);
    }

    static bool boolOf(const json& store, const char* key) {
        const auto found = store.find(key);
        return found != store.end() && found->is_boolean() && found->get<bool>();
    }

    Moment pickMoment() {
        // Weights: the settling frame gets the most, as that is where a torn write would be.
        static const std::pair<Moment, int> weights[] = {
            {Moment::Launch, 1},     {Moment::Placement, 3}, {Moment::Spin, 2},
            {Moment::Settlement, 5}, {Moment::RoundEnd, 3},  {Moment::DailySpin, 1},
            {Moment::RewardVideo, 1}};
        int total = 0;
        for (const auto& [moment, weight] : weights) {
            total += weight;
        }
        int pick = std::uniform_int_distribution<int>(0, total - 1)(random_);
        for (const auto& [moment, weight] : weights) {
            if ((pick -= weight) < 0) {
                return moment;
            }
        }
        return Moment::Placement;
    }

    // Random table edits: mostly chips dropped on random spots.
    // A player's edits of the table. UNDO, CLEAR and DOUBLE put the chip down, and a tap on the
    // layout without one would open the chip panel, so a chip is chosen again before the next
    // placement.
    std::vector<std::string> betCommands() {
        std::vector<std::string> commands;
        chooseChip(commands);
        bool chipChosen = true;
        const int edits = std::uniform_int_distribution<int>(0, 9)(random_);
        for (int i = 0; i < edits; ++i) {
            const int roll = std::uniform_int_distribution<int>(0, 99)(random_);
            if (roll < 70) {
                if (!chipChosen) {
                    chooseChip(commands);
                    chipChosen = true;
                }
                const int spot = std::uniform_int_distribution<int>(1, 189)(random_);
                const auto point = game::bet_spots::spotPoint(spot);
                commands.push_back(tapAt(static_cast<float>(point.x), static_cast<float>(point.y)));
            } else if (roll < 93) {
                commands.emplace_back(roll < 80 ? kUndo : (roll < 86 ? kClear : kDouble));
                chipChosen = false;
            } else {
                chooseChip(commands);
                chipChosen = true;
            }
        }
        return commands;
    }

    void chooseChip(std::vector<std::string>& commands) {
        const int button = std::uniform_int_distribution<int>(0, 4)(random_);
        commands.emplace_back(kChipPanelToggle);
        commands.emplace_back(kPanelWait);
        commands.push_back(tapAt(kChipButtonsX + kChipButtonOffsets[button][0],
                                 kChipButtonsY + kChipButtonOffsets[button][1]));
        commands.emplace_back(kPanelWait);
    }

    void playRound(GameProcess& game, Moment moment) {
        const std::vector<std::string> bets = betCommands();
        if (moment == Moment::Placement) {
            const std::size_t sent =
                std::uniform_int_distribution<std::size_t>(0, bets.size())(random_);
            for (std::size_t i = 0; i < sent; ++i) {
                game.send(bets[i]);
            }
            killAfterRandomDelay(game, 3000);
            countKill(moment);
            return;
        }
        for (const std::string& command : bets) {
            game.send(command);
        }
        const auto screen = dump(game, "screen");
        if (!screen) {
            return;
        }
        window_.bet = intOf(*screen, "totalBet");
        window_.spinMayHaveStarted = true;
        game.send(kSpin);
        switch (moment) {
        case Moment::Spin:
            game.send("frames " + std::to_string(std::uniform_int_distribution<int>(
                                      1, kFramesToSettlement - 2)(random_)));
            killAfterRandomDelay(game, 5000);
            countKill(moment);
            return;
        case Moment::Settlement:
            killInSettlingFrame(game);
            return;
        case Moment::RoundEnd:
            killAtRoundEnd(game);
            return;
        default:
            return;
        }
    }

    // The kill comes while the frame that settles runs: a delay drawn over how long that frame
    // has been seen to take, so that it falls before, among and after the settlement's writes.
    void killInSettlingFrame(GameProcess& game) {
        window_.settlementMayHaveRun = true;
        game.send("frames " + std::to_string(kFramesToSettlement - 1));
        if (!sync(game)) {
            return;
        }
        window_.spinStarted = true;
        game.send("frames 1");
        killAfterRandomDelay(game, 1.5 * settlingFrameMicroseconds());
        countKill(Moment::Settlement);
    }

    double settlingFrameMicroseconds() const {
        if (settlingFrames_.empty()) {
            return 2000;
        }
        std::vector<double> sorted = settlingFrames_;
        std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2),
                         sorted.end());
        return sorted[sorted.size() / 2];
    }

    // Settles while watching, checks the settled store as a restart would, then kills somewhere
    // in the rest of the round: half the time right where the recent number joins the column.
    void killAtRoundEnd(GameProcess& game) {
        game.send("frames " + std::to_string(kFramesToSettlement - 1));
        const auto unsettled = dump(game, "screen");
        if (!unsettled) {
            return;
        }
        const auto sent = Clock::now();
        game.send("frames 1");
        if (!sync(game)) {
            return;
        }
        settlingFrames_.push_back(
            std::chrono::duration<double, std::micro>(Clock::now() - sent).count());
        const auto settledScreen = dump(game, "screen");
        const auto settled = dump(game, "store");
        if (!settledScreen || !settled) {
            return;
        }
        if (window_.bet > 0 && (intOf(*unsettled, "totalBet") != window_.bet ||
                                intOf(*settledScreen, "totalBet") != 0)) {
            fail("the round did not settle on the frame the soak kills in (totalBet " +
                 std::to_string(intOf(*unsettled, "totalBet")) + " before it, " +
                 std::to_string(intOf(*settledScreen, "totalBet")) + " after it)");
            return;
        }
        Window settling = window_;
        settling.spinStarted = true;
        settling.settlementMayHaveRun = true;
        const RestartVerdict verdict = checkRestart(seen_, settling, *settled);
        if (window_.bet > 0 && verdict.problems.empty() && !verdict.settled) {
            fail("a round with chips on the table settled without storing anything");
        }
        for (const std::string& problem : verdict.problems) {
            fail("settled round, no kill yet: " + problem);
        }
        seen_ = *settled;
        window_ = {};

        const int landingFrame =
            static_cast<int>(std::ceil(settledScreen->value("ballLandDelay", 4.0) * 60.0));
        const int recentFrame = landingFrame + kRecentNumberAfterLanding -
                                kFramesSpinStartsBeforeTapEnds - kFramesToSettlement;
        const int left = kFramesToTouchesBack - kFramesToSettlement;
        if (std::bernoulli_distribution(0.5)(random_) && recentFrame > 2) {
            game.send("frames " + std::to_string(recentFrame - 2));
            if (!sync(game)) {
                return;
            }
            game.send("frames 4");
            killAfterRandomDelay(game, 1500);
        } else {
            game.send("frames " +
                      std::to_string(std::uniform_int_distribution<int>(1, left)(random_)));
            killAfterRandomDelay(game, 5000);
        }
        countKill(Moment::RoundEnd);
    }

    // ---- judging ----

    bool judgeRestart(const json& store) {
        std::vector<std::string> problems = keyTypeProblems(store);
        for (std::string& problem : recentNumberProblems(store)) {
            problems.push_back(std::move(problem));
        }
        for (const auto& entry : fs::directory_iterator(options_.dataDir)) {
            if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
                problems.push_back("the store was recovered: " + entry.path().string());
            }
        }
        const RestartVerdict verdict = checkRestart(seen_, window_, store);
        for (const std::string& problem : verdict.problems) {
            problems.push_back(problem);
        }
        if (window_.settlementMayHaveRun && window_.bet > 0) {
            ++(verdict.settled ? report_.settlementKillsSettled : report_.settlementKillsUntouched);
        }
        if (window_.dailySpinMayHaveRun) {
            ++(verdict.prizePaid ? report_.dailySpinKillsPaid : report_.dailySpinKillsUntouched);
        }
        if (window_.videoMayHavePaid) {
            ++(verdict.videoPaid ? report_.videoKillsPaid : report_.videoKillsUntouched);
        }
        for (const std::string& problem : problems) {
            fail("after kill " + std::to_string(report_.kills) + " (" + unjudgedKills_ +
                 "): " + problem);
        }
        unjudgedKills_.clear();
        seen_ = store;
        window_ = {};
        return problems.empty();
    }

    // The column the table rebuilds from the store shows the newest six results, newest on top.
    bool checkRecentColumn(GameProcess& game) {
        const auto screen = dump(game, "screen");
        const auto scene = dump(game, "scene");
        if (!screen || !scene) {
            return false;
        }
        const int64_t newest = intOf(seen_, "Display_tag");
        bool good = true;
        const auto problem = [&](const std::string& what) {
            fail("recent-numbers column: " + what);
            good = false;
        };
        if (intOf(*screen, "recentTag") != newest) {
            problem("recentTag " + std::to_string(intOf(*screen, "recentTag")) +
                    " but Display_tag " + std::to_string(newest));
        }
        std::map<int64_t, json> chips;
        collectRecentChips(*scene, chips);
        const int64_t oldest = std::max<int64_t>(101, newest - 5);
        if (static_cast<int64_t>(chips.size()) != std::max<int64_t>(0, newest - oldest + 1)) {
            problem(std::to_string(chips.size()) + " chips shown for Display_tag " +
                    std::to_string(newest));
        }
        for (int64_t tag = oldest; tag <= newest && good; ++tag) {
            const int64_t pocket = intOf(seen_, ("Display_number_" + std::to_string(tag)).c_str());
            const auto chip = chips.find(tag);
            if (chip == chips.end()) {
                problem("no chip for tag " + std::to_string(tag));
                continue;
            }
            const bool red = game::wheel_pockets::pocketColour(static_cast<int>(pocket)) ==
                             game::wheel_pockets::PocketColour::Red;
            const json& children = chip->second["children"];
            const std::string text =
                children.empty() ? std::string() : children[0].value("text", std::string());
            if (text != pocketText(pocket) ||
                chip->second["image"] != (red ? "Play_area_RED.png" : "Play_area_Black.png")) {
                problem("tag " + std::to_string(tag) + " shows " + text + " on " +
                        chip->second["image"].dump() + ", the store says pocket " +
                        std::to_string(pocket));
            }
        }
        return good;
    }

    void lastLook() {
        if (!report_.failures.empty()) {
            return;
        }
        auto game = launch();
        if (!game) {
            return;
        }
        if (const auto store = dump(*game, "store")) {
            judgeRestart(*store);
        }
        quit(*game);
    }

    void countKill(Moment moment) {
        ++report_.kills;
        ++report_.byMoment[nameOf(moment)];
        // A launch killed before it could look keeps the earlier kill's round to be judged.
        unjudgedKills_ += (unjudgedKills_.empty() ? "" : ", then ") + std::string(nameOf(moment));
        if (options_.progress != nullptr && report_.kills % 100 == 0) {
            *options_.progress << "[soak] " << report_.kills << " kills survived" << std::endl;
        }
    }

    void fail(const std::string& what) {
        report_.failures.push_back(what);
        if (options_.progress != nullptr) {
            *options_.progress << "[soak] FAILURE: " << what << std::endl;
        }
    }

    SoakOptions options_;
    std::mt19937 random_;
    fs::path errorLog_;
    SoakReport report_;
    json seen_ = json::object(); // the store as the driver last saw it
    Window window_;              // what the game may have done to it since
    int64_t clock_ = kClockStart;
    int syncs_ = 0;
    double launchMicroseconds_ = 60000;
    std::vector<double> settlingFrames_; // how long the settling frame took, microseconds
    std::string unjudgedKills_; // the moments of the kills since the last look at the store
};

} // namespace

SoakReport runKillSoak(const SoakOptions& options) {
    return KillSoak(options).run();
}

std::string describe(const SoakReport& report) {
    std::ostringstream out;
    out << (report.failures.empty() ? "survived " : "FAILED after ") << report.kills << " kills in "
        << report.lives << " launches (" << static_cast<int>(report.seconds) << " s):";
    for (const auto& [moment, count] : report.byMoment) {
        out << ' ' << moment << ' ' << count << ';';
    }
    out << " kills in the settling frame found " << report.settlementKillsSettled
        << " rounds whole and " << report.settlementKillsUntouched << " not begun";
    out << "; kills at the daily wheel's SPIN found " << report.dailySpinKillsPaid
        << " prizes paid whole and " << report.dailySpinKillsUntouched << " spins still there";
    out << "; kills at a chips video's reward found " << report.videoKillsPaid
        << " rewards paid whole and " << report.videoKillsUntouched << " not yet paid";
    if (!report.failures.empty()) {
        out << "; " << report.failures.size()
            << " FAILURES, the first: " << report.failures.front();
    }
    return out.str();
}

} // namespace soak
