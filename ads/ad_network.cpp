#include "ads/ad_network.h"
#include "ads/reward_video_outcome.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/ad_sequences.h"
#include "ads/scene_squeeze.h"
#include "bridge/host_calls.h"
#include "engine/system/log.h"
#include "state/comman_bridge.h"
#include "state/store_keys.h"

namespace {

enum class Network { AdMob, AppLovin, Unity, None };

// Names select a network only when they match exactly.
Network networkNamed(const std::string& name) {
    if (name == "ADMOB") {
        return Network::AdMob;
    }
    if (name == "APPLOVIN") {
        return Network::AppLovin;
    }
    if (name == "UNITY") {
        return Network::Unity;
    }
    return Network::None;
}

// The network of the entry at `index`, then `index` moves on; nullopt when the list is used up.
std::optional<Network> takeEntry(const std::vector<std::string>& list, std::size_t& index) {
    if (index >= list.size()) {
        return std::nullopt;
    }
    return networkNamed(list[index++]);
}

} // namespace

AdNetwork::AdNetwork(CommanBridge& bridge, GameServices& services, AdSequences& lists)
    : bridge_(bridge), services_(services), lists_(lists),
      self_(std::make_shared<AdNetwork*>(this)) {}

AdNetwork::~AdNetwork() = default;

std::unique_ptr<AdNetwork> AdNetwork::start(CommanBridge& bridge, GameServices& services,
                                            AdSequences& lists) {
    std::unique_ptr<AdNetwork> service(new AdNetwork(bridge, services, lists));
    service->init();
    return service;
}

void AdNetwork::init() {
    fullAdSequenceIndex = 0;
    bannerAdSequenceIndex = 0;
    loadAdSequences(lists_, bridge_);
    getAdValues();
    lastFullAdTime = nowSeconds() - lists_.AD_SHOW_COUNTER;
}

int64_t AdNetwork::nowSeconds() const {
    return bridge_.getCurrentTime() / 1000;
}

void AdNetwork::showFullAd() {
    fullAdCheckTime = nowSeconds();
    if (fullAdCheckTime - lastFullAdTime < lists_.AD_SHOW_COUNTER) {
        return;
    }
    fullAdSequenceIndex = 0;
    showFullAdWithSequence();
}

bool AdNetwork::isShowFullAd() {
    fullAdCheckTime = nowSeconds();
    return fullAdCheckTime - lastFullAdTime >= lists_.AD_SHOW_COUNTER;
}

void AdNetwork::whenCloseFullAd() {
    fullAdCheckTime = nowSeconds();
    lastFullAdTime = fullAdCheckTime;
}

void AdNetwork::showBannerAds() {
    bannerAdSequenceIndex = 0;
    showBannerAdWithSequence();
}

// The table hides the banners on every frame: the view is brought to full height once here, and
// the AdMob banner is told to hide without asking for the full height a second time.
void AdNetwork::hideBannerAd() {
    bannerWalkAsking_ = false;
    setViewScaleRatio(1.0f, 0);
    tellAdMobToHideItsBanner();
    callHostVoidMethod("startAppBannerUnLoad");
    hideAppLovinBannerAd();
}

void AdNetwork::showRewardAd() {
    rewardAdStatus = reward_ad_status::kRequested;
    rewardAdSequenceIndex = 0;
    showRewardAdWithSequence();
}

void AdNetwork::rewardAdSuccess() {
    rewardAdAwaited_ = false;
    rewardAdStatus = reward_ad_status::kRewarded;
}

void AdNetwork::rewardAdClose() {
    rewardAdAwaited_ = false;
    // The host reports the reward and then the closing of the video, often before any screen
    // looked: a reward not yet taken stays.
    if (rewardAdStatus != reward_ad_status::kRewarded) {
        rewardAdStatus = reward_ad_status::kFailed;
    }
}

void AdNetwork::showAppOpenAd() {
    callHostVoidMethod("showAppOpenAd");
}

void AdNetwork::setPackageName() {
    callHostVoidMethod("checkAPP");
}

void AdNetwork::setViewScaleRatio(float ratio, int /*unused*/) {
    if (bridge_.GetFloatUserDefault(store_keys::kAdScaleRatio) == ratio) {
        return;
    }
    bridge_.SetFloatUserDefault(store_keys::kAdScaleRatio, ratio);
    squeezeRunningScene(bridge_.GetFloatUserDefault(store_keys::kAdScaleRatio));
}

// An entry that names no network counts as a refusal, like a network that cannot serve: the
// screen waiting for the outcome gets one when the list is used up.
void AdNetwork::showRewardAdWithSequence() {
    rewardAdAwaited_ = false;
    for (;;) {
        const auto entry = takeEntry(lists_.rewardAdSequence, rewardAdSequenceIndex);
        if (!entry) {
            rewardAdStatus = reward_ad_status::kFailed;
            return;
        }
        bool showing = false;
        switch (*entry) {
        case Network::AdMob:
            showing = showAdMobRewardAd();
            break;
        case Network::AppLovin:
            showing = showAppLovinRewardAd();
            break;
        case Network::Unity:
            showing = showUnityRewardAd();
            break;
        case Network::None:
            break;
        }
        if (showing) {
            rewardAdAwaited_ = true; // the host reports the outcome
            return;
        }
    }
}

void AdNetwork::rewardAdFailed() {
    // A screen that marked the status taken gave up waiting: no video is asked for on its behalf.
    if (!rewardAdAwaited_ || rewardAdStatus != reward_ad_status::kRequested) {
        engine::logInfo("rewardAdFailedCallback with no rewarded video awaited; ignored");
        return;
    }
    showRewardAdWithSequence();
}

void AdNetwork::showFullAdWithSequence() {
    for (;;) {
        const auto entry = takeEntry(lists_.intertialAdSequence, fullAdSequenceIndex);
        if (!entry) {
            return;
        }
        switch (*entry) {
        case Network::AdMob:
            if (showAdMobFullAd()) {
                return;
            }
            break;
        case Network::AppLovin:
            if (showAppLovinFullAd()) {
                return;
            }
            break;
        case Network::Unity:
            break; // no interstitials from this network: the next entry
        case Network::None:
            return;
        }
    }
}

void AdNetwork::showBannerAdWithSequence() {
    bannerWalkAsking_ = false;
    const auto entry = takeEntry(lists_.bannerAdSequence, bannerAdSequenceIndex);
    if (!entry) {
        return;
    }
    switch (*entry) {
    case Network::AdMob:
        showAdMobBannerAd();
        bannerWalkAsking_ = true;
        break;
    case Network::AppLovin:
        showAppLovinBannerAd();
        bannerWalkAsking_ = true;
        break;
    case Network::Unity:
    case Network::None:
        break;
    }
}

void AdNetwork::bannerAdFailedToLoad() {
    if (!bannerWalkAsking_) {
        engine::logInfo("failedToLoadBanner with no banner asked for; ignored");
        return;
    }
    showBannerAdWithSequence();
}

bool AdNetwork::showAdMobRewardAd() {
    return callHostBoolMethod("showAdmobRewardAd");
}

bool AdNetwork::showAppLovinRewardAd() {
    return callHostBoolMethod("showApplovinRewardAd");
}

bool AdNetwork::showUnityRewardAd() {
    return false;
}

bool AdNetwork::showAdMobFullAd() {
    if (!callHostBoolMethod("showAdmobInterstitial")) {
        return false;
    }
    lastFullAdTime = fullAdCheckTime;
    return true;
}

bool AdNetwork::showAppLovinFullAd() {
    if (!callHostBoolMethod("showApplovinFullAd")) {
        return false;
    }
    lastFullAdTime = fullAdCheckTime;
    return true;
}

void AdNetwork::showAdMobBannerAd() {
    callHostVoidMethod("ShowAdmobBannerAdShow");
}

void AdNetwork::showAppLovinBannerAd() {
    callHostVoidMethod("appLovinBannerLoad");
}

void AdNetwork::hideAdMobBannerAd() {
    setViewScaleRatio(1.0f, 0);
    tellAdMobToHideItsBanner();
}

void AdNetwork::tellAdMobToHideItsBanner() {
    callHostVoidMethod("HideAdmobBannerAdShow");
}

void AdNetwork::hideAppLovinBannerAd() {
    callHostVoidMethod("appLovinBannerUnLoad");
}
