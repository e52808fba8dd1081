/*
 * Compares two snapshots of the saved game, the one last seen before a kill and the one found
 * after the restart, and lists what could not have come from whole steps of play. checkRestart is
 * the entry for such a pair: it checks the counters that may only rise, takes a daily prize or
 * video reward out of the balance, then has the round rules judge what is left. keyTypeProblems
 * and recentNumberProblems need a single store. Findings are gathered as text rather than thrown,
 * so one bad restart can report several.
 */
#include "store_rules.h"

#include <algorithm>
#include <limits>
#include <regex>

#include "state/daily_wheel_prize_table.h"

namespace soak {
namespace {

// The tag of the very first result. A store without results therefore has Display_tag at 100, one
// below it.
constexpr int kFirstRecentTag = 101;
constexpr int64_t kMaxStoredAmount = std::numeric_limits<int64_t>::max();

enum class Type { Bool, Int, Float, String };

struct KeyPattern {
    std::regex name;
    Type type;
};

// Built on the first call and kept, since compiling a std::regex is slow and every key of every
// store is matched against these.
const std::vector<KeyPattern>& keyPatterns() {
    static const std::vector<KeyPattern> patterns = [] {
        const std::pair<const char*, Type> table[] = {
            {"isGameLaunchFirstTime|isMusicOn|isSoundOn|check_Which_Max_Amount|isSpinEnable",
             Type::Bool},
            {"AdScaleRatio", Type::Float},
            {"Balance|Display_tag|Display_number_[0-9]+|Last_win|Biggets_win|Total_spin|"
             "Career_bat|Career_money_won|Red_win|Black_win|Odd_win|Even_win|Corner_win|"
             "Straight_win|Statastic_number_[0-9]+|avalableNoOfChanceToViewVideo|"
             "avalableNoOfChanceToViewVideoForSpin|Prv_Day|Start_Day|Last_Date_[0-9]+_[0-3]|"
             "AD_SHOW_COUNTER|(banner|intertial|reward)AdSequence_counter|Rebet_last_table",
             Type::Int},
            {"next(RewardAd|Spin)(Seconds|Time)|(banner|intertial|reward)AdSequence_[0-9]+|"
             "Unsettled_round|Rebet_layout_[1-5]",
             Type::String},
        };
        std::vector<KeyPattern> out;
        for (const auto& [name, type] : table) {
            out.push_back({std::regex(name), type});
        }
        return out;
    }();
    return patterns;
}

// Strict about the kind of number: a Float key stored as 1 instead of 1.0 counts as an integer and
// fails, as does an Int key stored as 1.0.
bool hasType(const nlohmann::json& value, Type type) {
    switch (type) {
    case Type::Bool:
        return value.is_boolean();
    case Type::Int:
        return value.is_number_integer();
    case Type::Float:
        return value.is_number_float();
    case Type::String:
        return value.is_string();
    }
    return false;
}

// A missing key, or one that holds something other than an integer, reads as 0. A counter that is
// first written between two stores thus shows its full value as growth.
int64_t intOf(const Store& store, const std::string& key) {
    const auto found = store.find(key);
    return found != store.end() && found->is_number_integer() ? found->get<int64_t>() : 0;
}

// A missing key gives a JSON null, which differs from a stored 0. Comparisons made through this
// notice a key that appears or vanishes, where intOf would see no change.
nlohmann::json valueOf(const Store& store, const std::string& key) {
    const auto found = store.find(key);
    return found != store.end() ? *found : nlohmann::json();
}

int64_t grew(const Store& seen, const Store& after, const std::string& key) {
    return intOf(after, key) - intOf(seen, key);
}

std::string statisticKey(int n) {
    return "Statastic_number_" + std::to_string(n);
}

// Every key a round writes, at SPIN or when it is paid.
const std::vector<std::string>& roundKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> out = {"Balance",
                                        "Career_money_won",
                                        "Red_win",
                                        "Black_win",
                                        "Odd_win",
                                        "Even_win",
                                        "Straight_win",
                                        "Corner_win",
                                        "Last_win",
                                        "Biggets_win",
                                        "check_Which_Max_Amount",
                                        "Total_spin",
                                        "Career_bat",
                                        "Display_tag"};
        for (int n = 0; n <= 40; ++n) {
            out.push_back(statisticKey(n));
        }
        return out;
    }();
    return keys;
}

// Describes each change as "Balance 500 -> 480"; a key that was not there before shows as "Red_win
// null -> 1".
std::vector<std::string> changedKeys(const Store& seen, const Store& after,
                                     const std::vector<std::string>& keys) {
    std::vector<std::string> changed;
    for (const std::string& key : keys) {
        if (valueOf(seen, key) != valueOf(after, key)) {
            changed.push_back(key + " " + valueOf(seen, key).dump() + " -> " +
                              valueOf(after, key).dump());
        }
    }
    return changed;
}

std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts) {
        out += (out.empty() ? "" : ", ") + part;
    }
    return out;
}

// The slots of the statistics screen counting the results 0, 1-36 and 00 (slot 40); slots 37-39
// count the dozens.
constexpr int kFirstDozenSlot = 37;

// Gives 0 to 36 and then 40, 38 slots in all. The dozen slots must stay out, or a result such as
// 17 would be counted twice in the sum of hits.
std::vector<int> numberSlots() {
    std::vector<int> slots;
    for (int n = 0; n <= 40; ++n) {
        if (n < kFirstDozenSlot || n > kFirstDozenSlot + 2) {
            slots.push_back(n);
        }
    }
    return slots;
}

// Only for pockets 1 to 36: 12 gives 11 / 12 = 0 and slot 37, 13 gives slot 38, and 36 gives 35 /
// 12 = 2 and slot 39. Pocket 37 would land on slot 40, the counter of 00, so callers rule out 0
// and 37 first.
int dozenSlotOf(int64_t pocket) {
    return kFirstDozenSlot + static_cast<int>((pocket - 1) / 12);
}

// The counter of how often a pocket came up: the number, 0 for 0 and 40 for 00.
std::string hitCounterOf(int64_t pocket) {
    return statisticKey(pocket == 37 ? 40 : static_cast<int>(pocket));
}

// Why the spin found in `after` is not one whole round of `bet` on top of `seen`, stored at
// SPIN and paid (the next launch pays a round a kill left unpaid); empty when it is.
std::vector<std::string> wholeRoundProblems(const Store& seen, const Store& after, int64_t bet) {
    std::vector<std::string> problems;
    const auto expect = [&](bool holds, const std::string& what) {
        if (!holds) {
            problems.push_back(what);
        }
    };
    // The result is looked up under the new tag, so the counter checks below rest on the pocket
    // this spin stored.
    const int64_t tag = intOf(after, "Display_tag");
    const int64_t pocket = intOf(after, "Display_number_" + std::to_string(tag));
    expect(tag == intOf(seen, "Display_tag") + 1, "Display_tag did not move with the spin");
    int64_t hits = 0;
    for (int n : numberSlots()) {
        hits += grew(seen, after, statisticKey(n));
    }
    // Both halves are needed: the sum shows that one result was counted, the second test that it
    // was the stored one. A fall in one slot could hide a rise in another here, but checkRestart
    // reports any slot that runs backwards.
    expect(hits == 1 && grew(seen, after, hitCounterOf(pocket)) == 1,
           "the per-number counters did not count the result " + std::to_string(pocket) + " once");
    int64_t dozens = 0;
    for (int d = 0; d < 3; ++d) {
        dozens += grew(seen, after, statisticKey(kFirstDozenSlot + d));
    }
    const bool inADozen = pocket >= 1 && pocket <= 36;
    // 0 and 00 belong to no dozen, so for them the three counters must stand still.
    expect(dozens == (inADozen ? 1 : 0) &&
               (!inADozen || grew(seen, after, statisticKey(dozenSlotOf(pocket))) == 1),
           "the dozen counters did not count the result " + std::to_string(pocket) + " once");
    // The career total stops at the largest int64 instead of wrapping: when only 5 is left below
    // that limit, a bet of 20 adds 5.
    expect(grew(seen, after, "Career_bat") ==
               std::min(bet, kMaxStoredAmount - intOf(seen, "Career_bat")),
           "Career_bat did not grow by the round's bet " + std::to_string(bet));

    // The win is not known from outside; it is read from the growth of Career_money_won, and the
    // balance must then agree with it. With 1000 seen, a bet of 50 and a growth of 100, the
    // balance has to be 1050. A payment stored in only one of the two keys breaks the sum.
    const int64_t win = grew(seen, after, "Career_money_won");
    const int64_t balance =
        std::clamp<int64_t>(intOf(seen, "Balance") - bet + win, 0, kMaxStoredAmount);
    expect(win >= 0, "Career_money_won went down");
    expect(intOf(after, "Balance") == balance,
           "Balance " + std::to_string(intOf(after, "Balance")) + " is not " +
               std::to_string(intOf(seen, "Balance")) + " - bet " + std::to_string(bet) +
               " + won " + std::to_string(win));
    const int64_t colourWins = grew(seen, after, "Red_win") + grew(seen, after, "Black_win");
    const int64_t parityWins = grew(seen, after, "Odd_win") + grew(seen, after, "Even_win");
    const int64_t shapeWins = grew(seen, after, "Straight_win") + grew(seen, after, "Corner_win");
    if (win == 0) {
        expect(colourWins == 0 && parityWins == 0 && shapeWins == 0,
               "statistics counted for a round that won nothing");
        // Compared as raw values, so a Last_win that was absent must still be absent; writing a 0
        // there counts as a change.
        expect(valueOf(seen, "Last_win") == valueOf(after, "Last_win") &&
                   valueOf(seen, "Biggets_win") == valueOf(after, "Biggets_win"),
               "Last_win or Biggets_win changed by a round that won nothing");
        return problems;
    }
    // Each winning spot adds one to a colour and one to a parity, but not always to straight or
    // corner. Two winning spots give 2 and 2, with 0 to 2 for the shapes.
    expect(colourWins >= 1 && colourWins == parityWins,
           "the colour and parity counters did not count the same winning spots");
    expect(shapeWins <= colourWins, "more straight and corner wins than winning spots");
    expect(intOf(after, "Last_win") == std::min(win, kMaxStoredAmount),
           "Last_win is not the round's win " + std::to_string(win));
    // The record moves only when beaten: with 500 seen, a win of 300 must leave 500 and a win of
    // 800 must store 800.
    expect(intOf(after, "Biggets_win") == std::max(intOf(seen, "Biggets_win"), win),
           "Biggets_win does not account for the round's win");
    return problems;
}

// Relies on verdict.spun being set already. Without a spin every round key must be exactly as
// seen; with one, all of them must add up to a whole paid round. Only that second case sets
// settled, so a restart that found no spin leaves it false without a problem.
void checkRound(const Store& seen, const Window& window, const Store& after,
                RestartVerdict& verdict) {
    const std::vector<std::string> changed = changedKeys(seen, after, roundKeys());
    if (!verdict.spun) {
        if (!changed.empty()) {
            verdict.problems.push_back("round keys changed without a spin: " + joined(changed));
        }
        return;
    }
    const std::vector<std::string> problems = wholeRoundProblems(seen, after, window.bet);
    if (!problems.empty()) {
        verdict.problems.push_back("torn round (" + joined(problems) + "): " + joined(changed));
        return;
    }
    verdict.settled = true;
}

} // namespace

// Keys whose value may rise or stay but not fall between two stores. Balance and Last_win are left
// out because ordinary play lowers them.
const std::vector<std::string>& lifetimeCounters() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> out = {
            "Total_spin", "Career_money_won", "Red_win",      "Black_win",   "Odd_win",
            "Even_win",   "Corner_win",       "Straight_win", "Biggets_win", "Display_tag"};
        for (int n = 0; n <= 40; ++n) {
            out.push_back(statisticKey(n));
        }
        return out;
    }();
    return keys;
}

// A name must match a pattern from end to end, so a longer key that merely contains a known one is
// reported. A key newly added to the game is reported too, until keyPatterns lists it with its
// type.
std::vector<std::string> keyTypeProblems(const Store& store) {
    std::vector<std::string> problems;
    for (const auto& [key, value] : store.items()) {
        const auto& patterns = keyPatterns();
        const auto pattern = std::find_if(patterns.begin(), patterns.end(), [&](const auto& p) {
            return std::regex_match(key, p.name);
        });
        if (pattern == patterns.end()) {
            problems.push_back("key \"" + key + "\" is not one the game keeps (" + value.dump() +
                               "); add it to tools/soak/store_rules.cpp");
        } else if (!hasType(value, pattern->type)) {
            problems.push_back("key \"" + key + "\" has the wrong type: " + value.dump());
        }
    }
    return problems;
}

std::vector<std::string> recentNumberProblems(const Store& store) {
    std::vector<std::string> problems;
    const int64_t newest = intOf(store, "Display_tag");
    if (newest < kFirstRecentTag - 1) {
        problems.push_back("Display_tag " + std::to_string(newest) + " is below 100");
    }
    // The game keeps the newest 1,000 results (table/recent_numbers.h).
    constexpr int64_t kKeptResults = 1000;
    // With Display_tag at 1500 the kept tags are 501 to 1500. At 250 they are 101 to 250, as the
    // lower bound can't go below the first tag. At 100 the range is empty and the loop below does
    // not run.
    const int64_t oldestKept = std::max<int64_t>(kFirstRecentTag, newest - kKeptResults + 1);
    for (int64_t tag = oldestKept; tag <= newest; ++tag) {
        const std::string key = "Display_number_" + std::to_string(tag);
        const auto pocket = valueOf(store, key);
        // The type is tested first because get would throw on the null that stands for a missing
        // key. Pockets run from 0 to 37, with 37 for 00.
        if (!pocket.is_number_integer() || pocket.get<int64_t>() < 0 ||
            pocket.get<int64_t>() > 37) {
            problems.push_back(key + " (at or below Display_tag " + std::to_string(newest) +
                               ") is " + pocket.dump() + ", not a pocket");
        }
    }
    // The loop above finds gaps inside the kept range; this one finds entries outside it, such as
    // a result stored without its Display_tag or an old one that was not dropped.
    for (const auto& [key, value] : store.items()) {
        if (key.rfind("Display_number_", 0) != 0) {
            continue;
        }
        const int64_t tag = std::stoll(key.substr(std::string("Display_number_").size()));
        if (tag > newest) {
            problems.push_back(key + " is newer than Display_tag " + std::to_string(newest));
        } else if (tag < oldestKept) {
            problems.push_back(key + " is older than the kept results (from " +
                               std::to_string(oldestKept) + ")");
        }
    }
    return problems;
}

namespace {

bool boolOf(const Store& store, const std::string& key) {
    const auto value = valueOf(store, key);
    return value.is_boolean() && value.get<bool>();
}

// Searches entries 1 to 24 only; entry 0 is passed over. The iterator at 25 doubles as the "not
// found" mark, so the table must hold at least 25 entries.
bool isDailyPrize(int64_t amount) {
    return std::find(kDailyWheelPrizeTable.begin() + 1, kDailyWheelPrizeTable.begin() + 25,
                     amount) != kDailyWheelPrizeTable.begin() + 25;
}

// Judges the daily prize; returns the store as the round rules are to see it from (the prize
// taken into the balance seen).
Store checkDailyPrize(const Store& seen, const Store& after, RestartVerdict& verdict) {
    Store roundSeen = seen;
    const int64_t gain = intOf(after, "Balance") - intOf(seen, "Balance");
    const bool spinUsed = boolOf(seen, "isSpinEnable") && !boolOf(after, "isSpinEnable");
    if (!spinUsed) {
        if (gain != 0) {
            verdict.problems.push_back("the balance moved by " + std::to_string(gain) +
                                       " with the daily spin still there");
        }
        return roundSeen;
    }
    const auto wait = valueOf(after, "nextSpinTime");
    if (!isDailyPrize(gain)) {
        verdict.problems.push_back("the daily spin was used, but the balance moved by " +
                                   std::to_string(gain) + ", no prize of the wheel");
    }
    if (!wait.is_string() || wait.get<std::string>().empty() || wait.get<std::string>() == "0") {
        verdict.problems.push_back("the daily spin was used without its next wait");
    }
    // Looks at every problem gathered so far, including those checkRestart added before this call,
    // so an unrelated finding also keeps the prize from being counted as paid.
    verdict.prizePaid = verdict.problems.empty();
    // Taken over even when the amount was wrong, so that checkRound does not report the same move
    // a second time as a round key changed without a spin.
    roundSeen["Balance"] = intOf(after, "Balance");
    return roundSeen;
}

// Judges a chips video's reward like the daily prize: the chips and the allowance used go
// together, or neither is stored.
Store checkVideoReward(const Store& seen, const Store& after, RestartVerdict& verdict) {
    Store roundSeen = seen;
    const int64_t gain = intOf(after, "Balance") - intOf(seen, "Balance");
    // The allowance counts down, hence seen minus after: going from 3 to 2 gives 1 used.
    const int64_t used = intOf(seen, "avalableNoOfChanceToViewVideo") -
                         intOf(after, "avalableNoOfChanceToViewVideo");
    if (used == 0 && gain == 0) {
        return roundSeen;
    }
    // Chips without the allowance, the allowance without chips, or two rewards at once all end
    // here. The old balance is then kept for the round rules, which may report the move too.
    if (used != 1 || gain != kVideoChips) {
        verdict.problems.push_back("a chips video left the balance moved by " +
                                   std::to_string(gain) + " and " + std::to_string(used) +
                                   " allowances used");
        return roundSeen;
    }
    verdict.videoPaid = true;
    roundSeen["Balance"] = intOf(after, "Balance");
    return roundSeen;
}

} // namespace

// The order matters: spun has to be known before checkRound runs, and a prize or reward has to be
// taken into the balance first, or it would look like part of a round.
RestartVerdict checkRestart(const Store& seen, const Window& window, const Store& after) {
    RestartVerdict verdict;
    for (const std::string& key : lifetimeCounters()) {
        if (intOf(after, key) < intOf(seen, key)) {
            verdict.problems.push_back(key + " ran backwards: " + std::to_string(intOf(seen, key)) +
                                       " -> " + std::to_string(intOf(after, key)));
        }
    }
    // A launch pays the round a kill left behind and clears its record, so an absent or empty
    // record is what a finished launch leaves.
    if (const auto kept = valueOf(after, "Unsettled_round");
        kept.is_string() && !kept.get<std::string>().empty()) {
        verdict.problems.push_back("the launch left a round unpaid: " + kept.dump());
    }
    const int64_t spins = grew(seen, after, "Total_spin");
    verdict.spun = spins == 1;
    // With neither flag set no spin may be found, with only spinMayHaveStarted 0 or 1 will do, and
    // with spinStarted it must be exactly 1, since a started spin must survive the kill. A window
    // that sets spinStarted must set spinMayHaveStarted too, or its one spin is refused.
    if (spins > (window.spinMayHaveStarted ? 1 : 0) || (window.spinStarted && spins != 1)) {
        verdict.problems.push_back("Total_spin moved by " + std::to_string(spins));
    }
    verdict.recentAdded = grew(seen, after, "Display_tag") == 1;
    // Only one of the two is judged: when both flags are set the daily spin wins and the video's
    // allowance is not looked at.
    const Store roundSeen = window.dailySpinMayHaveRun ? checkDailyPrize(seen, after, verdict)
                            : window.videoMayHavePaid  ? checkVideoReward(seen, after, verdict)
                                                       : seen;
    checkRound(roundSeen, window, after, verdict);
    return verdict;
}

} // namespace soak
