// The configuration server's answer, from the wire to memory and the store. The input is what the
// HTTP client hands over: the first line is the status code (or "error" and the reason of a
// transfer that failed), everything after it is the body.
//
// Each input starts the ad service over a known earlier configuration, answers its request, and
// checks that an answer that reads is applied to memory and store entry by entry, that anything
// else leaves both as they were, that the walks over the lists stay within them, and that the
// next start reads back what was stored.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/ad_config_answer.h"
#include "ads/ad_network.h"
#include "ads/ad_sequences.h"
#include "bridge/game_services.h"
#include "bridge/game_settings.h"
#include "engine/scene/engine.h"
#include "engine/system/activity_log.h"
#include "engine/system/http_client.h"
#include "platform/host/scripted_host.h"
#include "router/screen_router.h"
#include "session/game_session.h"
#include "state/comman_bridge.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using List = std::vector<std::string>;

struct Configuration {
    int adShowCounter = 0;
    List banner;
    List interstitial;
    List rewarded;

    bool operator==(const Configuration&) const = default;
};

const Configuration kEarlier{42, {"ADMOB", "UNITY"}, {"APPLOVIN"}, {"UNITY", "ADMOB"}};

// Holds the requests until the target answers them.
class HeldHttpClient final : public engine::HttpClient {
public:
    void post(std::string, std::string, Completion onDone) override {
        pending_.push_back(std::move(onDone));
    }
    std::size_t outstanding() const override { return pending_.size(); }
    bool waitIdle(std::chrono::milliseconds) override { return pending_.empty(); }

    void answer(const engine::HttpResponse& response) {
        Completion onDone = std::move(pending_.front());
        pending_.pop_front();
        onDone(*this, response);
    }

private:
    std::deque<Completion> pending_;
};

struct GameRun {
    GameRun() {
        settings.adConfigUrl = "http://127.0.0.1:9/advertisement/ads/list";
        // Every network declines, so the walks go through the whole of each list.
        for (const char* method : {"showAdmobRewardAd", "showApplovinRewardAd",
                                   "showAdmobInterstitial", "showApplovinFullAd"}) {
            host.setReturn(method, false);
        }
    }

    engine::Engine engine{engine::EngineSetup{}};
    platform::ScriptedHost host;
    HeldHttpClient http;
    GameSettings settings;
    GameServices services{host, http, settings};
    CommanBridge bridge{engine.store(), engine.clock()};
    ScreenRouter screens;
    GameSession session{bridge, services, screens};
};

GameRun& gameRun() {
    static GameRun run;
    return run;
}

engine::HttpResponse responseFrom(std::string_view input) {
    const auto lineEnd = input.find('\n');
    const std::string_view first = input.substr(0, lineEnd);
    const std::string_view rest =
        lineEnd == std::string_view::npos ? std::string_view() : input.substr(lineEnd + 1);
    engine::HttpResponse response;
    if (first.substr(0, 5) == "error") {
        response.error = first.size() > 6 ? std::string(first.substr(6)) : "transfer failed";
        return response;
    }
    response.status = decimalTimerValue(first);
    response.body = rest;
    return response;
}

void storeList(engine::SettingsStore& store, const std::string& prefix, const List& names) {
    store.setInt(prefix + "_counter", static_cast<int>(names.size()));
    for (std::size_t n = 1; n <= names.size(); ++n) {
        store.setString(prefix + "_" + std::to_string(n), names[n - 1]);
    }
}

void storeConfiguration(engine::SettingsStore& store, const Configuration& configuration) {
    store.setInt("AD_SHOW_COUNTER", configuration.adShowCounter);
    storeList(store, "bannerAdSequence", configuration.banner);
    storeList(store, "intertialAdSequence", configuration.interstitial);
    storeList(store, "rewardAdSequence", configuration.rewarded);
}

Configuration inMemory() {
    return {gameRun().session.adSequences.AD_SHOW_COUNTER,
            gameRun().session.adSequences.bannerAdSequence,
            gameRun().session.adSequences.intertialAdSequence,
            gameRun().session.adSequences.rewardAdSequence};
}

List storedList(const engine::SettingsStore& store, const std::string& prefix) {
    List names;
    const int count = store.getInt(prefix + "_counter");
    for (int n = 1; n <= count && n <= static_cast<int>(kMaxAdSequenceEntries) + 1; ++n) {
        names.push_back(store.getString(prefix + "_" + std::to_string(n)));
    }
    return names;
}

Configuration inStore(const engine::SettingsStore& store) {
    return {store.getInt("AD_SHOW_COUNTER"), storedList(store, "bannerAdSequence"),
            storedList(store, "intertialAdSequence"), storedList(store, "rewardAdSequence")};
}

void clearMemory() {
    gameRun().session.endAds();
    gameRun().session.adSequences.AD_SHOW_COUNTER = 0;
    gameRun().session.adSequences.bannerAdSequence.clear();
    gameRun().session.adSequences.intertialAdSequence.clear();
    gameRun().session.adSequences.rewardAdSequence.clear();
}

// What the handler must leave: the answer over the earlier configuration when it reads as one.
Configuration expectedAfter(const engine::HttpResponse& response) {
    if (!response.error.empty() || response.status != 200 || response.body.empty()) {
        return kEarlier;
    }
    std::string problem;
    const auto answer = parseAdConfigAnswer(response.body, problem);
    if (!answer) {
        FUZZ_EXPECT(!problem.empty());
        return kEarlier;
    }
    Configuration expected = kEarlier;
    expected.adShowCounter = answer->adShowCounter;
    expected.banner = answer->bannerAdSequence.value_or(expected.banner);
    expected.interstitial = answer->intertialAdSequence.value_or(expected.interstitial);
    expected.rewarded = answer->rewardAdSequence.value_or(expected.rewarded);
    return expected;
}

// What the next start reads back: an empty list becomes ["ADMOB"], an interval below 1 is 35.
Configuration reloaded(Configuration stored) {
    if (stored.adShowCounter < 1) {
        stored.adShowCounter = kDefaultAdShowCounter;
    }
    for (List* list : {&stored.banner, &stored.interstitial, &stored.rewarded}) {
        if (list->empty()) {
            *list = {"ADMOB"};
        }
    }
    return stored;
}

// The walks over the lists as the screens start them, each network declining; the banner walk
// is resumed by the host's failure callback until the list is used up.
void walkTheLists(GameRun& run) {
    AdNetwork& ads = gameRun().session.ads();
    ads.showRewardAd();
    FUZZ_EXPECT(ads.rewardAdSequenceIndex <= gameRun().session.adSequences.rewardAdSequence.size());
    ads.showFullAd();
    FUZZ_EXPECT(ads.fullAdSequenceIndex <=
                gameRun().session.adSequences.intertialAdSequence.size());
    ads.showBannerAds();
    for (std::size_t n = 0; n < gameRun().session.adSequences.bannerAdSequence.size(); ++n) {
        ads.showBannerAdWithSequence();
    }
    FUZZ_EXPECT(ads.bannerAdSequenceIndex == gameRun().session.adSequences.bannerAdSequence.size());
    run.engine.activity().clear();
}

bool withinLimits(const Configuration& configuration) {
    return configuration.banner.size() <= kMaxAdSequenceEntries &&
           configuration.interstitial.size() <= kMaxAdSequenceEntries &&
           configuration.rewarded.size() <= kMaxAdSequenceEntries;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GameRun& run = gameRun();
    auto& store = run.engine.store();
    const engine::HttpResponse response = responseFrom({reinterpret_cast<const char*>(data), size});

    clearMemory();
    storeConfiguration(store, kEarlier);
    gameRun().session.ads();
    FUZZ_EXPECT(inMemory() == kEarlier);
    FUZZ_EXPECT(run.http.outstanding() == 1);
    run.http.answer(response);

    const Configuration expected = expectedAfter(response);
    FUZZ_EXPECT(withinLimits(expected));
    FUZZ_EXPECT(inMemory() == expected);
    FUZZ_EXPECT(inStore(store) == expected);
    walkTheLists(run);

    clearMemory();
    loadAdSequences(gameRun().session.adSequences, gameRun().session.bridge());
    FUZZ_EXPECT(inMemory() == reloaded(expected));
    clearMemory();
    return 0;
}
