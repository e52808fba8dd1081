/*
 * Runs the game on a test bed and drives its daily wheel through touches, keys, frames and host
 * callbacks. The constructor launches the game over a plain scene; openWheel() must follow before
 * the wheel can be tapped or read. Input goes through the engine's dispatcher and takes effect as
 * frames run, while checks read the live node tree, the wheel's described members, or the bed's
 * store and activity record. The wheel is looked up afresh for each query, so no pointer outlives
 * a popped scene.
 */
#include "tests/wheel/wheel_screen_fixture.h"
#include "app/game_app.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "app/native_callbacks.h"
#include "engine/scene/director.h"
#include "engine/scene/input_dispatcher.h"
#include "engine/scene/label.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/system/random_source.h"
#include "wheel/daily_coin.h"

namespace wheel_tests {
namespace {

// A set ROULETTE_ASSETS wins over the pack in the build folder.
std::filesystem::path assetPack() {
    if (const char* pack = std::getenv("ROULETTE_ASSETS")) {
        return pack;
    }
    return std::filesystem::path(ROULETTE_BINARY_DIR) / "assets";
}

// The screen's buttons are hit by the sizes of their images, so the run sees the real pack.
void linkAssetPack(const std::filesystem::path& into) {
    // The iterator throws when the pack folder is missing, so such a run stops in the constructor.
    // Names already present in the bed's folder are kept.
    for (const auto& entry : std::filesystem::directory_iterator(assetPack())) {
        const auto target = into / entry.path().filename();
        if (!std::filesystem::exists(target)) {
            std::filesystem::create_symlink(entry.path(), target);
        }
    }
}

// Adds a node before its children, so the list is in tree order. A zero scale on either axis hides
// the node and everything below it, whatever the children's own scales.
void collect(const engine::Node& node, bool parentShown, std::vector<ShownNode>& out) {
    const bool shown = parentShown && node.scaleX() != 0.f && node.scaleY() != 0.f;
    ShownNode entry;
    entry.type = node.typeName();
    entry.tag = node.tag();
    entry.shown = shown;
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
        entry.image = sprite->image();
    } else if (const auto* item = dynamic_cast<const engine::MenuItem*>(&node)) {
        entry.image = item->shownImage();
        entry.enabled = item->isEnabled();
    } else if (const auto* label = dynamic_cast<const engine::Label*>(&node)) {
        entry.text = label->text();
    }
    out.push_back(entry);
    for (const auto& child : node.children()) {
        collect(*child, shown, out);
    }
}

} // namespace

// The pack is linked before launch so that the game finds its images from the start. As this runs
// before SetUp, a derived SetUp can change the session's state and then open the wheel.
WheelScreenTest::WheelScreenTest() {
    linkAssetPack(bed.assetFolder());
    bed.app().launch();
    // The wheel goes over a plain scene rather than the splash screen that launch runs.
    bed.engine().director().replaceScene(std::make_unique<engine::Scene>());
    bed.frames(1);
}

void WheelScreenTest::openWheel() {
    bed.engine().director().pushScene(Daily_Coin::createScene(GameApp::current().session()));
    bed.frames(1);
}

void WheelScreenTest::popWheel() {
    bed.engine().director().popScene();
    bed.frames(1);
}

// Looks only at direct children of the running scene, and gives nullptr when another screen is on
// top. The scene keeps ownership.
Daily_Coin* WheelScreenTest::wheel() {
    engine::Scene* scene = bed.engine().director().runningScene();
    if (scene == nullptr) {
        return nullptr;
    }
    for (const auto& child : scene->children()) {
        if (auto* screen = dynamic_cast<Daily_Coin*>(child.get())) {
            return screen;
        }
    }
    return nullptr;
}

nlohmann::json WheelScreenTest::members() {
    nlohmann::json out = nlohmann::json::object();
    Daily_Coin* screen = wheel();
    // EXPECT rather than ASSERT, because ASSERT can't be used in a function that returns a value;
    // the caller then gets an empty object.
    EXPECT_NE(screen, nullptr) << "the daily wheel is not the running screen";
    if (screen != nullptr) {
        screen->describeMembers(out);
    }
    return out;
}

std::size_t WheelScreenTest::stackSize() {
    return bed.engine().director().stackSize();
}

// Press and release fall in separate frames, so each tap moves the game on by two frames.
void WheelScreenTest::tap(float x, float y) {
    auto& input = bed.engine().input();
    input.touchBegan(0, {x, y});
    bed.frames(1);
    input.touchEnded(0, {x, y});
    bed.frames(1);
}

void WheelScreenTest::backKey() {
    auto& input = bed.engine().input();
    input.backKeyPressed();
    input.backKeyReleased();
    bed.frames(1);
}

void WheelScreenTest::seconds(double s) {
    // 60 frames make a second; rounding keeps a product just under a whole number from losing a
    // frame.
    bed.frames(static_cast<int>(std::lround(s * 60)));
}

void WheelScreenTest::hostCallback(const std::string& name) {
    ASSERT_TRUE(dispatchNativeCallback(name));
}

// Tries seeds until one draws `speed`. Another draw from the shared generator before the spin
// would use up the prepared value, and a speed outside 50 to 70 fails after the whole search.
void WheelScreenTest::nextStartSpeedIs(int speed) {
    auto& random = bed.engine().random();
    for (uint32_t seed = 1; seed < 100000; ++seed) {
        random.sharedEngine().seed(seed);
        if (random.uniformInt(50, 70) == speed) {
            // The trial draw moved the generator on, so it is seeded again to make the next draw
            // repeat it.
            random.sharedEngine().seed(seed);
            return;
        }
    }
    FAIL() << "no seed gives the start speed " << speed;
}

// Needs a spin on offer. The wait grows by 0.1 s per unit of start speed: from 50, spinSpeed reads
// 49 after the tap, and 50 * 0.1 + 1.7 gives 6.7 s, or 402 frames.
void WheelScreenTest::spinAndWaitForPopup() {
    tap(320, 525);
    const int speed = members()["spinSpeed"].get<int>() + 1; // one tick has run
    seconds(speed * 0.1 + 0.1 + 1.5 + 0.1);
}

std::vector<ShownNode> WheelScreenTest::nodesOfWheel() {
    std::vector<ShownNode> out;
    if (Daily_Coin* screen = wheel()) {
        collect(*screen, true, out);
    }
    return out;
}

// Matches hidden nodes too, so callers check `shown`. A miss returns shown false but enabled true,
// so a check for a disabled button can't pass on a missing one.
ShownNode WheelScreenTest::find(const std::string& prefix) {
    for (const ShownNode& node : nodesOfWheel()) {
        if ((!node.image.empty() && node.image.rfind(prefix, 0) == 0) ||
            (!node.text.empty() && node.text.rfind(prefix, 0) == 0)) {
            return node;
        }
    }
    return {};
}

// The popup counts as open for as long as its node is attached, including the time it takes to
// close.
bool WheelScreenTest::videoPopupOpen() {
    Daily_Coin* screen = wheel();
    return screen != nullptr && screen->childByTag(Daily_Coin::kVideoPopupTag) != nullptr;
}

int WheelScreenTest::effectsPlayed(const std::string& file) {
    int count = 0;
    for (const auto& effect : bed.activity().effects()) {
        count += effect == file ? 1 : 0;
    }
    return count;
}

int WheelScreenTest::hostCallCount(const std::string& method) {
    int count = 0;
    for (const auto& call : bed.activity().hostCalls()) {
        // An entry can stand for several calls, so the counts are summed, not the entries.
        count += call.method == method ? call.count : 0;
    }
    return count;
}

int WheelScreenTest::storedBalance() {
    return bed.store().getInt("Balance");
}

int64_t WheelScreenTest::now() {
    return bed.clock().nowMs();
}

} // namespace wheel_tests
