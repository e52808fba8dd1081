// Node transforms: world conversion under rotated and scaled ancestors, boxes, hit tests.
#include <gtest/gtest.h>

#include "engine/scene/draw_order.h"
#include "engine/scene/layer.h"
#include "engine/scene/node.h"
#include "scene_test_support.h"
#include "tests/support/case_names.h"

using namespace engine;

namespace {

// Table rows fill this by position, so a row can stop early and keep unit scale and no rotation.
// Reordering the fields would change what the rows mean.
struct Placement {
    Vec2 position;
    Vec2 anchor;
    Size size;
    float scaleX = 1, scaleY = 1;
    float rotation = 0;
};

void place(Node& node, const Placement& p) {
    node.setPosition(p.position);
    node.setAnchorPoint(p.anchor);
    node.setContentSize(p.size);
    node.setScale(p.scaleX, p.scaleY);
    node.setRotation(p.rotation);
}

struct SpaceCase {
    const char* name;
    Placement grandparent, parent, child;
    Vec2 local; // in the child's space
    Vec2 world;
};

class NodeSpaceTest : public ::testing::TestWithParam<SpaceCase> {
protected:
    scene_test::TestEngine t;
};

// Each level maps a point by subtracting the anchor's share of its size, scaling, turning and then
// adding its position. In the row with a child inside a turned parent, (1, 1) scales to (3, 1),
// turns to (1, -3) and moves to (11, -3); the parent's -90 turns that to (3, 11) and its position
// gives (53, 61). Turning before scaling would end elsewhere.
TEST_P(NodeSpaceTest, ConvertsBothWays) {
    const SpaceCase& c = GetParam();
    Node grandparent;
    place(grandparent, c.grandparent);
    Node* parent = grandparent.addChild(std::make_unique<Node>());
    place(*parent, c.parent);
    Node* child = parent->addChild(std::make_unique<Node>());
    place(*child, c.child);

    const Vec2 world = child->convertToWorldSpace(c.local);
    EXPECT_NEAR(world.x, c.world.x, 1e-3) << c.name;
    EXPECT_NEAR(world.y, c.world.y, 1e-3) << c.name;
    // Starts from the table's world point rather than the computed one, so an error in the forward
    // direction can't cancel itself out here.
    const Vec2 back = child->convertToNodeSpace(c.world);
    EXPECT_NEAR(back.x, c.local.x, 1e-3) << c.name;
    EXPECT_NEAR(back.y, c.local.y, 1e-3) << c.name;
}

const Placement kPlain{};

// Rotation is clockwise with y up: (x, y) turned by 90 degrees becomes (y, -x).
INSTANTIATE_TEST_SUITE_P(
    Table, NodeSpaceTest,
    ::testing::Values(
        SpaceCase{"translations add", {{100, 50}}, {{10, 20}}, {{1, 2}}, {0, 0}, {111, 72}},
        SpaceCase{"anchor shifts content",
                  kPlain,
                  {{100, 100}, {0.5f, 0.5f}, {200, 100}},
                  kPlain,
                  {0, 0},
                  {0, 50}},
        SpaceCase{"parent turned 90 clockwise round its anchor",
                  kPlain,
                  {{100, 100}, {0.5f, 0.5f}, {200, 100}, 1, 1, 90},
                  {{200, 50}},
                  {0, 0},
                  {100, 0}},
        SpaceCase{"parent scaled per axis",
                  kPlain,
                  {{0, 0}, {0, 0}, {0, 0}, 2, 0.5f},
                  {{10, 10}},
                  {4, 4},
                  {28, 7}},
        SpaceCase{"grandparent half turn, parent doubled",
                  {{300, 300}, {0, 0}, {0, 0}, 1, 1, 180},
                  {{0, 0}, {0, 0}, {0, 0}, 2, 2},
                  {{10, 0}},
                  {5, 5},
                  {270, 290}},
        SpaceCase{"child turned and scaled inside a turned parent",
                  kPlain,
                  {{50, 50}, {0, 0}, {0, 0}, 1, 1, -90},
                  {{10, 0}, {0, 0}, {0, 0}, 3, 1, 90},
                  {1, 1},
                  {53, 61}},
        SpaceCase{"odd angle",
                  kPlain,
                  {{0, 0}, {0, 0}, {0, 0}, 1, 1, 30},
                  kPlain,
                  {10, 0},
                  {8.660254f, -5.0f}}),
    test_names::describedBy([](const SpaceCase& c) { return c.name; }));

class NodeGeometryTest : public ::testing::Test {
protected:
    // As a fixture member the engine is built before the test body and outlives the nodes declared
    // in it.
    scene_test::TestEngine t;
};

// Turned by 90 degrees, the 100 by 50 node covers 50 by 100. Its centre anchor sits at the
// parent's origin, so the box starts at minus half of each side: (-25, -50).
TEST_F(NodeGeometryTest, BoundingBoxOfATurnedNodeInItsParent) {
    Node node;
    place(node, {{0, 0}, {0.5f, 0.5f}, {100, 50}, 1, 1, 90});
    const Rect box = node.boundingBox();
    EXPECT_FLOAT_EQ(box.origin.x, -25);
    EXPECT_FLOAT_EQ(box.origin.y, -50);
    EXPECT_FLOAT_EQ(box.size.width, 50);
    EXPECT_FLOAT_EQ(box.size.height, 100);
}

TEST_F(NodeGeometryTest, LayersScaleRoundTheirCentreButArePlacedByTheirCorner) {
    Layer layer;
    layer.setContentSize({640, 1136});
    layer.setScale(1, 0.5f);
    const Vec2 centre = layer.convertToWorldSpace({320, 568});
    EXPECT_FLOAT_EQ(centre.x, 320);
    EXPECT_FLOAT_EQ(centre.y, 568);
    const Vec2 corner = layer.convertToWorldSpace({0, 0});
    // The corner lies 568 below the fixed centre; halving that distance leaves it at 568 - 284 =
    // 284.
    EXPECT_FLOAT_EQ(corner.y, 284);
    layer.setScale(1);
    layer.setPosition(0, 1500);
    EXPECT_FLOAT_EQ(layer.convertToWorldSpace({0, 0}).y, 1500);
}

TEST_F(NodeGeometryTest, CachedWorldTransformFollowsAncestorChanges) {
    Node root;
    Node* middle = root.addChild(std::make_unique<Node>());
    Node* leaf = middle->addChild(std::make_unique<Node>());
    // Converting between changes gives a stored world transform the chance to go stale, so a
    // missed invalidation at either ancestor would show in the next check.
    EXPECT_EQ(leaf->convertToWorldSpace({0, 0}), (Vec2{0, 0}));
    root.setPosition(10, 0);
    EXPECT_EQ(leaf->convertToWorldSpace({0, 0}), (Vec2{10, 0}));
    middle->setScale(2);
    root.setRotation(90);
    // (1, 0) doubles to (2, 0), turns clockwise to (0, -2) and moves with the root to (10, -2).
    EXPECT_EQ(leaf->convertToWorldSpace({1, 0}), (Vec2{10, -2}));
    // `moved` takes over ownership and keeps the middle node and the leaf alive; without the root
    // only the doubling is left.
    std::unique_ptr<Node> moved = root.detachChild(middle);
    EXPECT_EQ(leaf->convertToWorldSpace({1, 0}), (Vec2{2, 0}));
}

TEST_F(NodeGeometryTest, ScaleZeroOnAnyAxisOfAnyAncestorHitsNothing) {
    struct Case {
        float parentX, parentY, childX, childY;
    };
    // Flattens one axis of one node at a time, then both axes of both, since a single zero is
    // enough to leave the transform without an inverse.
    const Case cases[] = {{0, 1, 1, 1}, {1, 0, 1, 1}, {1, 1, 0, 1}, {1, 1, 1, 0}, {0, 0, 0, 0}};
    for (const auto& c : cases) {
        Node parent;
        parent.setPosition(100, 100);
        parent.setScale(c.parentX, c.parentY);
        Node* child = parent.addChild(std::make_unique<Node>());
        child->setContentSize({50, 50});
        child->setScale(c.childX, c.childY);
        EXPECT_FALSE(child->hasArea());
        // The collapsed child still passes through its origin at (100, 100), so this point would
        // be hit if flat nodes counted.
        EXPECT_FALSE(child->containsWorldPoint({100, 100}));
        EXPECT_FALSE(child->containsWorldPoint({110, 110}));
        EXPECT_EQ(child->convertToNodeSpace({100, 100}), Node::kNowhere);
        // A caller that does its own rectangle test on the converted point must miss too, so
        // kNowhere has to lie outside the content box.
        EXPECT_FALSE(Rect(0, 0, 50, 50).containsPoint(child->convertToNodeSpace({100, 100})));
    }
}

TEST_F(NodeGeometryTest, ContainsWorldPointCountsEdges) {
    Node parent;
    parent.setScale(2);
    Node* child = parent.addChild(std::make_unique<Node>());
    child->setContentSize({10, 10});
    child->setPosition(5, 5);
    // The parent's scale doubles the child's corners from (5, 5) and (15, 15) to (10, 10) and (30,
    // 30).
    EXPECT_TRUE(child->containsWorldPoint({10, 10}));
    EXPECT_TRUE(child->containsWorldPoint({30, 30}));
    EXPECT_FALSE(child->containsWorldPoint({30.5f, 30}));
}

TEST_F(NodeGeometryTest, ChildrenInZOrderThenInsertionOrder) {
    Node parent;
    Node* a = parent.addChild(std::make_unique<Node>(), 1, 1);
    Node* b = parent.addChild(std::make_unique<Node>(), 0, 2);
    Node* c = parent.addChild(std::make_unique<Node>(), 1, 3);
    Node* d = parent.addChild(std::make_unique<Node>(), -1, 4);
    auto order = [&] {
        std::vector<Node*> nodes;
        for (const auto& child : parent.children())
            nodes.push_back(child.get());
        return nodes;
    };
    EXPECT_EQ(order(), (std::vector<Node*>{d, b, a, c}));
    a->setZOrder(1); // becomes the latest among its equals
    EXPECT_EQ(order(), (std::vector<Node*>{d, b, c, a}));
    EXPECT_EQ(parent.childByTag(3), c);
    EXPECT_EQ(parent.childByTag(9), nullptr);
}

TEST_F(NodeGeometryTest, AddChildKeepsAPresetZOrderAndTag) {
    Node parent;
    auto child = std::make_unique<Node>();
    child->setZOrder(4);
    child->setTag(12);
    Node* raw = parent.addChild(std::move(child));
    EXPECT_EQ(raw->zOrder(), 4);
    EXPECT_EQ(raw->tag(), 12);
}

TEST_F(NodeGeometryTest, DisplayedOpacityCascadesOnlyWhereAsked) {
    Node parent;
    parent.setOpacity(128);
    Node* child = parent.addChild(std::make_unique<Node>());
    child->setOpacity(255);
    // The parent's 128 doesn't reach the child until the parent itself opts in; then 255 * 128 /
    // 255 gives 128.
    EXPECT_EQ(child->displayedOpacity(), 255);
    parent.setCascadeOpacity(true);
    EXPECT_EQ(child->displayedOpacity(), 128);
}

} // namespace

namespace {

TEST(DrawOrder, NegativeZBeforeTheParentAndHiddenSubtreesLeftOut) {
    scene_test::TestEngine t;
    Node root;
    Node* front = root.addChild(std::make_unique<Node>(), 2);
    Node* behind = root.addChild(std::make_unique<Node>(), -1);
    Node* hidden = root.addChild(std::make_unique<Node>(), 1);
    // This node is visible itself and is left out only because its parent is hidden.
    hidden->addChild(std::make_unique<Node>());
    hidden->setVisible(false);
    Node* inner = front->addChild(std::make_unique<Node>(), -3);
    // Z order counts only against the node's own parent and siblings: `inner` has -3 and precedes
    // `front`, yet still comes after the root.
    EXPECT_EQ(drawOrder(root), (std::vector<const Node*>{behind, &root, inner, front}));
}

} // namespace
