// The ad service: loading the lists, the interval, the walks and their host calls, the reward
// outcome and the view squeeze. The host is the scripted one.
#include "ads/ad_network.h"
#include "app/game_app.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/ad_sequences.h"
#include "app/native_callbacks.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "tests/support/case_names.h"
#include "tests/support/game_test_bed.h"

namespace {

using testbed::GameTestBed;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Entries are numbered from 1, so names[0] goes under "_1". Keys of a longer list stored before
// are not removed; the counter decides how many count.
void storeList(engine::SettingsStore& store, const std::string& prefix,
               const std::vector<std::string>& names) {
    store.setInt(prefix + "_counter", static_cast<int>(names.size()));
    for (std::size_t n = 1; n <= names.size(); ++n) {
        store.setString(prefix + "_" + std::to_string(n), names[n - 1]);
    }
}

// Lists load when the service is created, so a test calls startService, or writes its own values
// to the store, before its first ads() call.
class AdNetworkTest : public ::testing::Test {
protected:
    // Starts the service over the lists given (stored first, as an earlier run would have).
    AdNetwork& startService(const std::vector<std::string>& banner,
                            const std::vector<std::string>& interstitial,
                            const std::vector<std::string>& rewarded) {
        storeList(bed.store(), "bannerAdSequence", banner);
        storeList(bed.store(), "intertialAdSequence", interstitial);
        storeList(bed.store(), "rewardAdSequence", rewarded);
        return GameApp::current().session().ads();
    }
    // Returns the calls made since the log was last cleared and clears it again, so that
    // successive expectations each see only their own step. The copy must be taken before the
    // clear.
    std::vector<std::string> takeHostCalls() {
        auto calls = bed.hostCalls();
        bed.activity().clear();
        return calls;
    }

    GameTestBed bed;
};

TEST_F(AdNetworkTest, FirstStartWithoutStoredListsUsesAdMobEverywhere) {
    // With nothing stored, the service fills in the defaults and writes them back, so the next
    // start finds ordinary lists.
    GameApp::current().session().ads();
    EXPECT_THAT(GameApp::current().session().adSequences.bannerAdSequence, ElementsAre("ADMOB"));
    EXPECT_THAT(GameApp::current().session().adSequences.intertialAdSequence, ElementsAre("ADMOB"));
    EXPECT_THAT(GameApp::current().session().adSequences.rewardAdSequence, ElementsAre("ADMOB"));
    EXPECT_EQ(GameApp::current().session().adSequences.AD_SHOW_COUNTER, 35);
    auto& store = bed.store();
    EXPECT_EQ(store.getInt("AD_SHOW_COUNTER"), 35);
    for (const char* prefix : {"bannerAdSequence", "intertialAdSequence", "rewardAdSequence"}) {
        EXPECT_EQ(store.getInt(std::string(prefix) + "_counter"), 1) << prefix;
        EXPECT_EQ(store.getString(std::string(prefix) + "_1"), "ADMOB") << prefix;
    }
}

TEST_F(AdNetworkTest, LoadsTheStoredListsInOrder) {
    startService({"APPLOVIN", "ADMOB"}, {"UNITY"}, {"ADMOB", "APPLOVIN", "UNITY"});
    EXPECT_THAT(GameApp::current().session().adSequences.bannerAdSequence,
                ElementsAre("APPLOVIN", "ADMOB"));
    EXPECT_THAT(GameApp::current().session().adSequences.intertialAdSequence, ElementsAre("UNITY"));
    EXPECT_THAT(GameApp::current().session().adSequences.rewardAdSequence,
                ElementsAre("ADMOB", "APPLOVIN", "UNITY"));
}

// A stored counter far beyond any real list must neither loop nor allocate for every step.
TEST_F(AdNetworkTest, HugeStoredCounterLoadsAtMost64Entries) {
    // Only the first entry exists, so entries 2 to 64 are read as empty text and still take up
    // places in the list.
    bed.store().setInt("bannerAdSequence_counter", 2'000'000'000);
    bed.store().setString("bannerAdSequence_1", "APPLOVIN");
    GameApp::current().session().ads();
    ASSERT_EQ(GameApp::current().session().adSequences.bannerAdSequence.size(),
              kMaxAdSequenceEntries);
    EXPECT_EQ(GameApp::current().session().adSequences.bannerAdSequence.front(), "APPLOVIN");
    EXPECT_EQ(GameApp::current().session().adSequences.bannerAdSequence.back(),
              ""); // absent entries read as empty text
    // Loading cuts the list in memory only; the stored counter keeps its value.
    EXPECT_EQ(bed.store().getInt("bannerAdSequence_counter"), 2'000'000'000);
}

TEST_F(AdNetworkTest, NegativeStoredCounterSeedsTheDefaultList) {
    // A negative counter is treated like a missing list: ADMOB is seeded and the counter becomes
    // 1.
    bed.store().setInt("rewardAdSequence_counter", -7);
    GameApp::current().session().ads();
    EXPECT_THAT(GameApp::current().session().adSequences.rewardAdSequence, ElementsAre("ADMOB"));
    EXPECT_EQ(bed.store().getInt("rewardAdSequence_counter"), 1);
}

class StoredIntervalTest : public AdNetworkTest, public ::testing::WithParamInterface<int> {};

TEST_P(StoredIntervalTest, IntervalBelowOneIsReplacedBy35) {
    bed.store().setInt("AD_SHOW_COUNTER", GetParam());
    GameApp::current().session().ads();
    // The boundary lies between 0 and 1: 1 is kept, while 0 and -1 become 35. The replacement is
    // also written to the store.
    const int expected = GetParam() >= 1 ? GetParam() : 35;
    EXPECT_EQ(GameApp::current().session().adSequences.AD_SHOW_COUNTER, expected);
    EXPECT_EQ(bed.store().getInt("AD_SHOW_COUNTER"), expected);
}

INSTANTIATE_TEST_SUITE_P(Intervals, StoredIntervalTest, ::testing::Values(-1, 0, 1, 20, 35),
                         test_names::describedBy([](int interval) {
                             return "interval " + std::to_string(interval);
                         }));

TEST_F(AdNetworkTest, WithoutAnEndpointNoRequestIsSent) {
    GameApp::current().session().ads();
    // The bed sets no address for the configuration unless a test does.
    EXPECT_EQ(bed.http().postCount(), 0);
}

TEST_F(AdNetworkTest, CreationSendsOneConfigurationRequest) {
    bed.settings().adConfigUrl = "http://127.0.0.1:9/advertisement/ads/list";
    bed.settings().packageName = "com.example.roulette";
    GameApp::current().session().ads();
    // The second call must return the existing service; creating another would send a second
    // request.
    GameApp::current().session().ads();
    ASSERT_EQ(bed.http().postCount(), 1);
    EXPECT_EQ(bed.http().pending()[0].url, "http://127.0.0.1:9/advertisement/ads/list");
    EXPECT_EQ(bed.http().pending()[0].body, "platform=Android&package_name=com.example.roulette");
}

TEST_F(AdNetworkTest, PackageIdentifierCannotAddFieldsToTheRequest) {
    bed.settings().adConfigUrl = "http://127.0.0.1:9/advertisement/ads/list";
    // Unescaped, this name would add a second platform field to the form. Escaping turns & into
    // %26 and = into %3D, so it stays one value.
    bed.settings().packageName = "com.x&platform=iOS";
    GameApp::current().session().ads();
    ASSERT_EQ(bed.http().postCount(), 1);
    EXPECT_EQ(bed.http().pending()[0].body, "platform=Android&package_name=com.x%26platform%3DiOS");
}

// --- Interstitials ---

TEST_F(AdNetworkTest, FirstInterstitialRequestAsksAtOnce) {
    auto& ads = startService({"ADMOB"}, {"ADMOB"}, {"ADMOB"});
    EXPECT_TRUE(ads.isShowFullAd());
    ads.showFullAd();
    // A logged call shows the method's name, its JNI signature and, for a boolean method, the
    // result: ()Z takes nothing and returns a boolean, ()V returns nothing.
    EXPECT_THAT(takeHostCalls(), ElementsAre("showAdmobInterstitial ()Z=true"));
}

// The interval here is the default 35 s. After 10,000 ms a request is refused; another 25,000 ms
// make exactly 35 s, and that is already enough.
TEST_F(AdNetworkTest, InterstitialsKeepTheIntervalAfterClosing) {
    auto& ads = startService({"ADMOB"}, {"ADMOB"}, {"ADMOB"});
    ads.showFullAd();
    ads.whenCloseFullAd();
    takeHostCalls();
    bed.clock().advance(10'000);
    EXPECT_FALSE(ads.isShowFullAd());
    ads.showFullAd();
    EXPECT_THAT(takeHostCalls(), IsEmpty());
    bed.clock().advance(25'000);
    EXPECT_TRUE(ads.isShowFullAd());
    ads.showFullAd();
    EXPECT_THAT(takeHostCalls(), ElementsAre("showAdmobInterstitial ()Z=true"));
}

TEST_F(AdNetworkTest, ShownInterstitialStampsTheIntervalClock) {
    auto& ads = startService({"ADMOB"}, {"ADMOB"}, {"ADMOB"});
    ads.showFullAd();
    // The stamp is in whole seconds while the clock counts milliseconds, hence the division.
    EXPECT_EQ(ads.lastFullAdTime, bed.clock().nowMs() / 1000);
    EXPECT_FALSE(ads.isShowFullAd());
}

TEST_F(AdNetworkTest, UnityIsSkippedForInterstitials) {
    // UNITY has no interstitial call, yet it does not stop this walk: the next entry is asked
    // within the same request.
    auto& ads = startService({"ADMOB"}, {"UNITY", "APPLOVIN"}, {"ADMOB"});
    ads.showFullAd();
    EXPECT_THAT(takeHostCalls(), ElementsAre("showApplovinFullAd ()Z=true"));
}

TEST_F(AdNetworkTest, RefusedInterstitialMovesOnAndAUsedUpListStampsNothing) {
    auto& ads = startService({"ADMOB"}, {"ADMOB", "APPLOVIN"}, {"ADMOB"});
    // The two networks fail in different ways: one host method answers false and the other does
    // not exist. Both are logged as false and both count as a refusal.
    bed.host().setReturn("showAdmobInterstitial", false);
    bed.host().setMissing("showApplovinFullAd");
    const int64_t before = ads.lastFullAdTime;
    ads.showFullAd();
    EXPECT_THAT(takeHostCalls(),
                ElementsAre("showAdmobInterstitial ()Z=false", "showApplovinFullAd ()Z=false"));
    // The interval starts only with an interstitial that was shown. Without a stamp the next
    // request may ask again at once.
    EXPECT_EQ(ads.lastFullAdTime, before);
    EXPECT_TRUE(ads.isShowFullAd());
}

TEST_F(AdNetworkTest, UnknownInterstitialNetworkEndsTheWalk) {
    // Unlike UNITY, a name that is not known ends the interstitial walk, so ADMOB behind it is not
    // asked. The rewarded walk treats such an entry differently and goes on.
    auto& ads = startService({"ADMOB"}, {"ad_name Not Set", "ADMOB"}, {"ADMOB"});
    ads.showFullAd();
    EXPECT_THAT(takeHostCalls(), IsEmpty());
}

// --- Rewarded videos ---

TEST_F(AdNetworkTest, RewardedRequestWaitsForTheHost) {
    auto& ads = startService({"ADMOB"}, {"ADMOB"}, {"ADMOB", "APPLOVIN"});
    // The tests use four values of rewardAdStatus: 0 while a video is awaited, 1 for a reward
    // earned, 2 for a failure, and -1 once a screen has taken the outcome or given up. A new
    // request sets it back to 0.
    ads.rewardAdStatus = -1;
    ads.showRewardAd();
    EXPECT_EQ(ads.rewardAdStatus, 0);
    EXPECT_THAT(takeHostCalls(), ElementsAre("showAdmobRewardAd ()Z=true"));
    // Callbacks from the host are dispatched by name, and the service's status changes within the
    // call, without a frame in between.
    dispatchNativeCallback("rewardAdSuccessCallback");
    EXPECT_EQ(ads.rewardAdStatus, 1);
}

TEST_F(AdNetworkTest, RefusedRewardedNetworkMovesOnAtOnceAndAFailureEndsAt2) {
    auto& ads = startService({"ADMOB"}, {"ADMOB"}, {"ADMOB", "APPLOVIN"});
    // A refusal is known at once from the returned false, so APPLOVIN is asked inside the same
    // showRewardAd call. A failure after acceptance comes later through the callback, and since
    // the list is then used up it gives status 2.
    bed.host().setReturn("showAdmobRewardAd", false);
    ads.showRewardAd();
    EXPECT_THAT(takeHostCalls(),
                ElementsAre("showAdmobRewardAd ()Z=false", "showApplovinRewardAd ()Z=true"));
    EXPECT_EQ(ads.rewardAdStatus, 0);
    dispatchNativeCallback("rewardAdFailedCallback");
    EXPECT_EQ(ads.rewardAdStatus, 2);
    EXPECT_THAT(takeHostCalls(), IsEmpty());
}

TEST_F(AdNetworkTest, FailureCallbackAsksTheNextNetwork) {
    auto& ads = startService({"ADMOB"}, {"ADMOB"}, {"ADMOB", "APPLOVIN"});
    ads.showRewardAd();
    takeHostCalls();
    dispatchNativeCallback("rewardAdFailedCallback");
    EXPECT_THAT(takeHostCalls(), ElementsAre("showApplovinRewardAd ()Z=true"));
    // While another network is being tried the status stays 0, so a waiting screen does not see
    // the first failure.
    EXPECT_EQ(ads.rewardAdStatus, 0);
}

TEST_F(AdNetworkTest, EveryRewardedNetworkRefusingEndsAt2) {
    auto& ads = startService({"ADMOB"}, {"ADMOB"}, {"UNITY", "ADMOB", "APPLOVIN"});
    // UNITY makes no call, ADMOB's method is missing and APPLOVIN refuses, so the walk runs
    // through the whole list in one call and must leave 2, not a 0 that nothing would ever change.
    bed.host().setMissing("showAdmobRewardAd");
    bed.host().setReturn("showApplovinRewardAd", false);
    ads.showRewardAd();
    EXPECT_EQ(ads.rewardAdStatus, 2);
    EXPECT_THAT(takeHostCalls(),
                ElementsAre("showAdmobRewardAd ()Z=false", "showApplovinRewardAd ()Z=false"));
}

// An entry that names no network is a refusal: the walk goes on, and a list used up gives the
// waiting screen its outcome.
struct UnknownRewardedEntryCase {
    const char* name;
    // The rewarded list the service starts with.
    std::vector<std::string> rewarded;
    // The calls expected from one showRewardAd, in order; empty when no entry names a network.
    std::vector<std::string> hostCalls;
    // The status expected afterwards: 0 when a network accepted, 2 when the list was used up.
    int status;
};

class UnknownRewardedEntryTest : public AdNetworkTest,
                                 public ::testing::WithParamInterface<UnknownRewardedEntryCase> {};

TEST_P(UnknownRewardedEntryTest, CountsAsARefusal) {
    const auto& c = GetParam();
    auto& ads = startService({"ADMOB"}, {"ADMOB"}, c.rewarded);
    ads.showRewardAd();
    EXPECT_EQ(takeHostCalls(), c.hostCalls);
    EXPECT_EQ(ads.rewardAdStatus, c.status);
}

// "admob" is unknown because names are compared with their case. UNITY makes no call here either,
// so a list of these alone is used up at once.
INSTANTIATE_TEST_SUITE_P(
    Lists, UnknownRewardedEntryTest,
    ::testing::Values(
        UnknownRewardedEntryCase{
            "emptyNameThenAdMob", {"", "ADMOB"}, {"showAdmobRewardAd ()Z=true"}, 0},
        UnknownRewardedEntryCase{"onlyNotSet", {"ad_name Not Set"}, {}, 2},
        UnknownRewardedEntryCase{"unknownNetworksOnly", {"FACEBOOK", "admob", "UNITY"}, {}, 2},
        UnknownRewardedEntryCase{
            "unknownThenAppLovin", {"FACEBOOK", "APPLOVIN"}, {"showApplovinRewardAd ()Z=true"}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdNetworkTest, FailureAfterAnUnknownEntryGoesOnToTheNextNetwork) {
    // The first failure has to step over the unknown entry and ask APPLOVIN in the same callback.
    // The second finds nothing left and ends at 2.
    auto& ads = startService({"ADMOB"}, {"ADMOB"}, {"ADMOB", "ad_name Not Set", "APPLOVIN"});
    ads.showRewardAd();
    takeHostCalls();
    dispatchNativeCallback("rewardAdFailedCallback");
    EXPECT_THAT(takeHostCalls(), ElementsAre("showApplovinRewardAd ()Z=true"));
    dispatchNativeCallback("rewardAdFailedCallback");
    EXPECT_EQ(ads.rewardAdStatus, 2);
}

// A failure report counts only for the video the game is waiting for.
struct StrayRewardFailureCase {
    const char* name;
    void (*before)(AdNetwork& ads); // what happened before the failure report
    int status;                     // rewardAdStatus afterwards, unchanged by the report
};

class StrayRewardFailureTest : public AdNetworkTest,
                               public ::testing::WithParamInterface<StrayRewardFailureCase> {};

TEST_P(StrayRewardFailureTest, IsIgnored) {
    const auto& c = GetParam();
    // A second network stands ready in the list, so a report that was wrongly counted would show
    // as a call to APPLOVIN.
    auto& ads = startService({"ADMOB"}, {"ADMOB"}, {"ADMOB", "APPLOVIN"});
    c.before(ads);
    // Drops the calls made by the preparation, so that what follows comes from the stray report
    // alone.
    takeHostCalls();
    dispatchNativeCallback("rewardAdFailedCallback");
    EXPECT_THAT(takeHostCalls(), IsEmpty());
    EXPECT_EQ(ads.rewardAdStatus, c.status);
}

// Before any request the status is 0, the same value as while waiting, so the status alone cannot
// tell whether a video is awaited. After a reward or a close it is 1 or 2, and the report must not
// overwrite that.
INSTANTIATE_TEST_SUITE_P(
    Moments, StrayRewardFailureTest,
    ::testing::Values(StrayRewardFailureCase{"noRequestYet", [](AdNetwork&) {}, 0},
                      StrayRewardFailureCase{"afterTheReward",
                                             [](AdNetwork& ads) {
                                                 ads.showRewardAd();
                                                 dispatchNativeCallback("rewardAdSuccessCallback");
                                             },
                                             1},
                      StrayRewardFailureCase{"afterTheClose",
                                             [](AdNetwork& ads) {
                                                 ads.showRewardAd();
                                                 dispatchNativeCallback("rewardAdClose");
                                             },
                                             2},
                      StrayRewardFailureCase{"afterTheScreenGaveUp",
                                             [](AdNetwork& ads) {
                                                 ads.showRewardAd();
                                                 // Stands for a screen that stopped waiting: the
                                                 // request was accepted, but a late failure must
                                                 // neither ask APPLOVIN nor change the -1.
                                                 ads.rewardAdStatus = -1;
                                             },
                                             -1},
                      StrayRewardFailureCase{"afterTheListWasUsedUp",
                                             [](AdNetwork& ads) {
                                                 ads.showRewardAd();
                                                 dispatchNativeCallback("rewardAdFailedCallback");
                                                 // The first report moves on to APPLOVIN and the
                                                 // second uses up the list, so the report made by the
                                                 // test itself is the third.
                                                 dispatchNativeCallback("rewardAdFailedCallback");
                                             },
                                             2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdNetworkTest, NetworkNamesMatchExactly) {
    // Lower case, a trailing space and mixed case all fail to match: names are neither trimmed nor
    // folded before the comparison.
    auto& ads = startService({"admob"}, {"ADMOB "}, {"AdMob"});
    ads.showRewardAd();
    ads.showFullAd();
    ads.showBannerAds();
    EXPECT_THAT(takeHostCalls(), IsEmpty());
}

TEST_F(AdNetworkTest, NewRequestStartsFromTheFirstNetwork) {
    auto& ads = startService({"ADMOB"}, {"ADMOB"}, {"ADMOB", "APPLOVIN"});
    ads.showRewardAd();
    // The walk now stands at APPLOVIN. A new request must go back to ADMOB instead of continuing
    // from there.
    dispatchNativeCallback("rewardAdFailedCallback");
    takeHostCalls();
    ads.showRewardAd();
    EXPECT_THAT(takeHostCalls(), ElementsAre("showAdmobRewardAd ()Z=true"));
}

// The host reports the reward and then the closing of the video, often within one frame:
// the reward must still be there when the screen looks.
TEST_F(AdNetworkTest, CloseAfterSuccessKeepsTheReward) {
    auto& ads = startService({"ADMOB"}, {"ADMOB"}, {"ADMOB"});
    ads.showRewardAd();
    dispatchNativeCallback("rewardAdSuccessCallback");
    // A close turns 0 into 2 but must leave 1 alone; otherwise a player who watched the whole
    // video would lose the reward.
    dispatchNativeCallback("rewardAdClose");
    EXPECT_EQ(ads.rewardAdStatus, 1);
}

TEST_F(AdNetworkTest, CloseWithoutRewardIsAFailure) {
    auto& ads = startService({"ADMOB"}, {"ADMOB"}, {"ADMOB"});
    ads.showRewardAd();
    dispatchNativeCallback("rewardAdClose");
    EXPECT_EQ(ads.rewardAdStatus, 2);
    ads.rewardAdStatus = -1; // taken by a screen
    // No video is awaited now, yet the close still sets 2. So a close replaces a -1 as well,
    // whereas a failure report leaves it as it is.
    dispatchNativeCallback("rewardAdClose");
    EXPECT_EQ(ads.rewardAdStatus, 2);
}

// --- Banners ---

TEST_F(AdNetworkTest, BannerWalkMovesOnOnlyWhenTheHostReportsAFailure) {
    // The banner methods return nothing, so the walk cannot see a refusal at the call as the other
    // two walks do. It waits for failedToLoadBanner and then asks one more network.
    auto& ads = startService({"ADMOB", "APPLOVIN"}, {"ADMOB"}, {"ADMOB"});
    ads.showBannerAds();
    EXPECT_THAT(takeHostCalls(), ElementsAre("ShowAdmobBannerAdShow ()V"));
    dispatchNativeCallback("failedToLoadBanner");
    EXPECT_THAT(takeHostCalls(), ElementsAre("appLovinBannerLoad ()V"));
    // The second failure comes from the last network; the walk ends and does not start over at
    // ADMOB.
    dispatchNativeCallback("failedToLoadBanner");
    EXPECT_THAT(takeHostCalls(), IsEmpty());
}

// A failure report moves the banner walk on only while the walk has asked a network.
struct StrayBannerFailureCase {
    const char* name;
    std::vector<std::string> banner;
    // Brings the service to the moment at which the stray reports arrive.
    void (*before)(AdNetwork& ads);
};

class StrayBannerFailureTest : public AdNetworkTest,
                               public ::testing::WithParamInterface<StrayBannerFailureCase> {};

TEST_P(StrayBannerFailureTest, IsIgnored) {
    const auto& c = GetParam();
    auto& ads = startService(c.banner, {"ADMOB"}, {"ADMOB"});
    c.before(ads);
    takeHostCalls();
    dispatchNativeCallback("failedToLoadBanner");
    // Reporting twice also covers a first report that asks nobody but leaves the walk in a state
    // where the next one would.
    dispatchNativeCallback("failedToLoadBanner");
    EXPECT_THAT(takeHostCalls(), IsEmpty());
}

// In the first three cases a network is still left in the list, so a report that was counted would
// make a visible call. The last case has none left and checks that the walk does not begin again.
INSTANTIATE_TEST_SUITE_P(
    Moments, StrayBannerFailureTest,
    ::testing::Values(
        StrayBannerFailureCase{"noBannerAskedYet", {"ADMOB", "APPLOVIN"}, [](AdNetwork&) {}},
        StrayBannerFailureCase{"afterTheBannersWereHidden",
                               {"ADMOB", "APPLOVIN"},
                               [](AdNetwork& ads) {
                                   ads.showBannerAds();
                                   ads.hideBannerAd();
                               }},
        StrayBannerFailureCase{"afterTheWalkStoppedAtUnity",
                               {"UNITY", "ADMOB"},
                               [](AdNetwork& ads) { ads.showBannerAds(); }},
        StrayBannerFailureCase{"afterTheListWasUsedUp",
                               {"ADMOB"},
                               [](AdNetwork& ads) {
                                   ads.showBannerAds();
                                   dispatchNativeCallback("failedToLoadBanner");
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdNetworkTest, ABannerWalkStartedAgainAfterHidingMovesOnAgain) {
    auto& ads = startService({"ADMOB", "APPLOVIN"}, {"ADMOB"}, {"ADMOB"});
    ads.showBannerAds();
    // Hiding ends the walk and so makes failure reports ineffective. Showing again must restart it
    // at ADMOB, from where a failure leads to APPLOVIN.
    ads.hideBannerAd();
    ads.showBannerAds();
    takeHostCalls();
    dispatchNativeCallback("failedToLoadBanner");
    EXPECT_THAT(takeHostCalls(), ElementsAre("appLovinBannerLoad ()V"));
}

TEST_F(AdNetworkTest, UnityEndsTheBannerWalk) {
    // UNITY at the front stops the banner walk, and ADMOB behind it is not asked. The interstitial
    // and rewarded walks go past the same entry.
    auto& ads = startService({"UNITY", "ADMOB"}, {"ADMOB"}, {"ADMOB"});
    ads.showBannerAds();
    EXPECT_THAT(takeHostCalls(), IsEmpty());
}

TEST_F(AdNetworkTest, HidingBannersTellsEveryNetwork) {
    auto& ads = startService({"ADMOB"}, {"ADMOB"}, {"ADMOB"});
    // No banner was asked for and the list names only ADMOB, yet all three hide methods are
    // called: hiding does not depend on which network was shown.
    ads.hideBannerAd();
    EXPECT_THAT(takeHostCalls(),
                ElementsAre("HideAdmobBannerAdShow ()V", "startAppBannerUnLoad ()V",
                            "appLovinBannerUnLoad ()V"));
}

TEST_F(AdNetworkTest, MissingVoidMethodsAreSkipped) {
    auto& ads = startService({"ADMOB"}, {"ADMOB"}, {"ADMOB"});
    // A missing method is still logged, in the same form as one that exists, and it must not keep
    // the calls after it from running.
    bed.host().setMissing("ShowAdmobBannerAdShow");
    ads.showBannerAds();
    ads.showAppOpenAd();
    ads.setPackageName();
    EXPECT_THAT(takeHostCalls(),
                ElementsAre("ShowAdmobBannerAdShow ()V", "showAppOpenAd ()V", "checkAPP ()V"));
}

// --- View squeeze ---

class ViewSqueezeTest : public AdNetworkTest {
protected:
    // Launching gives the director a running scene, which the squeeze needs to act on.
    void SetUp() override { bed.app().launch(); }
    // Looked up on each use, because some tests replace or push scenes and a kept reference would
    // then mean the wrong one.
    engine::Scene& scene() { return *bed.engine().director().runningScene(); }
    // Converting the corner to world space takes in both scale and position, so these helpers
    // measure where the edges really lie on the screen.
    float sceneTop() { return scene().convertToWorldSpace({0, scene().contentSize().height}).y; }
    float sceneBottom() { return scene().convertToWorldSpace({0, 0}).y; }
};

TEST_F(ViewSqueezeTest, BannerHeightSqueezesTheSceneBelowItsTopEdge) {
    const float top = sceneTop();
    ASSERT_TRUE(dispatchNativeCallback("resetviewscale", "120"));
    // The design is 1136 high, so a banner of 120 leaves 1016 of it, a ratio of about 0.894. With
    // the top edge fixed, the bottom edge rises to 120.
    const float ratio = 1.0f - 120.0f / 1136.0f;
    // The new ratio is stored at once, while the scene takes some frames to reach it; 60 frames
    // are enough for the scale to end.
    EXPECT_FLOAT_EQ(bed.store().getFloat("AdScaleRatio"), ratio);
    EXPECT_EQ(scene().runningActionCount(), 1);
    bed.frames(60);
    EXPECT_EQ(scene().runningActionCount(), 0);
    EXPECT_FLOAT_EQ(scene().scaleY(), ratio);
    EXPECT_FLOAT_EQ(scene().scaleX(), 1.0f);
    EXPECT_NEAR(sceneTop(), top, 0.01);
    EXPECT_NEAR(sceneBottom(), 120.0f, 0.01);
}

TEST_F(ViewSqueezeTest, SameRatioTwiceRunsTheScaleOnce) {
    auto& ads = GameApp::current().session().ads();
    ads.setViewScaleRatio(0.9f, 0);
    // The second call finds the ratio already set and adds no action. Otherwise two scale actions
    // would run on the scene together.
    ads.setViewScaleRatio(0.9f, 0);
    EXPECT_EQ(scene().runningActionCount(), 1);
}

TEST_F(ViewSqueezeTest, FullHeightComesBackOnce) {
    dispatchNativeCallback("resetviewscale", "120");
    bed.frames(60);
    ASSERT_TRUE(dispatchNativeCallback("resetviewscale1"));
    // The return to full height works like the squeeze: the store changes at once and the scene
    // follows by animation.
    EXPECT_FLOAT_EQ(bed.store().getFloat("AdScaleRatio"), 1.0f);
    bed.frames(60);
    EXPECT_FLOAT_EQ(scene().scaleY(), 1.0f);
    EXPECT_NEAR(sceneBottom(), 0.0f, 0.01);
    // Full height is already set, so repeating the call must start nothing.
    dispatchNativeCallback("resetviewscale1");
    EXPECT_EQ(scene().runningActionCount(), 0);
}

TEST_F(ViewSqueezeTest, HidingBannersRestoresTheFullHeight) {
    dispatchNativeCallback("resetviewscale", "100");
    bed.frames(60);
    // With its banner hidden, the game must get the space back without a separate resetviewscale1
    // from the host.
    GameApp::current().session().ads().hideBannerAd();
    bed.frames(60);
    EXPECT_FLOAT_EQ(scene().scaleY(), 1.0f);
    EXPECT_FLOAT_EQ(bed.store().getFloat("AdScaleRatio"), 1.0f);
}

// However a scene starts running, it shows the banner's squeeze from its first frame, without
// animating: the squeeze animates only when the ratio changes.
struct SceneStartCase {
    const char* name;
    // A plain function pointer; the lambdas below capture nothing and therefore convert to it.
    void (*start)(engine::Director& director);
};

class SceneStartTest : public ViewSqueezeTest,
                       public ::testing::WithParamInterface<SceneStartCase> {};

TEST_P(SceneStartTest, TakesTheCurrentRatioAtOnce) {
    dispatchNativeCallback("resetviewscale", "120");
    // Lets the old scene finish its squeeze, so that an action found later can only belong to the
    // new scene.
    bed.frames(60);
    const float ratio = 1.0f - 120.0f / 1136.0f;
    GetParam().start(bed.engine().director());
    bed.frames(1);
    EXPECT_FLOAT_EQ(scene().scaleY(), ratio);
    EXPECT_FLOAT_EQ(scene().scaleX(), 1.0f);
    // Together with the scale checked above, this shows that the ratio was set directly, not
    // reached by an action that happened to be quick.
    EXPECT_EQ(scene().runningActionCount(), 0);
    EXPECT_NEAR(sceneTop(), 1136.0f, 0.01);
    EXPECT_NEAR(sceneBottom(), 120.0f, 0.01);
    GameApp::current().session().ads().setViewScaleRatio(ratio, 0);
    EXPECT_EQ(scene().runningActionCount(), 0) << "the same ratio again does nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SceneStartTest,
    ::testing::Values(SceneStartCase{"replaced",
                                     [](engine::Director& d) {
                                         d.replaceScene(std::make_unique<engine::Scene>());
                                     }},
                      SceneStartCase{"replacedWithFade",
                                     [](engine::Director& d) {
                                         d.replaceSceneWithFade(std::make_unique<engine::Scene>());
                                     }},
                      SceneStartCase{"pushed",
                                     [](engine::Director& d) {
                                         d.pushScene(std::make_unique<engine::Scene>());
                                     }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewSqueezeTest, AnUncoveredSceneTakesTheRatioThatChangedMeanwhile) {
    dispatchNativeCallback("resetviewscale", "120");
    bed.frames(60);
    // The pointer stays good across the push, since a pushed scene covers the one below without
    // destroying it.
    engine::Scene* below = &scene();
    bed.engine().director().pushScene(std::make_unique<engine::Scene>());
    // The ratio changes while the first scene is covered and still holds the scale for 120. It has
    // to pick up 1.0 when it runs again.
    dispatchNativeCallback("resetviewscale1");
    bed.frames(60);
    // Nothing animates on the way back: the ratio changed earlier, and the uncovered scene only
    // catches up with it.
    bed.engine().director().popScene();
    ASSERT_EQ(&scene(), below);
    bed.frames(1);
    EXPECT_FLOAT_EQ(below->scaleY(), 1.0f);
    EXPECT_EQ(below->runningActionCount(), 0);
}

TEST_F(ViewSqueezeTest, ASqueezeUnderWayIsLeftToAnimate) {
    dispatchNativeCallback("resetviewscale", "120");
    // Half of the 60 frames the other tests allow, so the scale is still between 1 and the target
    // of about 0.894.
    bed.frames(30);
    const float ratio = 1.0f - 120.0f / 1136.0f;
    EXPECT_GT(scene().scaleY(), ratio);
    EXPECT_LT(scene().scaleY(), 1.0f);
    dispatchNativeCallback("resetviewscale", "60");
    EXPECT_EQ(scene().runningActionCount(), 1) << "the new squeeze replaces the one under way";
    bed.frames(60);
    // The last request wins: the scene ends at 1 - 60/1136, about 0.947, and not at the ratio for
    // 120.
    EXPECT_FLOAT_EQ(scene().scaleY(), 1.0f - 60.0f / 1136.0f);
}

class BadBannerHeightTest : public ViewSqueezeTest,
                            public ::testing::WithParamInterface<const char*> {};

TEST_P(BadBannerHeightTest, IsIgnored) {
    // The callback returns true although the height is refused: the name was recognised, and the
    // result says nothing about the argument.
    EXPECT_TRUE(dispatchNativeCallback("resetviewscale", GetParam()));
    // 1.0 is the ratio without a banner, so the refused height has left the store as it should be
    // after launch.
    EXPECT_FLOAT_EQ(bed.store().getFloat("AdScaleRatio"), 1.0f);
    EXPECT_EQ(scene().runningActionCount(), 0);
}

// A height of 1136 would give a ratio of 0 and 5000 a negative one, while -5 would stretch the
// scene beyond its full height. "12px" must not be read as 12, and "nan" and "inf" parse as floats
// in the C library but give no usable ratio.
INSTANTIATE_TEST_SUITE_P(Heights, BadBannerHeightTest,
                         ::testing::Values("", "abc", "12px", "-5", "1136", "5000", "nan", "inf"),
                         test_names::describedBy([](const char* height) {
                             return std::string("height ") + height;
                         }));

} // namespace
