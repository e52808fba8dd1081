// The node tree as the runner's `dump scene` shows it.
#include <gtest/gtest.h>

#include "engine/scene/actions.h"
#include "engine/scene/describe.h"
#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"
#include "engine/system/file_system.h"
#include "scene_test_support.h"

using namespace engine;
using nlohmann::json;

namespace {

class DescribeTest : public ::testing::Test {
protected:
    // The members are built in order, so the engine must come before the scene that runScene()
    // gives.
    scene_test::TestEngine t;
    Scene* scene = t.runScene();
};

TEST_F(DescribeTest, NodeHasExactlyTheDumpFields) {
    t.addImage("chip.png", 40, 20);
    Layer* layer = scene->addChild(std::make_unique<Layer>(), 2, 6471);
    layer->setScale(0.5f);
    Sprite* chip = layer->addChild(std::make_unique<Sprite>("chip.png"), -1, 17);
    chip->setPosition(100, 200);
    // No frame is stepped, so the action counts as running while the position stays at (100, 200).
    chip->runAction(moveBy(1, {1, 1}));

    const json dump = describeNode(*scene);
    EXPECT_EQ(dump["type"], "Scene");
    const json& layerDump = dump["children"][0];
    EXPECT_EQ(layerDump["type"], "Layer");
    EXPECT_EQ(layerDump["tag"], 6471);
    EXPECT_EQ(layerDump["z"], 2);

    const json& chipDump = layerDump["children"][0];
    // The whole object is compared, so a field that is added, dropped or renamed fails the test
    // too. For the box, the chip's left and bottom edges are at 80 and 190. Halved round the
    // centre they become 320 - 240/2 = 200 and 568 - 378/2 = 379, and the size 40 × 20 becomes 20
    // × 10.
    const json expected = {
        {"type", "Sprite"},
        {"tag", 17},
        {"z", -1},
        {"pos", {100, 200}},
        {"box", {200, 379, 20, 10}}, // layer halves round the view's centre (320, 568)
        {"anchor", {0.5, 0.5}},
        {"scale", {1, 1}},
        {"rotation", 0},
        {"opacity", 255},
        {"visible", true},
        {"actions", 1},
        {"image", "chip.png"},
        {"children", json::array()},
    };
    EXPECT_EQ(chipDump, expected) << chipDump.dump();
}

TEST_F(DescribeTest, TypesAndExtras) {
    t.addImage("b.png", 10, 10);
    Menu* menu = scene->addChild(std::make_unique<Menu>());
    menu->addChild(std::make_unique<MenuItem>("b.png", "", nullptr));
    const json dump = describeNode(*scene);
    EXPECT_EQ(dump["children"][0]["type"], "Menu");
    EXPECT_EQ(dump["children"][0]["children"][0]["type"], "MenuItem");
    EXPECT_EQ(dump["children"][0]["children"][0]["image"], "b.png");
    EXPECT_EQ(describeNode(Node())["type"], "Node");
    // A label needs a font to measure its text, so these checks are skipped on a machine with no
    // default font.
    if (!FileSystem::defaultFontPath().empty()) {
        testing::internal::CaptureStderr();
        Label label("You Win", "ARLRDBD.ttf", 30);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(describeNode(label)["text"], "You Win");
        EXPECT_EQ(describeNode(label)["type"], "Label");
    }
}

TEST_F(DescribeTest, NumbersAreRoundedForStableDumps) {
    // As a double, 0.1f is about 0.1000000015, so it equals 0.1 only if the rounding is done in
    // double. The second check accepts -0.0 as well, since that compares equal to 0.0.
    EXPECT_EQ(dumpNumber(0.1f), 0.1);
    EXPECT_EQ(dumpNumber(-0.0001f), 0.0);
    EXPECT_EQ(dumpNumber(319.99997f), 320.0);
}

} // namespace
