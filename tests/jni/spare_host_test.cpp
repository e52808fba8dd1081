// A host whose class paths the library was not built for, and which lacks some methods: its
// native methods are bound at run time and the missing ones are skipped.
#include <gtest/gtest.h>

#include "host_script.h"
#include "java_calls.h"
#include "library_game.h"

namespace jnitest {
namespace {

using Calls = std::vector<std::string>;

class SpareHost : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(game.handle(), nullptr);
        // "whenCloseFullAd" reaches the game only if it was bound by registration.
        ASSERT_TRUE(startAdServiceWithServedLists(game, served, kSpareAds));
        game.dump("host");
    }

    ServedAds served;
    LibraryGame game{{.settingsJson = served.settings(kSpareActivity, kSpareAds)}};
};

TEST_F(SpareHost, AMissingBoolMethodCountsAsFalse) {
    host::answer("showAdmobRewardAd", "false");
    host::callNative(kSpareAds, "rewardAdFailedCallback");
    EXPECT_EQ(host::calls(), Calls{"showAdmobRewardAd"});
    EXPECT_EQ(hostCallsOf(game.dump("host")),
              (Calls{"showAdmobRewardAd=false", "showApplovinRewardAd=false"}));
    EXPECT_EQ(game.dump("globals")["rewardAdStatus"], 2);
}

TEST_F(SpareHost, AMissingVoidMethodIsSkipped) {
    host::callNative(kSpareAds, "failedToLoadBanner");
    host::callNative(kSpareAds, "failedToLoadBanner");
    EXPECT_EQ(host::calls(), Calls{"ShowAdmobBannerAdShow"});
    EXPECT_EQ(hostCallsOf(game.dump("host")),
              (Calls{"ShowAdmobBannerAdShow", "appLovinBannerLoad"}))
        << "the game asked for both";
}

TEST_F(SpareHost, ItsNativeMethodsAreBoundOnBothClasses) {
    host::callNative(kSpareActivity, "volumeOff");
    EXPECT_EQ(game.dump("host")["volumes"], nlohmann::json({{"music", 0.0}, {"effects", 0.001}}));
    host::callNative(kSpareActivity, "volumeOn");
    EXPECT_EQ(game.dump("host")["volumes"], nlohmann::json({{"music", 0.6}, {"effects", 1.0}}));
    EXPECT_EQ(callStaticString(kSpareAds, "initScaleVal", "()Ljava/lang/String;"),
              "test-sdk-key_0123456789");
}

} // namespace
} // namespace jnitest
