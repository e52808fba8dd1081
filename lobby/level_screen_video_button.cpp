/*
 * Builds the lobby's reward-video button with a captioned panel and a badge that counts the
 * chances left. The panel's free width is worked out once from the panel and the badge, then kept
 * so that each later caption can be fitted to it. The count and the caption change independently.
 */
#include "lobby/level_screen_video_button.h"

#include <memory>

#include "engine/scene/actions.h"
#include "engine/scene/animation.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "layout/label_fit.h"
#include "layout/lobby_layout.h"
#include "layout/touch_hits.h"
#include "lobby/level_screen_nodes.h"
#include "rewards/video_offer_caption.h"

using namespace lobby_nodes;

void VideoRewardButton::build(engine::Node& screen, int earned, int chances) {
    addSprite(screen, "Level_Video_Btn_back.png", lobby_layout::kVideoButton)
        ->runAction(turnForever(10));
    addSprite(screen, "Level_Video_Btn_Chip.png", lobby_layout::kVideoButton);
    videoButton = addSprite(screen, "Level_Video_Btn_Ani_1.png", lobby_layout::kVideoButton);
    // Two frames of 0.5 seconds make a one-second cycle with no pause, unlike framesWithPause.
    videoButton->runAction(engine::repeatForever(
        engine::animate(engine::Animation::numbered("Level_Video_Btn_Ani_%d.png", 2, 0.5f))));

    panel_ = addSprite(screen, "Level_Video_Btn_Panel.png", lobby_layout::kVideoButtonPanel);
    // Left empty for now: the width its text may take is known only once the badge exists.
    videoPanelLabel = panel_->addChild(whiteLabel("", 25, true));
    // The badge sits on the panel's top-right corner.
    auto* badge = panel_->addChild(std::make_unique<engine::Sprite>("MN_red.png"));
    badge->setScale(lobby_layout::kVideoBadgeScale);
    badge->setPosition(lobby_layout::videoBadgePosition(panel_->contentSize()));
    videoChancesLabel = badge->addChild(whiteLabel(decimal(chances), 36, true));
    videoChancesLabel->setPosition(centreOf(*badge));
    // The text takes the part of the panel left of the badge, so that no digit is under it.
    textWidth_ = lobby_layout::videoTextWidth(panel_->contentSize(), badge->contentSize());
    videoPanelLabel->setPosition(
        lobby_layout::videoTextPosition(panel_->contentSize(), badge->contentSize()));
    // Comes last because showPanelText fits the caption to textWidth_.
    showPanelText(videoOfferCaption(earned));
}

bool VideoRewardButton::hit(engine::Vec2 point) const {
    // Tests the animated button sprite, not the panel, which is a separate child of the screen.
    return hits(videoButton, point);
}

void VideoRewardButton::showChances(int chances) {
    // The caption needs no refit here, since textWidth_ comes from the badge's size and not from
    // its digits.
    videoChancesLabel->setText(std::to_string(chances));
}

void VideoRewardButton::showPanelText(const std::string& text) {
    videoPanelLabel->setText(text);
    // Fitted again on every change, as a new caption may be longer or shorter than the last.
    fitLabelWithin(*videoPanelLabel, textWidth_);
}
