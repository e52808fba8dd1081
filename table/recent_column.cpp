/*
 * Draws the recent results as chips on a panel and moves them down as new ones arrive. build()
 * reads the newest tag and the pockets from the store; after that addNumber() works on the nodes
 * alone and writes nothing back. Each entry's node carries its result's tag, which is how a later
 * addNumber() finds the entries to move.
 */
#include "table/recent_column.h"

#include <memory>
#include <string>

#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "layout/table_layout.h"
#include "state/comman_bridge.h"
#include "state/store_keys.h"
#include "table/pocket_text.h"
#include "table/table_nodes.h"
#include "table/wheel_pockets_data.h"

using engine::Vec2;
using table_layout::kFont;

// The panel and the newest tag have to be in place before rebuild(), which uses both.
void RecentColumn::build(engine::Node& gameLayer) {
    recentPanel = gameLayer.addChild(std::make_unique<engine::Layer>());
    table_nodes::addSprite(*recentPanel, "Play_area_Panel.png", table_layout::kRecentPanelPosition);
    recentTag_ = bridge_.GetIntUserDefault(store_keys::kDisplayTag);
    rebuild();
}

void RecentColumn::rebuild() {
    float y = kRecentTopY;
    // Newest first from the top: six entries lie at y 875, 792, 709, 626, 543 and 460, all above
    // the limit of 404.
    for (int tag : recentTagsToShow(recentTag_)) {
        const int pocket = bridge_.GetIntUserDefault(store_keys::displayNumberKey(tag));
        addEntry(tag, pocket, {64, y});
        y -= kRecentStep;
    }
}

void RecentColumn::addEntry(int tag, int pocket, Vec2 position) {
    // Any pocket that is not red, the zeros included, gets the black picture.
    const bool red =
        game::wheel_pockets::pocketColour(pocket) == game::wheel_pockets::PocketColour::Red;
    auto* entry = recentPanel->addChild(
        std::make_unique<engine::Sprite>(red ? "Play_area_RED.png" : "Play_area_Black.png"), 0,
        tag);
    entry->setPosition(position);
    auto* label = entry->addChild(std::make_unique<engine::Label>(pocketText(pocket), kFont, 35));
    // The label is a child of the chip, so half the chip's size centres it, and it moves along
    // with the chip.
    label->setPosition(entry->contentSize().width / 2, entry->contentSize().height / 2);
    if (entry->position().y < kRecentLowestY) {
        table_nodes::park(*entry);
    }
}

void RecentColumn::addNumber(int tag, int pocket) {
    recentTag_ = tag;
    addEntry(recentTag_, pocket, {64, kRecentTopY});
    // The tags to move exclude the new one, which stays on top. With tag 107 the entries 101 to
    // 106 each drop by 83; 101 goes from 460 to 377, below 404, and is removed. A tag without a
    // node is passed over.
    for (int tag : shiftedRecentTags(recentTag_)) {
        if (engine::Node* older = recentPanel->childByTag(tag)) {
            older->setPosition(older->position() - Vec2{0, kRecentStep});
            if (older->position().y < kRecentLowestY) {
                // Off the column for good: parked, and gone, so that a long session at the
                // table does not keep one chip per spin it ever made.
                table_nodes::park(*older);
                // The tree owns the node, so this has to be the last use of `older`.
                older->removeFromParent();
            }
        }
    }
}
