/*
 * Checks a dumped scene for how the reward and offer popups are laid out: which parts are shown,
 * which is drawn over which, and how their boxes stand to each other. Each check first looks its
 * nodes up among the shown ones and asserts that they were found, then compares centres and edges,
 * mostly relative to another part so that the popup's place in the window doesn't matter. A failed
 * ASSERT leaves only the check itself, not the test that called it.
 */
#include "popup_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rewards/popup_backdrop.h"
#include "rewards/video_offer_popup.h"
#include "screen_scripts.h"
#include "shown_nodes.h"

namespace runner_test {
namespace {

using nlohmann::json;

double centreX(const json& node) {
    return boxCentre(node["box"]).first;
}
double centreY(const json& node) {
    return boxCentre(node["box"]).second;
}
// The y axis points up: a box's y is its bottom edge, and adding the height gives the top.
double top(const json& node) {
    return node["box"][1].get<double>() + node["box"][3].get<double>();
}
double bottom(const json& node) {
    return node["box"][1].get<double>();
}

void expectSameCentre(const json& a, const json& b, double tolerance) {
    EXPECT_NEAR(centreX(a), centreX(b), tolerance) << a["image"] << " and " << b["image"];
    EXPECT_NEAR(centreY(a), centreY(b), tolerance) << a["image"] << " and " << b["image"];
}

// Gives the first match in draw order, or a null json when no shown text begins with `start`; the
// caller has to test for null before reading the box.
json shownLabelStartingWith(const json& scene, const std::string& start) {
    for (const json& node : shownInDrawOrder(scene))
        if (node.value("text", "").rfind(start, 0) == 0)
            return node;
    return json();
}

} // namespace

void expectOneCloseButton(const json& scene) {
    EXPECT_EQ(shownWithImage(scene, "EarnCoin_close.png").size(), 1u);
}

void expectRewardLightSeenBehindTheCoin(const json& scene) {
    const std::vector<json> drawn = shownInDrawOrder(scene);
    // The positions in `drawn` serve as depth: a later index is drawn over an earlier one. They
    // are asserted non-negative before they are used as indices below.
    const int panel = drawIndexOf(drawn, "EarnCoin_Popup.png");
    const int light = drawIndexOf(drawn, "EarnCoin_Light.png");
    const int coin = drawIndexOf(drawn, "EarnCoin_Coin.png");
    ASSERT_GE(panel, 0);
    ASSERT_GE(light, 0) << "the light is shown with the chips rewarded";
    ASSERT_GE(coin, 0);
    EXPECT_GT(light, panel) << "drawn over the opaque panel";
    EXPECT_LT(light, coin) << "behind the coin";
    expectSameCentre(drawn[light], drawn[coin], 1);
}

void expectWatchButtonWhereThePanelLeavesRoom(const json& scene) {
    const auto panels = shownWithImage(scene, "Video_popup_New.png");
    const auto watches = shownWithImage(scene, "Popup_Watch_Vidseo.png");
    ASSERT_EQ(panels.size(), 1u);
    ASSERT_EQ(watches.size(), 1u);
    // The design's distance from popup centre to button. Comparing distances cancels whatever
    // offset the window gives the popup: with both parts moved by 40, the difference is unchanged.
    const engine::Vec2 apart = VideoOfferPopup::kLook.watchPosition - kPopupCentre;
    EXPECT_NEAR(centreX(watches[0]) - centreX(panels[0]), apart.x, 0.01);
    EXPECT_NEAR(centreY(watches[0]) - centreY(panels[0]), apart.y, 0.01);
    for (const json& node : {panels[0], watches[0]}) {
        // The distance is compared in unscaled units, so both parts must also stand at full size
        // and unturned.
        EXPECT_EQ(node["scale"], json::parse("[1.0,1.0]")) << node["image"];
        EXPECT_EQ(node["rotation"], 0) << node["image"];
    }
}

void expectPrizePopupPartsApart(const json& scene) {
    std::vector<json> parts;
    for (const char* image :
         {"EarnCoin_Popup.png", "EarnCoin_Popup_Back.png", "EarnCoin_Coin.png",
          "EarnCoin_Light.png", "Daily_Reword_Congress_1.png", "EarnCoin_Spin_Again.png"}) {
        const auto shown = shownWithImage(scene, image);
        // Exactly one of each: a missing or doubled part ends the check here, so all six entries
        // exist when they are indexed below.
        ASSERT_EQ(shown.size(), 1u) << image;
        parts.push_back(shown.front());
    }
    // The names follow the order of the image list above; a new image put in the middle would
    // shift them.
    const json &panel = parts[0], &back = parts[1], &coin = parts[2], &light = parts[3],
               &banner = parts[4], &again = parts[5];
    const json won = shownLabelStartingWith(scene, "YOU WON !");
    ASSERT_FALSE(won.is_null());

    expectSameCentre(back, panel, 0.01);
    expectSameCentre(light, coin, 0.01);
    EXPECT_TRUE(boxWithin(won["box"], panel["box"]));
    EXPECT_TRUE(boxWithin(coin["box"], panel["box"]));
    // With y pointing up, "under" means the caption's top is no higher than the coin's bottom;
    // edges that just touch pass.
    EXPECT_LE(top(won), bottom(coin)) << "the caption under the coin";
    EXPECT_GE(bottom(won), top(again)) << "and above SPIN AGAIN";
    EXPECT_GE(bottom(banner), top(panel)) << "the banner above the panel";
}

} // namespace runner_test
