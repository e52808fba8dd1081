// The game's timelines at the display's own refresh rate: the library steps by the real time
// between the host's frames, so the lobby and a round at the table keep the same real seconds at
// 30, 60, 90, 120 and 144 Hz and on a display that drops frames. The frame times are given to the
// library as a display would give them; nothing sleeps.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "library_game.h"

namespace jnitest {
namespace {

struct Display {
    const char* name;
    int hertz;
    // Frames the display misses: their time passes, no call comes.
    std::function<bool(int64_t frame)> drops = [](int64_t) { return false; };
};

// What happened when, in seconds of the display's clock.
using Timeline = std::map<std::string, double>;

// A player at the display: taps at fixed real times, and notes the first frame at which each of
// the timeline's marks shows in the dumps.
class PlayerAtDisplay {
public:
    PlayerAtDisplay(RouletteGame* game, Display display) : game_(game), display_(display) {}

    void playUntil(double seconds, const std::function<void(double now)>& eachFrame) {
        for (;; ++frame_) {
            const double now = static_cast<double>(frame_) / display_.hertz;
            if (now > seconds) {
                return;
            }
            if (display_.drops(frame_)) {
                continue;
            }
            deliverTouchesDueBy(now);
            roulette_step_frame_at(game_, kStartNanos + std::llround(now * 1e9));
            eachFrame(now);
        }
    }

    // A tap at design point (x, y) of the 640 x 1136 window: pressed before the first frame at
    // or after `seconds`, released before the frame after it.
    void tapAt(double seconds, float x, float y) { taps_.push_back({seconds, x, y, false}); }

    void mark(Timeline& timeline, const std::string& what, double now) {
        timeline.try_emplace(what, now);
    }

private:
    struct Tap {
        double at;
        float x, y;
        bool pressed;
    };

    void deliverTouchesDueBy(double now) {
        for (auto tap = taps_.begin(); tap != taps_.end();) {
            if (tap->at > now) {
                ++tap;
                continue;
            }
            const float windowY = 1136 - tap->y;
            if (!tap->pressed) {
                roulette_touch(game_, ROULETTE_TOUCH_BEGAN, 0, tap->x, windowY);
                tap->pressed = true;
                ++tap;
                continue;
            }
            roulette_touch(game_, ROULETTE_TOUCH_ENDED, 0, tap->x, windowY);
            tap = taps_.erase(tap);
        }
    }

    static constexpr int64_t kStartNanos = int64_t{5'000} * 1'000'000'000;
    RouletteGame* game_;
    Display display_;
    int64_t frame_ = 0;
    std::vector<Tap> taps_;
};

// The whole of a launch, the lobby and one round: PLAY at 6 s, the 10 chip taken at 8 s, put on
// 17 at 9.4 s, SPIN at 10 s; from 21.9 s REBET is tapped every frame, which works once the table
// takes touches again.
constexpr double kSpinAt = 10.0;

Timeline timelineAt(const Display& display) {
    LibraryGame game;
    EXPECT_NE(game.handle(), nullptr);
    PlayerAtDisplay player(game.handle(), display);
    player.tapAt(6.0, 322, 178);    // PLAY: the first table
    player.tapAt(8.0, 66, 227);     // the chip toggle opens the panel
    player.tapAt(8.7, 171.8f, 267); // its first chip, 10
    player.tapAt(9.4, 319, 715);    // on 17
    player.tapAt(kSpinAt, 543, 223);
    Timeline timeline;
    bool spun = false;
    player.playUntil(24.0, [&](double now) {
        const nlohmann::json screen = game.dump("screen");
        const std::string name = screen["name"];
        if (name == "LevelScreen") {
            player.mark(timeline, "the lobby shows", now);
        }
        if (name != "Phase_1") {
            return;
        }
        player.mark(timeline, "the table shows", now);
        spun = spun || screen["lastRoundBet"] == 10;
        if (!spun) {
            return;
        }
        if (screen["totalBet"] == 0) {
            player.mark(timeline, "the wheel stops and the round is settled", now);
        }
        if (screen["spotChips"].empty()) {
            player.mark(timeline, "the chips are cleared", now);
        }
        if (screen["recentTag"] == 101) {
            player.mark(timeline, "the number joins the recent ones", now);
        }
        if (now >= 21.9 && !timeline.contains("the table takes touches again")) {
            if (!screen["spotChips"].empty() && timeline.contains("the chips are cleared")) {
                player.mark(timeline, "the table takes touches again", now);
            } else {
                player.tapAt(now, 584, 550); // REBET
            }
        }
    });
    return timeline;
}

const Timeline& atSixtyHertz() {
    static const Timeline timeline = timelineAt({"60 Hz", 60});
    return timeline;
}

TEST(RefreshRate, AtSixtyHertzTheRoundTakesItsKnownSeconds) {
    const Timeline& timeline = atSixtyHertz();
    ASSERT_EQ(timeline.size(), 6u);
    EXPECT_NEAR(timeline.at("the lobby shows"), 4.1, 0.05);
    const double frame = 1.0 / 60;
    EXPECT_NEAR(timeline.at("the wheel stops and the round is settled") - kSpinAt, 6.3, 3 * frame);
    EXPECT_NEAR(timeline.at("the table takes touches again") - kSpinAt, 12.25, 3 * frame);
}

class AtAnyRate : public testing::TestWithParam<Display> {};

TEST_P(AtAnyRate, TheTimelineLandsAtTheSameRealSeconds) {
    const Display& display = GetParam();
    const Timeline timeline = timelineAt(display);
    const Timeline& reference = atSixtyHertz();
    ASSERT_EQ(timeline.size(), reference.size());
    // A mark shows at the first frame after it: one frame of this display late at most, and the
    // taps that started it came up to one of its frames late too; one step of slack besides.
    const double tolerance = 2.0 / display.hertz + 2.0 / 60 + 1e-6;
    for (const auto& [what, at] : reference) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(timeline.contains(what));
        EXPECT_NEAR(timeline.at(what), at, tolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Displays, AtAnyRate,
    testing::Values(
        Display{"30 Hz", 30}, Display{"90 Hz", 90}, Display{"120 Hz", 120}, Display{"144 Hz", 144},
        // Every seventh frame missed, and three in a row every two seconds.
        Display{"60 Hz dropping frames", 60,
                [](int64_t frame) { return frame % 7 == 3 || (frame > 0 && frame % 120 < 3); }},
        Display{"120 Hz dropping frames", 120,
                [](int64_t frame) { return frame % 5 == 1 || (frame > 0 && frame % 240 < 6); }}),
    [](const testing::TestParamInfo<Display>& info) {
        std::string name;
        for (const char* c = info.param.name; *c != '\0'; ++c) {
            if (std::isalnum(static_cast<unsigned char>(*c))) {
                name += *c;
            }
        }
        return name;
    });

} // namespace
} // namespace jnitest
