/*
 * Stacks the lobby's five table pictures at one point and shows one by giving it a scale above 0
 * and the others 0. That scale is the only record of which table is on show, as no index is stored
 * here. Each arrow's flag and opacity change together, and a touch on an arrow counts only while
 * its flag is set. The sprites must be built before any other call, since the pointers start out
 * null.
 */
#include "lobby/level_screen_carousel.h"

#include <string>

#include "engine/scene/animation.h"
#include "engine/scene/sprite.h"
#include "layout/button_looks.h"
#include "layout/design_space.h"
#include "layout/lobby_layout.h"
#include "layout/touch_hits.h"
#include "lobby/level_screen_nodes.h"
#include "state/table_facts.h"

using namespace lobby_nodes;

namespace {

constexpr float kTableGlowFrameSeconds = 0.25f;

} // namespace

void TableCarousel::build(engine::Node& screen) {
    addSprite(screen, "Level_Table_Ani_1.png", lobby_layout::kCarouselGlow)
        ->runAction(framesWithPause("Level_Table_Ani_%d.png", 10, kTableGlowFrameSeconds));
    addSprite(screen, "Level_Table_Back.png", lobby_layout::kCarouselGlow);
    // Slot 0 stays null, so a table's number is also its index in the array.
    for (int n = 1; n <= 5; ++n) {
        tableSprites[n] = addSprite(screen, engine::numberedName("Level_Table_%d.png", n).c_str(),
                                    lobby_layout::kCarouselTable);
        tableSprites[n]->setScale(0);
    }
    tableSprites[1]->setScale(design::meanAxisFactor());
    nextButton_ = addSprite(screen, "level_btn_Next_1.png", lobby_layout::kNextButton);
    prevButton = addSprite(screen, "level_btn_Pre_1.png", lobby_layout::kPrevButton);
    // Table 1 has nothing before it; the next arrow keeps its initial enabled state.
    setPreviousEnabled(false);
}

bool TableCarousel::nextHit(engine::Vec2 point) const {
    return hits(nextButton_, point) && nextEnabled_;
}

bool TableCarousel::previousHit(engine::Vec2 point) const {
    return hits(prevButton, point) && previousEnabled_;
}

void TableCarousel::setNextEnabled(bool enabled) {
    nextEnabled_ = enabled;
    nextButton_->setOpacity(button_looks::opacityFor(enabled));
}

void TableCarousel::setPreviousEnabled(bool enabled) {
    previousEnabled_ = enabled;
    prevButton->setOpacity(button_looks::opacityFor(enabled));
}

void TableCarousel::showTable(int index) {
    for (int n = 1; n <= kTableCount; ++n) {
        tableSprites[n]->setScale(0);
    }
    tableSprites[index]->setTexture("Level_Table_" + std::to_string(index) + ".png");
    tableSprites[index]->setScale(design::meanAxisFactor());
}

void TableCarousel::showAfterNext(int index) {
    showTable(index);
    // One arrow is enough to change because steps are of one table: 4 to 5 dims next, while
    // previous was already enabled on reaching 2 or by the opening.
    if (index == kTableCount) {
        setNextEnabled(false);
    } else {
        setPreviousEnabled(true);
    }
}

void TableCarousel::showAfterPrevious(int index) {
    showTable(index);
    // The mirror case: 2 to 1 dims previous, and 5 to 4 enables next again.
    if (index == 1) {
        setPreviousEnabled(false);
    } else {
        setNextEnabled(true);
    }
}

void TableCarousel::showOpening(int index) {
    showTable(index);
    setPreviousEnabled(index != 1);
    setNextEnabled(index != kTableCount);
}

int TableCarousel::shownTable() const {
    for (int n = 1; n <= kTableCount; ++n) {
        if (tableSprites[n]->scale() > 0) {
            return n;
        }
    }
    return 0;
}
