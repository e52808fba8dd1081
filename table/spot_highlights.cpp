/*
 * Creates one hidden shadow per highlight index and one hidden probe, then only switches
 * visibility and moves the probe. build() has to run first, since the other methods use the stored
 * sprite pointers without testing them. The sprites belong to the game layer's tree, so this
 * object must not be used once that tree is gone.
 */
#include "table/spot_highlights.h"

#include <memory>

#include "engine/scene/animation.h"
#include "engine/scene/sprite.h"
#include "layout/table_layout.h"
#include "table/bet_spots_data.h"
#include "table/spot_highlights_data.h"
#include "table/table_nodes.h"

using namespace table_layout;

void SpotHighlights::build(engine::Node& gameLayer) {
    namespace spots = game::bet_spots;
    for (int n = 1; n <= kHighlightCount; ++n) {
        auto* highlight = table_nodes::addSprite(
            gameLayer, engine::numberedName("Shadow_sprite_%d.png", spots::highlightImage(n)), {});
        highlight->setAnchorPoint({0.5f, 0});
        // Numbers stand on their own spot point; the outside boxes take theirs from a table that
        // begins at 37, so highlightAnchor() must not be asked for a lower index.
        if (n <= 36) {
            const auto point = spots::spotPoint(n);
            highlight->setPosition(at(static_cast<float>(point.x), static_cast<float>(point.y)));
        } else {
            const auto anchor = spots::highlightAnchor(n);
            highlight->setPosition(at(static_cast<float>(anchor.x), static_cast<float>(anchor.y)));
        }
        highlight->setVisible(false);
        highlightSprites[static_cast<std::size_t>(n)] = highlight;
    }
    touchCursor = gameLayer.addChild(std::make_unique<engine::Sprite>("Spin_ball.png"), kCursorZ);
    touchCursor->setAnchorPoint({0.5f, 0.05f});
    touchCursor->setScale(0.3f);
    // No method here makes the probe visible again: it serves only for its position and box.
    touchCursor->setVisible(false);
}

void SpotHighlights::show(const std::vector<int>& indices) {
    for (int index : indices) {
        show(index);
    }
}

void SpotHighlights::show(int index) {
    // Shadows add to those already lit, so a caller that wants a new set calls hideAll() first. An
    // index out of range is skipped.
    if (index >= 1 && index <= kHighlightCount) {
        highlightSprites[static_cast<std::size_t>(index)]->setVisible(true);
    }
}

void SpotHighlights::hideAll() {
    // Starts at 1 because slot 0 is never filled and stays null.
    for (std::size_t n = 1; n < highlightSprites.size(); ++n) {
        highlightSprites[n]->setVisible(false);
    }
}

bool SpotHighlights::isShown(int index) const {
    return index >= 1 && index <= kHighlightCount &&
           highlightSprites[static_cast<std::size_t>(index)]->isVisible();
}

void SpotHighlights::moveProbe(engine::Vec2 inGameLayer) {
    touchCursor->setPosition(inGameLayer);
}

void SpotHighlights::parkProbe() {
    table_nodes::park(*touchCursor);
}

engine::Rect SpotHighlights::probeBox() const {
    return touchCursor->boundingBox();
}
