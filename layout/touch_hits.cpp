/*
 * Tests touches against node geometry; hits() needs a non-null node, while hitsWorldPoint() takes
 * null as a miss.
 */
#include "layout/touch_hits.h"

#include "engine/scene/node.h"

bool hits(const engine::Node* node, engine::Vec2 point) {
    return node->hasArea() && node->boundingBox().containsPoint(point);
}

bool hitsWorldPoint(const engine::Node* node, engine::Vec2 world) {
    return node != nullptr && node->containsWorldPoint(world);
}
