// The roulette table played through its touches on the real asset pack: chips dragged onto the
// layout, the buttons, whole rounds with a chosen pocket, what is paid and what is stored.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <string>

#include "app/game_app.h"
#include "app/native_callbacks.h"
#include "engine/scene/director.h"
#include "engine/scene/input_dispatcher.h"
#include "engine/scene/label.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "router/screen_entry.h"
#include "state/comman_bridge.h"
#include "state/game_globals.h"
#include "state/table_facts.h"
#include "table/bet_spots_data.h"
#include "table/chip_values.h"
#include "table/landing_check.h"
#include "table/phase_1.h"
#include "table/wheel_pockets_data.h"
#include "tests/support/full_disk.h"
#include "tests/support/game_test_bed.h"

namespace {

using engine::Vec2;

constexpr int kFramesToTouchesBack = 736; // 12.25 s after SPIN, and one frame more
constexpr Vec2 kToggle{66, 227};
constexpr Vec2 kSpin{543, 223};
constexpr Vec2 kUndo{584, 328};
constexpr Vec2 kDouble{584, 438};
constexpr Vec2 kClear{584, 550};

// Chip button 1-5 on the open panel (the panel's bottom-left corner is at (127.8, 177)).
Vec2 chipButton(int position) {
    constexpr Vec2 onPanel[5] = {{44, 90}, {90, 44}, {142, 90}, {191, 45}, {236, 90}};
    return Vec2{127.8f, 177} + onPanel[position - 1];
}

Vec2 spotPoint(int spot) {
    const auto p = game::bet_spots::spotPoint(spot);
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

class TableScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        made_ = std::make_unique<testbed::GameTestBed>(testbed::GameTestBed::AssetPack{}, window());
        bed = made_.get();
        GameApp::current().session().which_phase = 1;
        GameApp::current().session().Check_Total_Spin = 0;
        bed->app().launch();
    }

    void setBalance(int balance) {
        GameApp::current().session().bridge().SetIntUserDefault("Balance", balance);
    }

    void openTable(int number) {
        std::string error;
        ASSERT_TRUE(
            openScreenByName(GameApp::current().screens(), "table", std::to_string(number), error))
            << error;
        bed->frames(1);
    }

    Phase_1& table() {
        auto* scene = bed->engine().director().runningScene();
        for (const auto& child : scene->children()) {
            if (auto* found = dynamic_cast<Phase_1*>(child.get())) {
                return *found;
            }
        }
        ADD_FAILURE() << "no table is running";
        std::abort();
    }

    std::vector<engine::Sprite*> recentEntries() {
        std::vector<engine::Sprite*> entries;
        collectRecent(table(), entries);
        return entries;
    }

    static void collectRecent(const engine::Node& node, std::vector<engine::Sprite*>& out) {
        for (const auto& child : node.children()) {
            if (child->tag() >= 101 && child->position().y < 2000) {
                if (auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
                    sprite != nullptr && sprite->image().starts_with("Play_area_")) {
                    out.push_back(sprite);
                    continue;
                }
            }
            collectRecent(*child, out);
        }
    }

    void tap(Vec2 at) {
        bed->engine().input().touchBegan(0, at);
        bed->frames(1);
        bed->engine().input().touchEnded(0, at);
        bed->frames(1);
    }

    // Opens the panel, chooses chip `position` and, in the same touch, drops it right there
    // (off the board): the chip stays chosen.
    void chooseChip(int position) {
        tap(kToggle);
        bed->frames(31); // the panel's opening and the 0.5 s lock
        tap(chipButton(position));
        bed->frames(31);
    }

    // A tap on the layout drops the chosen chip on the spot under the finger.
    void placeOn(int spot) { tap(spotPoint(spot)); }

    void spinTo(int pocket) {
        table().forceNextPocket(pocket);
        tap(kSpin);
        bed->frames(kFramesToTouchesBack);
    }

    nlohmann::json members() {
        nlohmann::json out;
        table().describeMembers(out);
        return out;
    }

    int64_t stored(const std::string& key) {
        return GameApp::current().session().bridge().store().getInt64(key);
    }

    // The pocket the running round called: the one whose marker the landing shows.
    int calledPocket() { return numberIdToPocket(static_cast<int>(members()["winningNumber"])); }

    static const engine::Node* findImage(const engine::Node& node, const std::string& image) {
        for (const auto& child : node.children()) {
            if (auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
                sprite != nullptr && sprite->image() == image) {
                return sprite;
            }
            if (const engine::Node* found = findImage(*child, image)) {
                return found;
            }
        }
        return nullptr;
    }

    // The invisible turning wheel that carries the pocket markers.
    const engine::Node* markerParent() { return findMarkerParent(table()); }

    static const engine::Node* findMarkerParent(const engine::Node& node) {
        if (node.children().size() == 38) {
            return &node;
        }
        for (const auto& child : node.children()) {
            if (const engine::Node* found = findMarkerParent(*child)) {
                return found;
            }
        }
        return nullptr;
    }

    virtual engine::Size window() const { return {640, 1136}; }

    std::unique_ptr<testbed::GameTestBed> made_;
    testbed::GameTestBed* bed = nullptr;
};

// A 1536 x 2048 tablet: the view is 852 units wide and the whole table sits 106 units right.
class TabletTableTest : public TableScreenTest {
protected:
    engine::Size window() const override { return {1536, 2048}; }
};

TEST_F(TabletTableTest, TheTableIsShiftedRightAndPlaysThere) {
    setBalance(2000);
    openTable(1);
    const Vec2 shift{106, 0};
    tap(kToggle + shift);
    bed->frames(31);
    tap(chipButton(1) + shift);
    bed->frames(31);
    tap(spotPoint(17) + shift);
    EXPECT_EQ(table().bets().spotChips(17), (std::vector<uint64_t>{10}));
    tap(spotPoint(17)); // where 17 lies on a phone is the red box here
    EXPECT_EQ(table().bets().spotChips(39), (std::vector<uint64_t>{10}));
}

TEST_F(TableScreenTest, AWinningStraightPaysThirtySixAndCountsItsStatistics) {
    setBalance(2000);
    openTable(1);
    chooseChip(1);
    placeOn(17);
    EXPECT_EQ(table().bets().totalBet(), 10u);
    EXPECT_EQ(table().bets().balance(), 1990u);
    EXPECT_EQ(stored("Balance"), 2000) << "chips on the table stay counted in the store";
    spinTo(17);
    EXPECT_EQ(table().bets().balance(), 2350u);
    EXPECT_EQ(stored("Balance"), 2350);
    EXPECT_EQ(stored("Career_money_won"), 360);
    EXPECT_EQ(stored("Black_win"), 1);
    EXPECT_EQ(stored("Odd_win"), 1);
    EXPECT_EQ(stored("Straight_win"), 1);
    EXPECT_EQ(stored("Statastic_number_17"), 1);
    EXPECT_EQ(stored("Red_win"), 0);
    EXPECT_EQ(stored("Last_win"), 360);
    EXPECT_EQ(stored("Biggets_win"), 360);
    EXPECT_TRUE(table().bets().empty());
    EXPECT_EQ(stored("Display_tag"), 101);
    EXPECT_EQ(stored("Display_number_101"), 17);
}

// The disk fills as the round is paid: its commit fails, and nothing later in the round may store
// a part of it on its own once space is back.
class TableOnAFullDiskTest : public TableScreenTest {
protected:
    FullDisk disk_; // made before the test bed opens its store
};

TEST_F(TableOnAFullDiskTest, ARoundWhoseCommitFailsLeavesNoPartOfItInTheFile) {
    setBalance(2000);
    openTable(1);
    chooseChip(1);
    placeOn(17);
    table().forceNextPocket(17);
    disk_.fill();
    tap(kSpin);
    int frames = 0;
    for (; frames < kFramesToTouchesBack && table().bets().balance() != 2350u; ++frames) {
        bed->frames(1);
    }
    disk_.empty(); // space comes back before the round's effects
    bed->frames(kFramesToTouchesBack - frames);
    EXPECT_EQ(stored("Last_win"), 360) << "the screen keeps the round";
    const auto file = engine::SettingsStore::open(bed->dataFolder() / "settings.db");
    const bool roundStored = file->getInt("Career_money_won") == 360;
    EXPECT_EQ(file->getInt("Last_win"), roundStored ? 360 : 0);
    EXPECT_EQ(file->getInt("Biggets_win"), roundStored ? 360 : 0);
    EXPECT_EQ(file->getInt("Balance"), roundStored ? 2350 : 2000);
}

TEST_F(TableScreenTest, RedAndBlackBothLoseOnDoubleZero) {
    setBalance(2000);
    openTable(2);
    chooseChip(2); // 100 on table 2
    placeOn(39);
    placeOn(40);
    spinTo(37);
    EXPECT_EQ(table().bets().balance(), 1800u);
    EXPECT_EQ(stored("Balance"), 1800);
    EXPECT_EQ(stored("Red_win") + stored("Black_win") + stored("Straight_win"), 0);
    EXPECT_EQ(members()["winningNumber"], 50);
}

// Colour and parity count each winning spot; "Straight_win" counts the straight-up bet that won
// and the number's counter the one time 5 came up.
TEST_F(TableScreenTest, TwoWinningSpotsCountTheirColourTwiceAndTheStraightOnce) {
    setBalance(2000);
    openTable(2);
    chooseChip(2); // 100 on red
    placeOn(39);
    chooseChip(1); // 50 on 5
    placeOn(5);
    spinTo(5);
    EXPECT_EQ(stored("Red_win"), 2);
    EXPECT_EQ(stored("Odd_win"), 2);
    EXPECT_EQ(stored("Straight_win"), 1);
    EXPECT_EQ(stored("Statastic_number_5"), 1);
    EXPECT_EQ(stored("Last_win"), 200 + 1800);
}

// What the statistics screen's labels say: a straight-up win only for a bet on one number, every
// result counted once under its number (0 in slot 0, 00 in slot 40), bet or not, and a corner
// win for a winning corner bet.
TEST_F(TableScreenTest, StatisticsCountWhatTheirLabelsSay) {
    setBalance(5000);
    openTable(2);
    chooseChip(2); // 100 on red: no straight-up bet
    placeOn(39);
    spinTo(1);
    EXPECT_EQ(stored("Straight_win"), 0);
    EXPECT_EQ(stored("Statastic_number_1"), 1);
    spinTo(0); // nothing on the table
    spinTo(37);
    EXPECT_EQ(stored("Statastic_number_0"), 1);
    EXPECT_EQ(stored("Statastic_number_40"), 1);
    chooseChip(1);
    tap({288, 1023}); // the corner 1, 2, 4, 5
    ASSERT_EQ(table().bets().spotNumbers(65).size(), 4u);
    spinTo(4);
    EXPECT_EQ(stored("Corner_win"), 1);
    EXPECT_EQ(stored("Straight_win"), 0);
    EXPECT_EQ(stored("Total_spin"), 4);
}

TEST_F(TableScreenTest, AFiveNumberSpotPaysSevenTimes) {
    setBalance(2000);
    openTable(1);
    chooseChip(5);    // 500
    tap({226, 1085}); // the top-left corner: 0, 00, 1, 2, 3
    ASSERT_EQ(table().bets().spotNumbers(51).size(), 5u);
    spinTo(0);
    EXPECT_EQ(table().bets().balance(), 2000u - 500u + 3500u);
}

TEST_F(TableScreenTest, TheTableLimitRefusesTheSixthHundredOnTableOne) {
    setBalance(2000);
    openTable(1);
    chooseChip(4); // 100
    for (int i = 0; i < 6; ++i) {
        placeOn(1 + i);
    }
    EXPECT_EQ(table().bets().totalBet(), 500u);
    EXPECT_EQ(table().bets().spotHistory().size(), 5u);
    EXPECT_EQ(members()["chipSpriteTag"], 5);
    const auto alerts = bed->activity().alerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, "Alert");
    EXPECT_EQ(alerts[0].message, "Exceeding Table Limit");
}

TEST_F(TableScreenTest, AChipAboveTheRoundStartBalanceOpensTheNotEnoughChipsPopup) {
    setBalance(2000);
    openTable(3);
    chooseChip(3); // 5000
    placeOn(17);
    EXPECT_EQ(table().bets().totalBet(), 0u);
    EXPECT_NE(table().childByTag(6470), nullptr);
    EXPECT_EQ(members()["chipSpriteTag"], 0);
}

TEST_F(TableScreenTest, UndoAfterADoubleRefundsTheCopiesNewestFirst) {
    setBalance(2000);
    openTable(1);
    chooseChip(1);
    placeOn(8);
    chooseChip(3);
    placeOn(8);
    tap(kDouble);
    EXPECT_EQ(table().bets().spotChips(8), (std::vector<uint64_t>{10, 50, 10, 50}));
    EXPECT_EQ(table().bets().balance(), 2000u - 120u);
    bed->frames(30);
    tap(kUndo);
    bed->frames(30);
    EXPECT_EQ(table().bets().balance(), 2000u - 70u);
    tap(kUndo);
    bed->frames(30);
    EXPECT_EQ(table().bets().balance(), 2000u - 60u);
    EXPECT_EQ(stored("Career_bat"), 0) << "bets count once they are spun";
    spinTo(20);
    EXPECT_EQ(stored("Career_bat"), 60);
}

TEST_F(TableScreenTest, ClearRefundsEverythingAndTakesTheBetsBackFromTheCareerCount) {
    setBalance(2000);
    openTable(1);
    chooseChip(2);
    placeOn(3);
    placeOn(39);
    tap(kClear);
    EXPECT_EQ(table().bets().balance(), 2000u);
    EXPECT_EQ(table().bets().totalBet(), 0u);
    EXPECT_EQ(stored("Career_bat"), 0);
    EXPECT_EQ(members()["chipSpriteTag"], 0);
}

TEST_F(TableScreenTest, TheRecentColumnIsRebuiltFromTheStore) {
    struct Case {
        int displayTag;
        std::size_t entries;
    };
    for (const Case c : {Case{100, 0}, Case{103, 3}, Case{250, 6}}) {
        SCOPED_TRACE(c.displayTag);
        GameApp::current().session().bridge().SetIntUserDefault("Display_tag", c.displayTag);
        for (int tag = 101; tag <= c.displayTag; ++tag) {
            GameApp::current().session().bridge().SetIntUserDefault(
                "Display_number_" + std::to_string(tag), tag == 101 ? 37 : tag % 38);
        }
        openTable(1);
        EXPECT_EQ(recentEntries().size(), c.entries);
        if (c.displayTag == 103) {
            EXPECT_EQ(recentEntries()[0]->position().y, 875);
            EXPECT_EQ(recentEntries()[2]->position().y, 709);
            EXPECT_EQ(recentEntries()[2]->image(), "Play_area_Black.png") << "00 is no red";
        }
    }
}

TEST_F(TableScreenTest, WithAChipChosenTheVideoButtonOpensItsPopupAndTakesAChipInHand) {
    setBalance(2000);
    openTable(1);
    chooseChip(1);
    bed->engine().input().touchBegan(0, {583, 665});
    bed->frames(1);
    EXPECT_NE(table().childByTag(6471), nullptr);
    EXPECT_EQ(members()["chipSpriteTag"], 1) << "the chip in hand";
    bed->engine().input().touchEnded(0, {583, 665});
    bed->frames(1);
    EXPECT_EQ(members()["chipSpriteTag"], 0) << "released off the layout, it is gone";
    tap({543, 732});    // the popup's close button
    tap(spotPoint(17)); // locked for 0.95 s: nothing happens
    EXPECT_TRUE(table().bets().empty());
    bed->frames(60);
    EXPECT_EQ(table().childByTag(6471), nullptr);
    placeOn(17);
    EXPECT_EQ(table().bets().totalBet(), 10u);
}

TEST_F(TableScreenTest, TouchesDuringASpinPlaceNothing) {
    setBalance(2000);
    openTable(1);
    chooseChip(1);
    placeOn(17);
    table().forceNextPocket(3);
    tap(kSpin);
    for (int second = 0; second < 12; ++second) {
        tap(spotPoint(20));
        tap(kUndo);
        tap(kClear);
        bed->frames(58);
    }
    EXPECT_EQ(table().bets().balance(), 1990u);
    EXPECT_TRUE(table().bets().empty());
    EXPECT_EQ(stored("Balance"), 1990);
    EXPECT_EQ(stored("Career_bat"), 10);
}

TEST_F(TableScreenTest, ASecondFingerWhileAChipIsInHandDoesNothing) {
    setBalance(2000);
    openTable(1);
    chooseChip(1);
    auto& input = bed->engine().input();
    input.touchBegan(0, spotPoint(17));
    bed->frames(1);
    input.touchBegan(1, kSpin);
    bed->frames(1);
    input.touchEnded(1, kSpin);
    input.touchEnded(0, spotPoint(17));
    bed->frames(1);
    EXPECT_EQ(table().bets().spotChips(17), (std::vector<uint64_t>{10}));
    EXPECT_EQ(stored("Total_spin"), 0) << "SPIN under the second finger was not pressed";
}

TEST_F(TableScreenTest, TheBackKeyWaitsForTheRoundToBeSettled) {
    setBalance(2000);
    openTable(1);
    chooseChip(1);
    placeOn(17);
    table().forceNextPocket(17);
    tap(kSpin);
    bed->frames(300); // the result is on the wheel
    bed->engine().input().backKeyPressed();
    bed->engine().input().backKeyReleased();
    bed->frames(200);
    EXPECT_EQ(stored("Balance"), 2350) << "the round was paid";
}

TEST_F(TableScreenTest, TheSeventhResultPushesTheOldestOffTheColumn) {
    setBalance(2000);
    openTable(1);
    const int pockets[] = {1, 2, 3, 4, 5, 6, 37};
    for (int pocket : pockets) {
        spinTo(pocket);
    }
    auto entries = recentEntries();
    std::sort(entries.begin(), entries.end(),
              [](auto* a, auto* b) { return a->position().y > b->position().y; });
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_EQ(entries[0]->position().y, 875);
    EXPECT_EQ(entries[0]->image(), "Play_area_Black.png"); // 00, the newest
    EXPECT_EQ(entries[5]->position().y, 460);
    EXPECT_EQ(entries[5]->tag(), 102) << "the first result has left the column";
    EXPECT_EQ(stored("Display_tag"), 107);
    EXPECT_EQ(stored("Display_number_101"), 1) << "the store keeps every result";
    bed->frames(1); // a removed node goes after its frame
    EXPECT_EQ(entries[0]->parent()->children().size(), 7u) << "the panel and six chips, no more";
}

// Random placements, undos, doubles, clears and spins: no chip appears or vanishes.
TEST_F(TableScreenTest, ChipsAreConservedOverALongSession) {
    setBalance(100000);
    openTable(3);
    std::mt19937 random(12345);
    int64_t stakes = 0;
    int64_t payouts = 0;
    auto onTable = [&] { return static_cast<int64_t>(table().bets().totalBet()); };
    for (int step = 0; step < 150; ++step) {
        const int64_t before = static_cast<int64_t>(table().bets().balance()) + onTable();
        const int action = static_cast<int>(random() % 10);
        if (action < 6) {
            chooseChip(1 + static_cast<int>(random() % 5));
            placeOn(1 + static_cast<int>(random() % 189));
        } else if (action == 6) {
            tap(kUndo);
            bed->frames(30);
        } else if (action == 7) {
            tap(kDouble);
            bed->frames(46); // a refused double locks the touches for 0.75 s
        } else if (action == 8) {
            tap(kClear);
            bed->frames(30);
        } else {
            const int64_t staked = onTable();
            tap(kSpin);
            bed->frames(kFramesToTouchesBack);
            stakes += staked;
            payouts += static_cast<int64_t>(table().bets().balance()) - (before - staked);
            continue;
        }
        if (table().childByTag(6470) != nullptr) {
            bed->frames(46); // the refusal's 0.75 s touch lock
            tap({549, 738}); // the not-enough-chips popup's close button
            bed->frames(60);
        }
        ASSERT_EQ(static_cast<int64_t>(table().bets().balance()) + onTable(), before)
            << "step " << step;
        ASSERT_EQ(stored("Balance"), before) << "the store counts the chips on the table";
    }
    EXPECT_EQ(static_cast<int64_t>(table().bets().balance()) + onTable(),
              100000 + payouts - stakes);
}

} // namespace

namespace {

// --- A round decided at SPIN and kept until it is paid ---

// Every frame of a round, the ball as drawn: at the landing check it lies in the pocket called,
// whether the steer chose that number or the ball's run reached it. Table 1, one chip on 17, as
// a newcomer plays: the steer picks 17 in about 4 rounds of 9 (nine rounds, so that the tenth
// spin's interstitial does not cover the table).
TEST_F(TableScreenTest, TheBallIsDrawnInThePocketCalledSteeredOrNot) {
    setBalance(100000);
    openTable(1);
    int steered = 0;
    int unsteered = 0;
    for (int round = 0; round < 9; ++round) {
        SCOPED_TRACE(round);
        chooseChip(1);
        placeOn(17);
        tap(kSpin);
        // The ball as last drawn, in the space of the turning wheel as it stood then.
        const engine::Sprite& ball = table().wheel().ball();
        auto ballInWheel = [&] {
            return markerParent()->convertToNodeSpace(
                ball.parent()->convertToWorldSpace(ball.position()));
        };
        engine::Vec2 lastDrawn = ballInWheel();
        for (int frame = 0; frame < 300 && !table().wheel().isMarkerShown(calledPocket());
             ++frame) {
            lastDrawn = ballInWheel();
            bed->frames(1);
        }
        const int called = calledPocket();
        ASSERT_TRUE(table().wheel().isMarkerShown(called));
        EXPECT_EQ(pocketUnder(lastDrawn), called);
        const auto& centre = game::wheel_pockets::pocketPoints[static_cast<std::size_t>(called)];
        EXPECT_LT(std::hypot(lastDrawn.x - centre.x, lastDrawn.y - centre.y), 0.5f);
        (table().lastLanding().steered ? steered : unsteered) += 1;
        bed->frames(kFramesToTouchesBack - 300);
        bed->frames(300);
    }
    EXPECT_GT(steered, 0);
    EXPECT_GT(unsteered, 0);
}

// A kill at any moment after SPIN: the next launch pays the round it finds stored before the
// lobby shows, so a losing stake is never returned and a win never lost.
TEST_F(TableScreenTest, ARoundKilledAfterItsSpinIsPaidAtTheNextLaunch) {
    struct Case {
        int pocket;
        int framesAfterSpin; // when the game dies
        int balance;
    };
    for (const Case& c :
         {Case{17, 3, 2350}, Case{17, 300, 2350}, Case{18, 200, 1990}, Case{17, 390, 2350}}) {
        SCOPED_TRACE(::testing::Message() << c.pocket << " at frame " << c.framesAfterSpin);
        made_.reset();
        made_ = std::make_unique<testbed::GameTestBed>(testbed::GameTestBed::AssetPack{});
        bed = made_.get();
        bed->app().launch();
        setBalance(2000);
        openTable(1);
        chooseChip(1);
        placeOn(17);
        table().forceNextPocket(c.pocket);
        tap(kSpin);
        bed->frames(c.framesAfterSpin);
        bed->relaunch();
        EXPECT_EQ(stored("Balance"), c.balance);
        EXPECT_EQ(stored("Total_spin"), 1);
        EXPECT_EQ(stored("Career_bat"), 10);
        EXPECT_EQ(stored("Display_tag"), 101);
        EXPECT_EQ(stored("Display_number_101"), c.pocket);
        EXPECT_EQ(stored("Statastic_number_" + std::to_string(c.pocket)), 1);
        EXPECT_EQ(GameApp::current().session().bridge().GetStringUserDefault("Unsettled_round"),
                  "");
        bed->relaunch();
        EXPECT_EQ(stored("Balance"), c.balance) << "paid once";
    }
}

// Leaving once the round is paid, before its number joins the column, keeps the number; chips
// placed and never spun are not counted as bets.
TEST_F(TableScreenTest, LeavingKeepsTheResultAndCountsNoUnspunBets) {
    setBalance(2000);
    openTable(1);
    chooseChip(1);
    placeOn(17);
    table().forceNextPocket(9);
    tap(kSpin);
    bed->frames(400); // paid at 6.3 s; the column would take the number at about 8.3 s
    chooseChip(2);
    bed->engine().input().backKeyReleased();
    bed->frames(40);
    EXPECT_EQ(stored("Display_tag"), 101);
    EXPECT_EQ(stored("Display_number_101"), 9);
    openTable(1);
    chooseChip(2);
    placeOn(3);
    placeOn(5);
    bed->engine().input().backKeyReleased();
    bed->frames(40);
    EXPECT_EQ(stored("Career_bat"), 10) << "only the spun chip";
    EXPECT_EQ(stored("Balance"), 1990);
}

// After SPIN, UNDO, DOUBLE or CLEAR no chip is chosen: the toggle shows none, and a tap on the
// layout opens the chip panel instead of placing nothing.
TEST_F(TableScreenTest, TheChipButtonShowsWhatATapPlaces) {
    setBalance(2000);
    openTable(1);
    EXPECT_FALSE(table().chipPanel().chipInUse()->isVisible()) << "nothing chosen yet";
    chooseChip(2);
    EXPECT_TRUE(table().chipPanel().chipInUse()->isVisible());
    EXPECT_EQ(table().chipPanel().chipInUse()->image(), "Coin_main_2.png");
    placeOn(17);
    spinTo(4);
    EXPECT_EQ(table().chipPanel().selectedChip(), 0);
    EXPECT_FALSE(table().chipPanel().chipInUse()->isVisible());
    placeOn(17);
    EXPECT_TRUE(table().bets().empty());
    bed->frames(31);
    EXPECT_TRUE(table().chipPanel().isOpen()) << "the tap asked for a chip";
    tap(chipButton(3));
    bed->frames(31);
    placeOn(17);
    EXPECT_EQ(table().bets().spotChips(17), (std::vector<uint64_t>{50}));
}

// A finger down on the layout as the game goes to the background never comes up for it: the
// chip in hand goes, and nothing is placed on the spot it was over.
TEST_F(TableScreenTest, GoingToTheBackgroundCancelsTheChipInHand) {
    setBalance(2000);
    openTable(1);
    chooseChip(1);
    bed->engine().input().touchBegan(0, spotPoint(17));
    bed->frames(1);
    bed->app().background();
    bed->app().foreground();
    bed->frames(1);
    EXPECT_TRUE(bed->engine().input().activeTouches().empty());
    EXPECT_EQ(members()["chipSpriteTag"], 0);
    placeOn(20);
    EXPECT_TRUE(table().bets().spotChips(17).empty());
    EXPECT_EQ(table().bets().spotChips(20), (std::vector<uint64_t>{10}));
}

// The balance box, set 3.4 s after a win, shows the balance then: a reward credited in the
// meantime is not overwritten by the figure of the settlement.
TEST_F(TableScreenTest, TheBalanceAfterAWinCountsARewardCreditedMeanwhile) {
    setBalance(2000);
    openTable(1);
    chooseChip(1);
    placeOn(17);
    table().forceNextPocket(17);
    tap(kSpin);
    bed->frames(400); // settled
    table().creditRewardChips(200);
    bed->frames(300);
    EXPECT_EQ(table().hud().balance().text(), "2,550");
    EXPECT_EQ(stored("Balance"), 2550);
}

// A win past 2,147,483,647 is paid whole, kept whole and shown whole.
TEST_F(TableScreenTest, AWinPastTwoBillionIsPaidWhole) {
    setBalance(2'140'000'000);
    openTable(5);
    chooseChip(5); // 10,000,000
    placeOn(17);
    spinTo(17);
    EXPECT_EQ(table().bets().balance(), 2'490'000'000u);
    EXPECT_EQ(stored("Balance"), 2'490'000'000);
    EXPECT_EQ(stored("Last_win"), 360'000'000);
    EXPECT_EQ(stored("Career_money_won"), 360'000'000);
    EXPECT_EQ(table().hud().balance().text(), "2,490,000,000");
}

} // namespace

namespace {

// DOUBLE refused for any reason copies nothing: here the chips have been spun (the touch lock
// that normally hides the button is lifted by hand), so they are no bets to copy.
TEST_F(TableScreenTest, ADoubleOfSpunChipsChangesNothing) {
    setBalance(2000);
    openTable(1);
    chooseChip(1);
    placeOn(17);
    chooseChip(1);
    placeOn(20);
    table().forceNextPocket(3);
    tap(kSpin);
    bed->frames(30);
    table().setTouche(0);
    // The view has panned up to the wheel: the button is where the layer has taken it.
    const engine::Node* button = findImage(table(), "Upper_button_3.png");
    ASSERT_NE(button, nullptr);
    tap(button->parent()->convertToWorldSpace(button->position()));
    EXPECT_EQ(members()["chipSpriteTag"], 2);
    EXPECT_EQ(table().bets().totalBet(), 20u);
    EXPECT_EQ(table().hud().totalBet().text(), "20");
}

} // namespace

namespace {
constexpr const char* kHideAdMobBanner = "HideAdmobBannerAdShow ()V";

// Whether the host was told to hide the AdMob banner since the last look.
bool hostWasToldToHide(testbed::GameTestBed& bed) {
    const auto calls = bed.hostCalls();
    bed.activity().clear();
    return std::find(calls.begin(), calls.end(), kHideAdMobBanner) != calls.end();
}
} // namespace

TEST_F(TableScreenTest, TheBannerIsHiddenOnOpeningAndAgainOnceASecond) {
    openTable(1);
    int hides = 0;
    for (int frame = 0; frame < 600; ++frame) {
        bed->frames(1);
        hides += hostWasToldToHide(*bed) ? 1 : 0;
    }
    EXPECT_GE(hides, 10);
    EXPECT_LE(hides, 11);
}

TEST_F(TableScreenTest, ABannerTheHostShowsByItselfIsHiddenAgainWithinASecond) {
    openTable(1);
    bed->frames(150);
    hostWasToldToHide(*bed);
    ASSERT_TRUE(dispatchNativeCallback("resetviewscale", "120"));
    int framesToHide = 0;
    while (!hostWasToldToHide(*bed) && framesToHide <= 60) {
        bed->frames(1);
        ++framesToHide;
    }
    EXPECT_LE(framesToHide, 60);
    bed->frames(60);
    EXPECT_EQ(GameApp::current().session().bridge().GetFloatUserDefault("AdScaleRatio"), 1.0f);
}
