/*
 * Checks the two offer popups, which share their structure and differ in tag, images and button
 * places. One template checks both layouts on a tall screen, where the design is shifted. The
 * other tests follow a popup's life: opening, sliding away over stepped frames, immediate removal
 * and opening again while an old one is still leaving.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/scene/sprite.h"
#include "layout/screen_adaptation.h"
#include "rewards/not_enough_chips_popup.h"
#include "rewards/video_offer_popup.h"
#include "tests/rewards/rewards_fixture.h"

namespace {

using rewards_test::RewardsTest;

// What differs between the two popups. The button positions are in the design's space, before the
// container's shift.
struct Expected {
    const char* name;
    int tag;
    const char* panel;
    engine::Vec2 close;
    engine::Vec2 watch;
};

// The popup's sprites in order: backdrop, panel, close, watch.
std::vector<const engine::Sprite*> designSprites(const OfferPopup& popup) {
    // The sprites hang under the popup's first child, not under the popup. A child of another kind
    // becomes null and keeps its index, so it fails a check rather than moving the others along.
    std::vector<const engine::Sprite*> sprites;
    for (const auto& child : popup.children().front()->children())
        sprites.push_back(dynamic_cast<const engine::Sprite*>(child.get()));
    return sprites;
}

template <class P> void checkLayout(engine::Layer& screen, const Expected& expected) {
    SCOPED_TRACE(expected.name);
    // This has to come before the container is read, as it sets the GameLayerPosition values.
    publishScreenAdaptation(adaptScreen({640, 1280})); // a tall phone: the design moves up
    const engine::Vec2 container{GameLayerPositionX, GameLayerPositionY};
    // With no shift the hit test at the end would pass even if the container were ignored.
    ASSERT_GT(container.y, 0);

    P* popup = P::open(screen, container);
    ASSERT_EQ(screen.childByTag(expected.tag), popup);
    EXPECT_EQ(P::find(screen), popup);
    EXPECT_EQ(popup->zOrder(), 10001);
    // The popup stays at the origin; the shift belongs to the node inside it.
    EXPECT_EQ(popup->position(), (engine::Vec2{0, 0}));

    const auto sprites = designSprites(*popup);
    // The checks below index up to 3.
    ASSERT_EQ(sprites.size(), 4u);
    EXPECT_EQ(sprites[0]->image(), "BG_BLACK.png");
    EXPECT_EQ(sprites[0]->position(), (engine::Vec2{320, 568}));
    EXPECT_FLOAT_EQ(sprites[0]->scale(), BackgroundScale);
    EXPECT_EQ(sprites[1]->image(), expected.panel);
    EXPECT_EQ(sprites[1]->position(), (engine::Vec2{320, 568}));
    EXPECT_EQ(sprites[2], popup->closeButton());
    EXPECT_EQ(popup->closeButton()->image(), "EarnCoin_close.png");
    EXPECT_EQ(popup->closeButton()->position(), expected.close);
    EXPECT_EQ(sprites[3], popup->watchButton());
    EXPECT_EQ(popup->watchButton()->image(), "Popup_Watch_Vidseo.png");
    EXPECT_EQ(popup->watchButton()->position(), expected.watch);
    // The screen hit-tests the buttons in world space, where the container's shift shows.
    EXPECT_TRUE(popup->closeButton()->containsWorldPoint(expected.close + container));
}

TEST_F(RewardsTest, VideoOfferPopupLayout) {
    checkLayout<VideoOfferPopup>(
        *screen, {"video offer", 6471, "Video_popup_New.png", {543, 732}, {320, 498}});
}

TEST_F(RewardsTest, NotEnoughChipsPopupLayout) {
    checkLayout<NotEnoughChipsPopup>(
        *screen, {"not enough chips", 6470, "Popup_POP.png", {549, 738}, {444, 550}});
}

TEST_F(RewardsTest, PopupLeavesAfterNinetyFiveHundredths) {
    VideoOfferPopup* popup = VideoOfferPopup::open(*screen, {0, 0});
    popup->leave();
    EXPECT_TRUE(popup->isLeaving());
    // 12 frames at 60 a second.
    t.step(12); // the 0.2 s wait
    EXPECT_EQ(popup->position(), (engine::Vec2{0, 0}));
    // 56 frames in all, one short of the 57 that make 0.95 s.
    t.step(44);
    // The popup is used on the next line, so the test must stop if it has already gone.
    ASSERT_EQ(VideoOfferPopup::find(*screen), popup); // 0.9333 s: still sliding
    EXPECT_GT(popup->position().y, 1000);
    t.step(1); // 0.95 s
    EXPECT_EQ(VideoOfferPopup::find(*screen), nullptr);
    EXPECT_EQ(screen->childByTag(6471), nullptr);
}

TEST_F(RewardsTest, RemoveNowTakesThePopupAwayAtOnce) {
    NotEnoughChipsPopup* popup = NotEnoughChipsPopup::open(*screen, {0, 0});
    popup->removeNow();
    // Gone without waiting for a frame; `popup` is not used after removeNow().
    EXPECT_EQ(NotEnoughChipsPopup::find(*screen), nullptr);
    t.step(1);
}

TEST_F(RewardsTest, OpeningAgainKeepsOnePopupPerTag) {
    VideoOfferPopup* first = VideoOfferPopup::open(*screen, {0, 0});
    // A popup that is not leaving is returned as it is, not built a second time.
    EXPECT_EQ(VideoOfferPopup::open(*screen, {0, 0}), first);

    first->leave();
    // A third of a second: past the 0.2 s wait and into the slide, but before the removal.
    t.step(20);
    VideoOfferPopup* second = VideoOfferPopup::open(*screen, {0, 0});
    // A leaving popup cannot be taken back, so opening replaces it.
    EXPECT_NE(second, first);
    EXPECT_EQ(VideoOfferPopup::find(*screen), second);
    EXPECT_EQ(second->position(), (engine::Vec2{0, 0}));
    // 80 frames since leave(), well past the 57 after which the first popup would have been
    // removed.
    t.step(60); // the first one's slide does not take the new one along
    EXPECT_EQ(VideoOfferPopup::find(*screen), second);
    // find() returns one popup even if two carry the tag, so the children are counted.
    int shown = 0;
    for (const auto& child : screen->children())
        shown += child->tag() == VideoOfferPopup::kTag;
    EXPECT_EQ(shown, 1);
}

TEST_F(RewardsTest, TwoKindsOfPopupAreIndependent) {
    VideoOfferPopup* offer = VideoOfferPopup::open(*screen, {0, 0});
    NotEnoughChipsPopup* chips = NotEnoughChipsPopup::open(*screen, {0, 0});
    EXPECT_EQ(VideoOfferPopup::find(*screen), offer);
    EXPECT_EQ(NotEnoughChipsPopup::find(*screen), chips);
    // Removing one kind must not touch the other, though both hang on the same screen.
    chips->removeNow();
    EXPECT_EQ(VideoOfferPopup::find(*screen), offer);
}

} // namespace
