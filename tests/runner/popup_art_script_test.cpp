// The reward popups drawn as their art means them, on every window the game supports: the daily
// wheel's extra-spin offer shows one close button, the reward popup's turning light is seen
// behind its coin, the video offer's WATCH button stands where its panel leaves room for the
// text, and the wheel's prize popup keeps its parts apart.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "popup_checks.h"
#include "screen_scripts.h"
#include "shown_nodes.h"
#include "window_sizes.h"

namespace runner_test {
namespace {

using nlohmann::json;

// Script points on one window: the lobby spreads its buttons over the extended view, the popups
// and the daily wheel keep the design centred in it.
class WindowPoints {
public:
    explicit WindowPoints(const json& globals) {
        const double viewW = globals["ViewResolutionSize"][0];
        const double viewH = globals["ViewResolutionSize"][1];
        lobbyX_ = viewW / globals["screenSize"][0].get<double>();
        lobbyY_ =
            viewH / globals["screenSize"][1].get<double>() * globals["Check_Pos_Y"].get<double>();
        originX_ = globals["GameLayerPositionX"];
        originY_ = globals["GameLayerPositionY"];
    }
    std::string lobbyTap(double x, double y) const { return tapAt(x * lobbyX_, y * lobbyY_); }
    std::string popupTap(double x, double y) const { return tapAt(x + originX_, y + originY_); }

private:
    static std::string tapAt(double x, double y) {
        return "tap " + std::to_string(x) + " " + std::to_string(y) + "\n";
    }
    double lobbyX_ = 1, lobbyY_ = 1, originX_ = 0, originY_ = 0;
};

class PopupArtScript : public ::testing::TestWithParam<Window> {
protected:
    void SetUp() override {
        const auto probe = run("wait 0.1\ndump globals\n");
        ASSERT_EQ(probe.exitStatus, 0) << probe.errorOutput;
        points.emplace(probe.first("globals"));
    }
    RunResult run(const std::string& script) const {
        return data.run(script, {"--window", GetParam().size});
    }
    std::string toDailyWheelPrize() const {
        return std::string(kToLobby) + points->lobbyTap(576, 168) + "wait 0.5\n" +
               points->popupTap(320, 525) + "wait 8.7\n";
    }

    SeededData data;
    std::optional<WindowPoints> points;
};

TEST_P(PopupArtScript, TheExtraSpinOfferShowsOneCloseButton) {
    const auto result =
        run(toDailyWheelPrize() + "dump scene\n" + points->popupTap(320, 430) +
            "wait 0.5\ndump scene\n" + points->popupTap(543, 732) + "wait 1\ndump scene\n");
    ASSERT_EQ(result.exitStatus, 0) << result.errorOutput;
    const auto scenes = result.all("scene");
    ASSERT_EQ(scenes.size(), 3u);
    const auto prizeCloses = shownWithImage(scenes[0], "EarnCoin_close.png");
    ASSERT_EQ(prizeCloses.size(), 1u) << "the prize popup's own";
    const auto offerCloses = shownWithImage(scenes[1], "EarnCoin_close.png");
    ASSERT_EQ(offerCloses.size(), 1u) << "the offer's close button alone";
    EXPECT_NE(offerCloses[0]["box"], prizeCloses[0]["box"]) << "it is the offer's";
    const auto afterwards = shownWithImage(scenes[2], "EarnCoin_close.png");
    ASSERT_EQ(afterwards.size(), 1u) << "the offer has gone";
    EXPECT_EQ(afterwards[0]["box"], prizeCloses[0]["box"]) << "the prize popup's is back";
}

TEST_P(PopupArtScript, TheRewardPopupsLightTurnsOverItsPanelBehindTheCoin) {
    const auto result =
        run("set Balance int 0\n" + std::string(kToLobby) + points->lobbyTap(322, 178) +
            "wait 0.75\n" + points->popupTap(444, 550) +
            "host call rewardAdSuccessCallback\nhost call rewardAdClose\n"
            "wait 0.3\ndump scene\n");
    ASSERT_EQ(result.exitStatus, 0) << result.errorOutput;
    expectRewardLightSeenBehindTheCoin(result.first("scene"));
}

TEST_P(PopupArtScript, TheVideoOffersWatchButtonStandsWhereItsPanelLeavesItRoom) {
    const auto result =
        run(std::string(kToLobby) + points->lobbyTap(64, 164) + "wait 0.3\ndump scene\n");
    ASSERT_EQ(result.exitStatus, 0) << result.errorOutput;
    expectWatchButtonWhereThePanelLeavesRoom(result.first("scene"));
}

TEST_P(PopupArtScript, TheWheelsPrizePopupKeepsItsPartsApart) {
    const auto result = run(toDailyWheelPrize() + "dump scene\n");
    ASSERT_EQ(result.exitStatus, 0) << result.errorOutput;
    expectPrizePopupPartsApart(result.first("scene"));
}

INSTANTIATE_TEST_SUITE_P(Windows, PopupArtScript, phoneAndTabletWindows(), windowTestName);

} // namespace
} // namespace runner_test
