#pragma once
// The one object through which every screen asks for ads. It walks the ordered network lists of
// ad_sequences.h, asks the host to show each network's ad, carries the outcome of the last
// rewarded-video request and squeezes the running scene to make room for a banner.
// The game's session owns it and starts it on first use; the configuration answer reaches only
// the service that asked, never one started after it.
#include <cstddef>
#include <cstdint>
#include <memory>

struct AdConfigAnswer;
struct AdSequences;
class CommanBridge;
class GameServices;

namespace engine {
class HttpClient;
struct HttpResponse;
} // namespace engine

class AdNetwork {
public:
    // A new service over `bridge`'s store and clock and `services`' host and HTTP client, walking
    // `lists` (which outlive it): loads the lists and the interval from the store into `lists`
    // and sends the configuration request.
    static std::unique_ptr<AdNetwork> start(CommanBridge& bridge, GameServices& services,
                                            AdSequences& lists);
    ~AdNetwork();

    // Outcome of the last rewarded-video request, one of the reward_ad_status values
    // (ads/reward_video_outcome.h): requested, rewarded, failed or closed without reward, or
    // taken by a screen.
    int rewardAdStatus = 0;
    int64_t lastFullAdTime = 0;  // s since the epoch: last interstitial shown or closed
    int64_t fullAdCheckTime = 0; // s since the epoch: last interstitial check or request
    std::size_t fullAdSequenceIndex = 0;
    std::size_t bannerAdSequenceIndex = 0;
    std::size_t rewardAdSequenceIndex = 0;

    void showFullAd();
    bool isShowFullAd();
    void whenCloseFullAd();
    void showBannerAds();
    void hideBannerAd();
    void showRewardAd();
    void rewardAdSuccess();
    void rewardAdClose();
    void showAppOpenAd();
    void setPackageName();
    void setViewScaleRatio(float ratio, int unused);

    // The walks over the lists; the host's failure callbacks resume them.
    void showRewardAdWithSequence();
    void showFullAdWithSequence();
    void showBannerAdWithSequence();

    // The host's failure callbacks: the walk asks the next network, but only while its request
    // is in progress (a rewarded video is awaited with no outcome yet; a banner walk has asked a
    // network and was not hidden). A stray failure is logged and ignored.
    void rewardAdFailed();
    void bannerAdFailedToLoad();

    // The configuration download.
    void getAdValues();
    void onHttpRequestCompleted(engine::HttpClient& client, const engine::HttpResponse& response);

    // Per network.
    bool showAdMobRewardAd();
    bool showAppLovinRewardAd();
    bool showUnityRewardAd();
    bool showAdMobFullAd();
    bool showAppLovinFullAd();
    void showAdMobBannerAd();
    void showAppLovinBannerAd();
    void hideAdMobBannerAd();
    void hideAppLovinBannerAd();

    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

private:
    AdNetwork(CommanBridge& bridge, GameServices& services, AdSequences& lists);
    void init();
    int64_t nowSeconds() const;
    void applyAdConfiguration(const AdConfigAnswer& answer);
    void tellAdMobToHideItsBanner();

    CommanBridge& bridge_; // the store the lists and the banner's ratio are kept in, and the clock
    GameServices& services_; // the HTTP client and the settings of the configuration request
    AdSequences& lists_;     // the networks to ask, in order, and the interstitial interval
    // Held by this service alone; an answer's callback keeps a weak reference, so that an answer
    // that comes after the service has ended is dropped.
    std::shared_ptr<AdNetwork*> self_;
    bool rewardAdAwaited_ = false;  // a network is showing a rewarded video for the last request
    bool bannerWalkAsking_ = false; // the banner walk has asked a network and may go on
};
