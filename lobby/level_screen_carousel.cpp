/*
 * Places the five table sprites on one spot and picks the one on show by scale alone: the plain
 * sprite scale for it, 0 for the others. The opacity of an arrow is both its look and its state,
 * since the hit tests read it back. build must run first, because the other methods follow the
 * sprite pointers it sets.
 */
#include "lobby/level_screen_carousel.h"

#include <string>

#include "engine/scene/animation.h"
#include "engine/scene/sprite.h"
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
    for (int n = 1; n <= 5; ++n) {
        // Slot n holds table n and slot 0 stays null, which is why the loops over the tables start
        // at 1.
        tableSprites[n] = addSprite(screen, engine::numberedName("Level_Table_%d.png", n).c_str(),
                                    lobby_layout::kCarouselTable);
        tableSprites[n]->setScale(0);
    }
    tableSprites[1]->setScale(design::meanAxisFactor());
    nextButton_ = addSprite(screen, "level_btn_Next_1.png", lobby_layout::kNextButton);
    prevButton = addSprite(screen, "level_btn_Pre_1.png", lobby_layout::kPrevButton);
    prevButton->setOpacity(kDimmed);
}

bool TableCarousel::nextHit(engine::Vec2 point) const {
    return hits(nextButton_, point) && nextButton_->opacity() == kEnabled;
}

bool TableCarousel::previousHit(engine::Vec2 point) const {
    return hits(prevButton, point) && prevButton->opacity() == kEnabled;
}

void TableCarousel::showTable(int index) {
    for (int n = 1; n <= kTableCount; ++n) {
        tableSprites[n]->setScale(0);
    }
    tableSprites[index]->setTexture("Level_Table_" + std::to_string(index) + ".png");
    tableSprites[index]->setScale(design::meanAxisFactor());
}

// Counts on moves of one table at a time. The step from 1 to 2 lights the previous arrow, so the
// step from 4 to 5 has only the next arrow to dim.
void TableCarousel::showAfterNext(int index) {
    showTable(index);
    if (index == kTableCount) {
        nextButton_->setOpacity(kDimmed);
    } else {
        prevButton->setOpacity(kEnabled);
    }
}

void TableCarousel::showAfterPrevious(int index) {
    showTable(index);
    if (index == 1) {
        prevButton->setOpacity(kDimmed);
    } else {
        nextButton_->setOpacity(kEnabled);
    }
}

int TableCarousel::shownTable() const {
    for (int n = 1; n <= kTableCount; ++n) {
        // At most one table has a scale above 0, so the first one found is the answer.
        if (tableSprites[n]->scale() > 0) {
            return n;
        }
    }
    return 0;
}
