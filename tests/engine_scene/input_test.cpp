// Touch and key delivery: order, enabled flags, covered scenes, fades, menus.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/input_dispatcher.h"
#include "engine/scene/key_names.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/node.h"
#include "scene_test_support.h"

using namespace engine;

namespace {

class InputTest : public ::testing::Test {
protected:
    // Must stay first: the dispatcher and the scene below are taken from it as the fixture is
    // built.
    scene_test::TestEngine t;
    InputDispatcher& input = t.engine->input();
    Scene* scene = t.runScene();
    std::vector<std::string> log;

    // Adds a listener that logs what it hears as name:phase:count, such as "front:began:1". The
    // dispatcher takes the listener; the returned pointer lets a test switch it on and off while
    // the owner node lives.
    TouchListener* listen(Node& owner, std::string name) {
        auto listener = std::make_unique<TouchListener>();
        auto note = [this, name](const char* phase) {
            // The name is copied because the parameter is gone once listen() returns. The phase
            // may stay a pointer, since it points at a string literal.
            return [this, name, phase](const std::vector<Touch>& touches) {
                log.push_back(name + ":" + phase + ":" + std::to_string(touches.size()));
            };
        };
        listener->onBegan = note("began");
        listener->onMoved = note("moved");
        listener->onEnded = note("ended");
        listener->onCancelled = note("cancelled");
        return input.addTouchListener(owner, std::move(listener));
    }
    void tap(Vec2 point) {
        input.touchBegan(0, point);
        input.touchEnded(0, point);
    }
};

TEST_F(InputTest, FrontMostNodeHearsFirst) {
    Node* back = scene->addChild(std::make_unique<Node>(), -1);
    Node* front = scene->addChild(std::make_unique<Node>(), 5);
    Node* middle = scene->addChild(std::make_unique<Node>(), 0);
    // Registered in an order unlike the expected one, so the result must come from the tree. The
    // scene hears before its child at z -1, because that child is drawn behind it.
    listen(*back, "back");
    listen(*middle, "middle");
    listen(*front, "front");
    listen(*scene, "scene");
    input.touchBegan(0, {1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"front:began:1", "middle:began:1", "scene:began:1",
                                             "back:began:1"}));
}

TEST_F(InputTest, TouchCarriesItsHistory) {
    Touch seen;
    auto listener = std::make_unique<TouchListener>();
    // Each move overwrites the copy, so the checks see the second move: its previous location is
    // that of the first move, and its start is still where the touch began.
    listener->onMoved = [&](const std::vector<Touch>& touches) { seen = touches.front(); };
    input.addTouchListener(*scene, std::move(listener));
    input.touchBegan(3, {1, 1});
    input.touchMoved(3, {2, 2});
    input.touchMoved(3, {5, 4});
    EXPECT_EQ(seen.id, 3);
    EXPECT_EQ(seen.location, (Vec2{5, 4}));
    EXPECT_EQ(seen.previousLocation, (Vec2{2, 2}));
    EXPECT_EQ(seen.startLocation, (Vec2{1, 1}));
    input.touchEnded(3, {5, 4});
    // An ended touch must be forgotten, or its id would go on counting as a finger that is down.
    EXPECT_TRUE(input.activeTouches().empty());
}

TEST_F(InputTest, DisabledListenerHearsNothingUntilEnabledAgain) {
    TouchListener* listener = listen(*scene, "l");
    listener->setEnabled(false);
    tap({1, 1});
    EXPECT_TRUE(log.empty());
    listener->setEnabled(true);
    tap({1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"l:began:1", "l:ended:1"}));
}

TEST_F(InputTest, CoveredSceneHearsNothingUntilUncovered) {
    listen(*scene, "covered");
    auto top = std::make_unique<Scene>();
    // A listener may be added to a scene that isn't running yet; it hears touches once its scene
    // is on top.
    listen(*top, "top");
    t.director().pushScene(std::move(top));
    tap({1, 1});
    t.director().popScene();
    // Lets the popped scene be destroyed, its listener with it, before the second tap.
    t.step();
    tap({1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"top:began:1", "top:ended:1", "covered:began:1",
                                             "covered:ended:1"}));
}

TEST_F(InputTest, NothingIsDeliveredDuringAFade) {
    auto incoming = std::make_unique<Scene>();
    listen(*incoming, "in");
    auto keys = std::make_unique<KeyListener>();
    keys->onReleased = [&](Key) { log.push_back("key"); };
    input.addKeyListener(*incoming, std::move(keys));
    t.director().replaceSceneWithFade(std::move(incoming));
    // One frame short of the default 30, so the fade is still on although the incoming scene
    // already runs.
    t.step(29);
    tap({1, 1});
    input.backKeyPressed();
    input.backKeyReleased();
    EXPECT_TRUE(log.empty());
    t.step();
    tap({1, 1});
    // Only a release is sent, and it is delivered: a key listener can't count on having heard the
    // press first.
    input.backKeyReleased();
    EXPECT_EQ(log, (std::vector<std::string>{"in:began:1", "in:ended:1", "key"}));
}

TEST_F(InputTest, ListenersDieWithTheirNode) {
    Node* node = scene->addChild(std::make_unique<Node>());
    listen(*node, "n");
    node->removeFromParent();
    // Tapped both before and after a frame: the listener must be silent as soon as its node leaves
    // the tree, not just once the node is destroyed.
    tap({1, 1});
    t.step();
    tap({1, 1});
    EXPECT_TRUE(log.empty());
}

TEST_F(InputTest, ListenerRemovingItsNodeDuringDeliveryIsSafe) {
    // In front of the scene, so its handler runs first and the scene's listener is still waiting
    // when the node goes.
    Node* node = scene->addChild(std::make_unique<Node>(), 1);
    auto listener = std::make_unique<TouchListener>();
    listener->onBegan = [&](const std::vector<Touch>&) {
        node->removeFromParent();
        t.step(); // a frame passes inside the handler: the node is gone after it
    };
    input.addTouchListener(*node, std::move(listener));
    listen(*scene, "scene");
    input.touchBegan(0, {1, 1});
    input.touchEnded(0, {1, 1});
    // Delivery carries on to the scene's listener after the removal, and the later end of the
    // touch doesn't reach the removed one.
    EXPECT_EQ(log, (std::vector<std::string>{"scene:began:1", "scene:ended:1"}));
}

TEST_F(InputTest, BackKeyReachesKeyListeners) {
    auto keys = std::make_unique<KeyListener>();
    keys->onPressed = [&](Key key) { log.push_back(key == Key::Back ? "pressed" : "?"); };
    keys->onReleased = [&](Key) { log.push_back("released"); };
    input.addKeyListener(*scene, std::move(keys));
    input.backKeyPressed();
    input.backKeyReleased();
    EXPECT_EQ(log, (std::vector<std::string>{"pressed", "released"}));
}

// Every key reaches the listeners as itself, and its name and code say which it is.
TEST_F(InputTest, EveryKeyReachesKeyListenersAsItself) {
    auto keys = std::make_unique<KeyListener>();
    keys->onPressed = [&](Key key) { log.push_back("pressed " + std::string(keyName(key))); };
    keys->onReleased = [&](Key key) { log.push_back("released " + std::string(keyName(key))); };
    input.addKeyListener(*scene, std::move(keys));
    std::vector<std::string> expected;
    std::set<int> codes;
    // The names hold one alias: "escape" gives the back key, whose own name is a different one.
    // What is logged is therefore compared with keyName(), not with the name looked up.
    for (std::string_view name : keyNames()) {
        const std::optional<Key> key = keyNamed(name);
        // Stops the test here on an unknown name, since the optional is dereferenced next.
        ASSERT_TRUE(key) << name;
        input.keyPressed(*key);
        input.keyReleased(*key);
        const std::string shown(keyName(*key)); // escape is the back key
        expected.push_back("pressed " + shown);
        expected.push_back("released " + shown);
        codes.insert(keyCode(*key));
    }
    EXPECT_EQ(log, expected);
    EXPECT_EQ(codes.size(), keyNames().size() - 1) << "one code a key; escape is back's";
    // A name that isn't in the table gives no key instead of a default one.
    EXPECT_FALSE(keyNamed("home"));
    EXPECT_EQ(digitOf(Key::Digit1), 1);
    EXPECT_EQ(digitOf(Key::Digit5), 5);
    // 0 is the answer for a key that is not a digit.
    EXPECT_EQ(digitOf(Key::Enter), 0);
    EXPECT_EQ(digitOf(Key::Back), 0);
}

// The base fixture is built first, so the engine and the running scene are ready for this
// constructor to add a menu to.
class MenuTest : public InputTest {
protected:
    MenuTest() {
        t.addImage("button.png", 100, 40);
        t.addImage("button_down.png", 100, 40);
        // In front of the scene, so the menu is offered a touch before the "screen" listener is.
        menu = scene->addChild(std::make_unique<Menu>(), 1);
        item = menu->addChild(std::make_unique<MenuItem>("button.png", "button_down.png",
                                                         [this](MenuItem&) { ++activations; }));
        item->setPosition(200, 300); // covers x 150..250, y 280..320
        // Logs the touches the menu lets through; an empty log means that the menu kept them.
        listen(*scene, "screen");
    }
    Menu* menu = nullptr;
    MenuItem* item = nullptr;
    int activations = 0;
};

TEST_F(MenuTest, PressSelectsAndReleaseInsideActivates) {
    input.touchBegan(0, {200, 300});
    EXPECT_TRUE(item->isSelected());
    EXPECT_EQ(item->shownImage(), "button_down.png");
    // Not the point that was pressed, but still inside the button: a release counts anywhere
    // within the item.
    input.touchEnded(0, {240, 310});
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(log.empty()); // the menu claimed the touch
}

TEST_F(MenuTest, ReleaseOutsideOnlyUnselects) {
    input.touchBegan(0, {200, 300});
    // x = 400 is beyond the button's right edge at 250, so the item is unselected during the move,
    // before the release.
    input.touchMoved(0, {400, 300});
    EXPECT_FALSE(item->isSelected());
    input.touchEnded(0, {400, 300});
    EXPECT_EQ(activations, 0);
    // The menu keeps a touch it has claimed, even when the finger is lifted outside its items.
    EXPECT_TRUE(log.empty());
}

TEST_F(MenuTest, TouchesBesideTheItemsGoToOtherListeners) {
    tap({10, 10});
    EXPECT_EQ(activations, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"screen:began:1", "screen:ended:1"}));
}

TEST_F(MenuTest, HiddenDisabledOrSquashedItemsAreNotPressed) {
    // One obstacle at a time: each is undone before the next is set, so each tap tests a single
    // reason for refusing the press.
    item->setEnabled(false);
    tap({200, 300});
    item->setEnabled(true);
    item->setVisible(false);
    tap({200, 300});
    item->setVisible(true);
    menu->setScale(0);
    tap({200, 300});
    EXPECT_EQ(activations, 0);
    // Three refused taps, each heard by the screen as a began and an ended: 3 × 2 = 6.
    EXPECT_EQ(log.size(), 6u);
}

TEST_F(MenuTest, CallbackMayRemoveTheMenu) {
    // This replaces the counting callback set in the constructor, so it has to count for itself.
    // It removes the menu while the menu is still handling the release, so the menu and its item
    // must survive until the handler returns.
    item->setCallback([this](MenuItem&) {
        ++activations;
        menu->removeFromParent();
    });
    tap({200, 300});
    t.step();
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(scene->childByTag(Node::kNoTag), nullptr);
    // The spot where the button was: the count stays at 1, because the removed menu no longer
    // hears touches.
    tap({200, 300});
    EXPECT_EQ(activations, 1);
}

} // namespace
