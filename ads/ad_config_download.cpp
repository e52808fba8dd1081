// The configuration download: one request per service, answered by the configuration server.
#include <cctype>

#include "ads/ad_config_answer.h"
#include "ads/ad_network.h"
#include "ads/ad_sequences.h"
#include "bridge/game_services.h"
#include "engine/system/http_client.h"
#include "engine/system/log.h"
#include "state/comman_bridge.h"
#include "state/store_keys.h"

namespace {

// Form encoding, so that no character of the identifier can add a field to the request.
std::string formEncoded(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // std::isalnum accepts only values an unsigned char can hold, or EOF, so a char that may
        // be negative is converted first; the shifted and masked value then stays within kHex.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '.' || c == '_' || c == '-' || c == '*') {
            out += c;
        } else {
            out += '%';
            // High half first: '&' (0x26) goes out as %26, a byte of 0xC3 as %C3.
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

// `format` must take an int and then a C string. Positions are logged from 0, while the stored
// keys count from 1; an empty list logs nothing.
void logSequence(const char* format, const std::vector<std::string>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        engine::logInfo(format, static_cast<int>(i), list[i].c_str());
    }
}

void logConfiguration(const AdSequences& lists, bool withRewarded) {
    logSequence("Banner Ad Sequence %d : %s", lists.bannerAdSequence);
    logSequence("Intertial Ad Sequence %d : %s", lists.intertialAdSequence);
    if (withRewarded) {
        logSequence("Reward Ad Sequence %d : %s", lists.rewardAdSequence);
    }
    engine::logInfo("AdCounter : %d", lists.AD_SHOW_COUNTER);
}

void logKept(const std::string& problem) {
    engine::logWarning("Failed: ad configuration not used (%s); the configuration stays",
                       problem.c_str());
}

} // namespace

void AdNetwork::getAdValues() {
    const GameSettings& settings = services_.settings();
    if (settings.adConfigUrl.empty()) {
        engine::logInfo("Ad configuration: no endpoint is set; the request is skipped");
        return;
    }
    engine::logInfo("Get Ad Values Call");
    services_.http().post(settings.adConfigUrl,
                          "platform=Android&package_name=" + formEncoded(settings.packageName),
                          [asker = std::weak_ptr<AdNetwork*>(self_)](
                              engine::HttpClient& client, const engine::HttpResponse& response) {
                              if (const auto service = asker.lock()) {
                                  (*service)->onHttpRequestCompleted(client, response);
                              }
                          });
}

void AdNetwork::onHttpRequestCompleted(engine::HttpClient& /*client*/,
                                       const engine::HttpResponse& response) {
    if (!response.error.empty()) {
        logKept("no answer: " + response.error);
        logConfiguration(lists_, false);
        return;
    }
    // Other success codes are refused as well: a 204 leaves the configuration as it is.
    if (response.status != 200) {
        logKept("HTTP status " + std::to_string(response.status));
        logConfiguration(lists_, false);
        return;
    }
    // parseAdConfigAnswer() takes a non-empty body, so an empty one is settled before it and
    // counts as a success that changes nothing.
    if (response.body.empty()) {
        engine::logWarning(
            "Succeeded: the ad configuration answer is empty; the configuration stays");
        logConfiguration(lists_, true);
        return;
    }
    std::string problem;
    const auto answer = parseAdConfigAnswer(response.body, problem);
    // One bad part refuses the whole answer; neither lists_ nor the store has been touched yet.
    if (!answer) {
        logKept(problem);
        return;
    }
    applyAdConfiguration(*answer);
    engine::logInfo("Succeeded");
    logConfiguration(lists_, true);
}

// A banner or rewarded walk under way keeps its index and goes on in the new list: at index 2 with
// a new list of one entry, takeEntry() finds nothing left and the walk ends.
void AdNetwork::applyAdConfiguration(const AdConfigAnswer& answer) {
    // init() sets lastFullAdTime from the interval it loaded: if that was 35 and 60 arrives before
    // any interstitial, one is allowed from 25 seconds after init().
    lists_.AD_SHOW_COUNTER = answer.adShowCounter;
    bridge_.SetIntUserDefault(store_keys::kAdShowCounter, lists_.AD_SHOW_COUNTER);
    // A list that is present but empty replaces the old one too; its counter is stored as 0, so
    // the next load turns it into ["ADMOB"].
    if (answer.intertialAdSequence) {
        lists_.intertialAdSequence = *answer.intertialAdSequence;
    }
    if (answer.bannerAdSequence) {
        lists_.bannerAdSequence = *answer.bannerAdSequence;
    }
    if (answer.rewardAdSequence) {
        lists_.rewardAdSequence = *answer.rewardAdSequence;
    }
    storeAdSequences(lists_, bridge_);
}
