/*
 * Builds the reward popup's nodes once and refills the same nodes for each outcome. The
 * constructor adds the dimming and popup layers first, because the build steps hang their nodes on
 * the popup layer, and hides both at the end. showMode then sets texts, positions and visibility
 * before it scales both layers to 1. As the nodes are reused, whatever a mode doesn't set carries
 * over from the view before. A tap goes from a menu item through pressed to onButton, where the
 * item's tag tells which button it was.
 */
#include "rewards/reward_done_popup.h"

#include <memory>
#include <string>

#include "engine/scene/actions.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"
#include "layout/axis_factors.h"
#include "layout/label_fit.h"
#include "rewards/popup_backdrop.h"

namespace {

constexpr engine::Color4 kOutline{185, 5, 4, 255};
constexpr engine::Color3 kWhite{255, 255, 255};
constexpr uint8_t kButtonOpacity = 240;
constexpr uint8_t kButtonPressedOpacity = 150;
constexpr float kVideoIconSeconds = 2.0f;
// The countdown keeps clear of the time button's rounded ends.
constexpr float kTimeTextMargin = 12;
constexpr float kVideoIconTilt = -10;

std::string coinsCaption(int coins) {
    return std::to_string(coins) + " COINS\nRewarded";
}
std::string getCoinsText(int coins) {
    return "Get " + std::to_string(coins) + " Coins";
}

engine::Label* addLabel(engine::Node& parent, std::string text, float size, engine::Vec2 position,
                        int outlineWidth) {
    auto label = std::make_unique<engine::Label>(std::move(text), kPopupFont, size);
    label->setColor(kWhite);
    // The allowance badge passes 0 and gets plain white text without an outline.
    if (outlineWidth > 0)
        label->setOutline(kOutline, outlineWidth);
    label->setPosition(position);
    return parent.addChild(std::move(label));
}

// The little video picture that flips between its two frames every 2 s, forever.
engine::Sprite* addVideoIcon(engine::Node& parent, engine::Vec2 position) {
    engine::Sprite* icon = addPopupSprite(parent, "MN_media1.png", position);
    icon->runAction(engine::repeatForever(
        engine::animate(engine::Animation{{"MN_media1.png", "MN_media2.png"}, kVideoIconSeconds})));
    return icon;
}

engine::Vec2 centreOf(const engine::Node& node) {
    return {node.contentSize().width / 2, node.contentSize().height / 2};
}

} // namespace

float RewardDonePopup::normalScale() {
    return meanAxisFactor();
}

RewardDonePopup::RewardDonePopup(engine::Node& screen, engine::Vec2 containerPosition,
                                 const RewardDoneView& initial) {
    // The dimming layer sits one z step below the popup, so it darkens the screen but not the
    // popup itself.
    rewardDim = screen.addChild(
        std::make_unique<engine::ColorLayer>(engine::Color4{0, 0, 0, kDimAlpha}), kDimZOrder);
    auto popup = std::make_unique<engine::Layer>();
    popup->setPosition(containerPosition);
    rewardPopup = screen.addChild(std::move(popup), kPopupZOrder, kPopupTag);

    buildHeader(initial);
    buildPanel();
    buildCaptionAndBox(initial);
    buildTimeButton();
    buildButtons(initial);
    hide();
}

void RewardDonePopup::buildHeader(const RewardDoneView& initial) {
    addPopupSprite(*rewardPopup, "EarnCoin_Coin1.png", {230, 850});
    rewardBalanceLabel = addLabel(*rewardPopup, "", 48, {300, 848}, 2);
    // Anchored at its left edge, so a longer balance grows to the right from x 300, away from the
    // coin picture, and shrinks back towards that edge.
    rewardBalanceLabel->setAnchorPoint({0, 0.5f});
    setBalance(initial.balanceText);
}

void RewardDonePopup::buildPanel() {
    engine::Sprite* panel = addPopupSprite(*rewardPopup, "EarnCoin_Popup.png", kPopupCentre);
    engine::Sprite* back =
        addPopupSprite(*panel, "EarnCoin_Popup_Back.png", centreOf(*panel) + engine::Vec2{-5, 60});
    back->setZOrder(-1);
    // The panel is opaque: the light turns over it, behind the coin it follows.
    rewardLight = addPopupSprite(*rewardPopup, "EarnCoin_Light.png", {230, 876});
    rewardLight->setScale(0.8f);
    rewardLight->runAction(engine::repeatForever(engine::rotateBy(1.0f, 360)));

    rewardCoin = addPopupSprite(*rewardPopup, "EarnCoin_Coin.png", {230, 876});
    // The coin follows the screen's axis factor while the light stays at 0.8. With a factor of
    // 1.25 the coin's scale is 1.0.
    rewardCoin->setScale(0.8f * normalScale());
}

void RewardDonePopup::buildCaptionAndBox(const RewardDoneView& initial) {
    rewardCaption = addLabel(*rewardPopup, coinsCaption(initial.coins), 55, {250, 670}, 2);
    rewardCaption->setAlignment(engine::TextAlignment::Center);

    coinBox = addPopupSprite(*rewardPopup, "MN_coin_box.png", {320, 670});
    // Shares the caption's place on the panel, so only one of the two should be visible; the
    // caption is the first choice.
    coinBox->setVisible(false);
    addVideoIcon(*coinBox, centreOf(*coinBox));
}

void RewardDonePopup::buildTimeButton() {
    timeButton = addPopupSprite(*rewardPopup, "EarnCoin_Time_Btn.png", {320, 550});
    nextVideoLabel = addLabel(*timeButton, "", 40, centreOf(*timeButton), 2);
    nextVideoLabel->setBold(true);
}

void RewardDonePopup::buildButtons(const RewardDoneView& initial) {
    auto ownMenu = std::make_unique<engine::Menu>();
    // With the menu at the origin, the button positions below are in the popup layer's own
    // coordinates.
    ownMenu->setPosition(0, 0);
    menu = rewardPopup->addChild(std::move(ownMenu));

    watchAgainItem = addButton("EarnCoin_Watch_Again.png", {320, 430}, kWatchAgainTag);
    const engine::Size watchSize = watchAgainItem->contentSize();
    // The badge sits 18 points in from the button's full width and height: on a 300 by 100 button
    // its centre is at (282, 82). Being the button's child, it disappears with it when the button
    // is scaled to 0.
    engine::Sprite* badge = addPopupSprite(*watchAgainItem, "MN_red.png",
                                           {watchSize.width - 18, watchSize.height - 18});
    rewardChancesLabel = addLabel(*badge, "", 36, centreOf(*badge), 0);
    rewardChancesLabel->setBold(true);
    watchAgainLabel =
        addLabel(*watchAgainItem, "", 28, {watchSize.width * 0.55f, watchSize.height * 0.28f}, 1);
    addVideoIcon(*watchAgainItem, {20, 60})->setRotation(kVideoIconTilt);

    // Placed exactly where watch again is; showWatchAgain scales one of the two to 0 so that they
    // don't overlap.
    reduceTimeItem = addButton("EarnCoin_Reduce_Time.png", {320, 430}, kReduceTimeTag);
    engine::Sprite* icon = addVideoIcon(*reduceTimeItem, {20, 90});
    icon->setScale(0.5f);
    icon->setRotation(kVideoIconTilt);

    closeItem = addButton("EarnCoin_close.png", {587, 754}, kCloseTag);

    // Has to come last: these calls use the badge, the label and both buttons made above.
    setCounts(initial);
    showWatchAgain(initial.allowance >= 1);
}

// Normal and pressed states use the same image, so only the opacity, 240 against 150, shows a
// press. The callback keeps `this`, which is one reason the popup object can't be copied and must
// outlive its buttons.
engine::MenuItem* RewardDonePopup::addButton(const char* image, engine::Vec2 position, int tag) {
    auto item = std::make_unique<engine::MenuItem>(image, image,
                                                   [this](engine::MenuItem& it) { pressed(it); });
    item->setImageOpacities(kButtonOpacity, kButtonPressedOpacity);
    item->setPosition(position);
    item->setTag(tag);
    return menu->addChild(std::move(item));
}

void RewardDonePopup::pressed(engine::MenuItem& item) {
    // A second tap during a button's bounce is dropped, so one press isn't reported twice.
    // `onButton` is empty until the screen assigns it, and calling an empty std::function would
    // throw.
    if (item.runningActionCount() > 0 || !onButton)
        return;
    onButton(item.tag(), item);
}

bool RewardDonePopup::isOpen() const {
    return rewardPopup->scale() > 0.5f;
}

// Hiding works by scale, not visibility, and isOpen reads that same scale. A node's own visible
// flag therefore survives a hide and show.
void RewardDonePopup::hide() {
    rewardPopup->setScale(0);
    rewardDim->setScale(0);
}

void RewardDonePopup::show() {
    rewardPopup->setScale(1);
    rewardDim->setScale(1);
}

void RewardDonePopup::showCoinBox(bool coinBoxInsteadOfCaption) {
    coinBox->setVisible(coinBoxInsteadOfCaption);
    rewardCaption->setVisible(!coinBoxInsteadOfCaption);
}

void RewardDonePopup::setNextVideoTime(const std::string& remaining) {
    nextVideoLabel->setText("Next Video : " + remaining);
    // The text is set first so that the fit applies to the new time. The limit is the button's
    // width less 12 on each side: 276 for a button 300 wide.
    fitLabelWithin(*nextVideoLabel, timeButton->contentSize().width - 2 * kTimeTextMargin);
}

void RewardDonePopup::setBalance(const std::string& text) {
    rewardBalanceLabel->setText(text);
    const float width = rewardBalanceLabel->contentSize().width;
    // A text 200 wide is scaled to 150 / 200 = 0.75. One of 150 or less goes back to 1, which
    // undoes the shrink left by a longer balance.
    rewardBalanceLabel->setScale(width > kBalanceWidth ? kBalanceWidth / width : 1.0f);
}

void RewardDonePopup::setCounts(const RewardDoneView& values) {
    rewardChancesLabel->setText(std::to_string(values.allowance));
    watchAgainLabel->setText(getCoinsText(values.coins));
}

void RewardDonePopup::showWatchAgain(bool watchAgain) {
    // A bounce still running would end by scaling its button back to 1 over this choice.
    watchAgainItem->stopAllActions();
    reduceTimeItem->stopAllActions();
    watchAgainItem->setScale(watchAgain ? 1.0f : 0.0f);
    reduceTimeItem->setScale(watchAgain ? 0.0f : 1.0f);
}

// Moves the light with the coin, but the scale is the coin's alone.
void RewardDonePopup::placeRewardCoin(engine::Vec2 position, float scale) {
    rewardCoin->setPosition(position);
    rewardLight->setPosition(position);
    rewardCoin->setScale(scale);
}

void RewardDonePopup::showMode(int mode, const RewardDoneView& values) {
    switch (mode) {
    case ChipsRewarded:
        showChipsRewarded(values);
        break;
    case TimeReducedOrWaiting:
        showTimeReducedOrWaiting(values);
        break;
    case AllowanceRefilled:
        showAllowanceRefilled(values);
        break;
    default:
        return; // no such view: the popup stays as it is
    }
    show();
}

// Chips left or not decides the whole layout. With an allowance of 2, watch again shows and the
// time button is hidden; with 0, reduce time and the time button show, and coin and caption sit
// higher to suit them.
void RewardDonePopup::showChipsRewarded(const RewardDoneView& values) {
    setBalance(values.balanceText);
    rewardCaption->setText(coinsCaption(values.coins));
    setCounts(values);
    rewardCoin->setVisible(true);
    rewardLight->setVisible(true);
    rewardCaption->setVisible(true);
    const bool allowanceLeft = values.allowance >= 1;
    showWatchAgain(allowanceLeft);
    timeButton->setVisible(!allowanceLeft);
    if (allowanceLeft) {
        coinBox->setVisible(false);
        placeRewardCoin({484, 627}, normalScale());
        // Centred at x 250 to leave room for the coin at x 484; the views without a coin centre
        // the caption at 320.
        rewardCaption->setPosition(250, 640);
    } else {
        // This video used the allowance up: the wait shows on the time button.
        placeRewardCoin({484, 677}, 0.8f * normalScale());
        rewardCaption->setPosition(250, 670);
    }
}

// Balance and counts are not refreshed here, so they keep the values last set.
void RewardDonePopup::showTimeReducedOrWaiting(const RewardDoneView& values) {
    rewardCoin->setVisible(false);
    rewardLight->setVisible(false);
    // Written even when the coin box stands in for the caption; showCoinBox alone decides which of
    // them is seen.
    rewardCaption->setText(kReducedCaption);
    rewardCaption->setPosition(320, 670);
    // With allowance left, the buttons stay as the previous view had them.
    if (values.allowance < 1)
        showWatchAgain(false);
}

// Sets every visibility itself, unlike mode 2, so it looks the same whichever view came before.
// The video box that a wait may have left on is replaced by the caption.
void RewardDonePopup::showAllowanceRefilled(const RewardDoneView& values) {
    setBalance(values.balanceText);
    setCounts(values);
    coinBox->setVisible(false);
    rewardCoin->setVisible(false);
    rewardLight->setVisible(false);
    rewardCaption->setVisible(true);
    const bool allowanceLeft = values.allowance >= 1;
    showWatchAgain(allowanceLeft);
    timeButton->setVisible(!allowanceLeft);
    rewardCaption->setText(kReducedCaption);
    rewardCaption->setPosition(320, 670);
}
