/*
 * Pairs each global's name with a typed pointer to the live variable, then reads or writes through
 * that pointer. describeGlobals turns the tables into one JSON object; assignGlobal finds a single
 * entry and hands it to assign, which checks the value against the pointer's type before storing
 * it. The tables are built anew for each call, so they follow the session passed in. The overloads
 * without a session go through GameApp::current(), which aborts when no game exists.
 */
#include "app/globals_dump.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <variant>
#include <vector>

#include "ads/ad_network.h"
#include "ads/ad_sequences.h"
#include "app/game_app.h"
#include "engine/system/real_text.h"
#include "layout/screen_adaptation.h"
#include "session/game_session.h"
#include "state/countdowns.h"
#include "state/game_globals.h"
#include "wheel/free_chip.h"

namespace {

using Json = nlohmann::json;
using GlobalRef =
    std::variant<bool*, int*, float*, int64_t*, std::size_t*, engine::Size*, const engine::Size*,
                 std::vector<std::string>*, const std::array<int, 26>*>;

// The pointer's type decides how the value is shown and whether it can be set. An entry owns
// nothing, so it must not outlive the session it points into.
struct GlobalEntry {
    std::string_view name;
    GlobalRef ref;
};

// A line added here is dumped, and is settable too when its type is a flag, an integer or a float.
std::vector<GlobalEntry> processGlobals(GameSession& session) {
    return {
        {"designResolutionSize", &designResolutionSize},
        {"CurscreenSize", &CurscreenSize},
        {"screenSize", &screenSize},
        {"ViewResolutionSize", &ViewResolutionSize},
        {"GameLayerPositionX", &GameLayerPositionX},
        {"GameLayerPositionY", &GameLayerPositionY},
        {"BackgroundScale", &BackgroundScale},
        {"LongdeviceScaleYDiff", &LongdeviceScaleYDiff},
        {"Check_Pos_Y", &Check_Pos_Y},
        {"isMusicOn", &session.audioSwitches.isMusicOn},
        {"isSoundOn", &session.audioSwitches.isSoundOn},
        {"nextRewardAdSeconds", &session.bridge().countdowns().nextRewardAdSeconds},
        {"nextRewardAdTime", &session.bridge().countdowns().nextRewardAdTime},
        {"nextSpinSeconds", &session.bridge().countdowns().nextSpinSeconds},
        {"nextSpinTime", &session.bridge().countdowns().nextSpinTime},
        {"isSpinTimerStart", &session.bridge().countdowns().isSpinTimerStart},
        {"nextRewardAdSeconds_value", &session.bridge().countdowns().nextRewardAdSeconds_value},
        {"nextSpinSeconds_value", &session.bridge().countdowns().nextSpinSeconds_value},
        {"firstTimeAvalableNoOfChanceToViewVideo",
         &session.allowances.firstTimeAvalableNoOfChanceToViewVideo},
        {"firstTimeAvalableNoOfChanceToViewVideoForSpin",
         &session.allowances.firstTimeAvalableNoOfChanceToViewVideoForSpin},
        {"earnCoinForVideoShow", &session.allowances.earnCoinForVideoShow},
        {"avalableNoOfChanceToViewVideo", &session.allowances.avalableNoOfChanceToViewVideo},
        {"avalableNoOfChanceToViewVideoForSpin",
         &session.allowances.avalableNoOfChanceToViewVideoForSpin},
        {"isSpinEnable", &session.allowances.isSpinEnable},
        {"which_phase", &session.which_phase},
        {"Is_Check_Spin", &session.Is_Check_Spin},
        {"Check_Total_Spin", &session.Check_Total_Spin},
        {"sceneName", &session.sceneName},
        {"bannerAdSequence", &session.adSequences.bannerAdSequence},
        {"intertialAdSequence", &session.adSequences.intertialAdSequence},
        {"rewardAdSequence", &session.adSequences.rewardAdSequence},
        {"AD_SHOW_COUNTER", &session.adSequences.AD_SHOW_COUNTER},
        {"free_Chip", &free_Chip},
    };
}

// Call only when the session has ads. A name used in both tables would show this value in the
// dump, since it is written later, while assignGlobal would set the process value, which it
// searches first.
std::vector<GlobalEntry> adServiceGlobals(AdNetwork& ads) {
    return {
        {"rewardAdStatus", &ads.rewardAdStatus},
        {"lastFullAdTime", &ads.lastFullAdTime},
        {"fullAdCheckTime", &ads.fullAdCheckTime},
        {"fullAdSequenceIndex", &ads.fullAdSequenceIndex},
        {"bannerAdSequenceIndex", &ads.bannerAdSequenceIndex},
        {"rewardAdSequenceIndex", &ads.rewardAdSequenceIndex},
    };
}

// The shortest text that reads back as the same float, so that 1386.6666f shows as 1386.6666.
Json floatValue(float value) {
    // 32 characters hold the shortest form of any float, so to_chars cannot run out of room.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    // The text is read back as a double because widening the float directly would show its full
    // expansion: 1386.6666f would come out as 1386.6666259765625.
    double shortest = 0;
    engine::readReal(text, end, shortest);
    return shortest;
}

Json sizeValue(engine::Size size) {
    return Json::array({floatValue(size.width), floatValue(size.height)});
}

// Const is stripped from the pointed-at type so that a constant size takes the size branch as
// well. Flags, integers, the list and the array convert to JSON directly.
Json describe(const GlobalRef& ref) {
    return std::visit(
        [](auto* pointer) -> Json {
            using T = std::remove_cv_t<std::remove_pointer_t<decltype(pointer)>>;
            if constexpr (std::is_same_v<T, float>) {
                return floatValue(*pointer);
            } else if constexpr (std::is_same_v<T, engine::Size>) {
                return sizeValue(*pointer);
            } else {
                return *pointer;
            }
        },
        ref);
}

// Stores a JSON integer if it fits the target's type, and leaves the target untouched otherwise. A
// number written as 3.0 is a float to the JSON library and is refused.
template <class Integer>
bool assignInteger(Integer& target, const Json& value, std::string& error) {
    if (!value.is_number_integer()) {
        error = "needs a whole number";
        return false;
    }
    // Negative numbers are compared as int64_t and the rest as uint64_t, which avoids mixing signs
    // in one comparison. For an int, -5 passes; for a std::size_t the minimum is 0, so -5 is out
    // of range.
    if (!value.is_number_unsigned() && value.get<int64_t>() < 0) {
        const auto v = value.get<int64_t>();
        if (v < static_cast<int64_t>(std::numeric_limits<Integer>::min())) {
            error = "is out of range";
            return false;
        }
        target = static_cast<Integer>(v);
        return true;
    }
    // Nothing negative gets here, so the conversion keeps the value. 3000000000 is above an int's
    // 2147483647 and is refused, but fits an int64_t.
    const auto v = value.get<uint64_t>();
    if (v > static_cast<uint64_t>(std::numeric_limits<Integer>::max())) {
        error = "is out of range";
        return false;
    }
    target = static_cast<Integer>(v);
    return true;
}

bool assign(const GlobalRef& ref, const Json& value, std::string& error) {
    return std::visit(
        [&](auto* pointer) -> bool {
            using P = decltype(pointer);
            using T = std::remove_pointer_t<P>;
            // Flags must be handled before the integral branch: bool counts as an integral type,
            // and true or false would then be refused as no whole number.
            if constexpr (std::is_same_v<T, bool>) {
                if (!value.is_boolean()) {
                    error = "needs true or false";
                    return false;
                }
                *pointer = value.get<bool>();
                return true;
            } else if constexpr (std::is_same_v<T, float>) {
                // The range is tested as a double, before narrowing: 1e39 is refused here rather
                // than converted to a float that cannot hold it. Whole numbers such as 2 are
                // accepted.
                if (!value.is_number() ||
                    std::abs(value.get<double>()) > std::numeric_limits<float>::max()) {
                    error = "needs a number within the float range";
                    return false;
                }
                *pointer = value.get<float>();
                return true;
            } else if constexpr (std::is_integral_v<T> && !std::is_const_v<T>) {
                return assignInteger(*pointer, value, error);
            } else {
                // Sizes, the list and the constant array end up here.
                error = "cannot be set";
                return false;
            }
        },
        ref);
}

// The result points into `entries`, so it is good only as long as that vector is; null means no
// exact match.
const GlobalEntry* findEntry(const std::vector<GlobalEntry>& entries, std::string_view name) {
    for (const auto& entry : entries) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace

Json describeGlobals(GameSession& session) {
    Json out = Json::object();
    for (const auto& entry : processGlobals(session)) {
        out[std::string(entry.name)] = describe(entry.ref);
    }
    if (session.hasAds()) {
        for (const auto& entry : adServiceGlobals(session.ads())) {
            out[std::string(entry.name)] = describe(entry.ref);
        }
    }
    return out;
}

bool assignGlobal(GameSession& session, std::string_view name, const Json& value,
                  std::string& error) {
    const auto globals = processGlobals(session);
    const GlobalEntry* entry = findEntry(globals, name);
    // Declared outside the block below because `entry` may point into it until the assignment is
    // done.
    std::vector<GlobalEntry> adGlobals;
    if (entry == nullptr && session.hasAds()) {
        adGlobals = adServiceGlobals(session.ads());
        entry = findEntry(adGlobals, name);
    }
    if (entry == nullptr) {
        error = "no global named " + std::string(name);
        return false;
    }
    if (!assign(entry->ref, value, error)) {
        // assign supplies only the end of the message; with the name in front it reads, for
        // example, "which_phase needs a whole number".
        error = std::string(name) + " " + error;
        return false;
    }
    return true;
}

Json describeGlobals() {
    return describeGlobals(GameApp::current().session());
}

bool assignGlobal(std::string_view name, const Json& value, std::string& error) {
    return assignGlobal(GameApp::current().session(), name, value, error);
}
