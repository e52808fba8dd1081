/*
 * Builds the statistics screen from the settings store and leads back to the lobby. init creates
 * the nodes in parent-first order, and the build methods read the counters and stored results
 * once, turning them into labels that are not refreshed afterwards. A tap on the home button and
 * the back key both end in goHome. describeMembers reports the texts of those same labels together
 * with the hot and cold figures kept from building, so its output matches what the screen was
 * given to show.
 */
#include "stats/statastic.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "effects/helper_class.h"
#include "engine/scene/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/engine.h"
#include "engine/scene/input_dispatcher.h"
#include "engine/scene/label.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/system/random_source.h"
#include "engine/system/settings_store.h"
#include "layout/banner_backdrop.h"
#include "layout/design_space.h"
#include "layout/label_fit.h"
#include "layout/screen_adaptation.h"
#include "session/game_session.h"
#include "state/amount_text.h"
#include "state/comman_bridge.h"
#include "state/store_keys.h"
#include "stats/statistics_layout_data.h"

namespace {

namespace layout = game::statistics_layout;

constexpr const char* kFont = "ARLRDBD.ttf";
constexpr float kCounterFontSize = 25;
constexpr int kEffectsZ = 101;

// A counter as stored, in 64 bits: "Career_bat" and "Career_money_won" are amounts, and amounts
// pass 32 bits.
int64_t storedCount(const CommanBridge& bridge, std::string_view key) {
    return bridge.store().getInt64(key);
}

// A counter as stored, grouped in thousands like every amount, kept within its field.
engine::Label* addCounter(engine::Node& panel, int64_t value, layout::CounterPosition at,
                          int textWidth, engine::Color3 colour) {
    auto* label = panel.addChild(
        std::make_unique<engine::Label>(storedAmountText(value), kFont, kCounterFontSize));
    label->setColor(colour);
    label->setPosition(static_cast<float>(at.x), static_cast<float>(at.y));
    fitLabelWithin(*label, static_cast<float>(textWidth));
    return label;
}

} // namespace

// The order matters: content must exist before the panels, counters and hot and cold lines are
// attached, and buildPanels must run before buildCounters, which hangs its labels on the two
// panels.
void Statastic::init() {
    auto* hints = addChild(std::make_unique<helper_class>(), kEffectsZ);
    hints->Hint_main();
    effects = hints;
    // The listener is kept so that onTouchBegan can switch it off once the home button is hit.
    touchListener =
        listenToTouches([this](const std::vector<engine::Touch>& t) { onTouchBegan(t); });
    keyListener = listenToBackKey([this] { goHome(); });

    statsBackground = addChild(std::make_unique<engine::Sprite>("Statastic_BG.png"));
    statsBackground->setPosition(
        design::onView(layout::kBackgroundPosition.x, layout::kBackgroundPosition.y));
    statsBackground->setScale(design::backgroundScale());

    // Children of this node use plain design coordinates. The background and the home button hang
    // on the screen itself, which is why their positions go through design::onView instead.
    content = addChild(std::make_unique<engine::Node>());
    content->setPosition(GameLayerPositionX, GameLayerPositionY);
    buildPanels();
    buildCounters();
    buildHomeButton();
    buildHotCold();
    addBannerBackdrop(*this);
}

void Statastic::buildPanels() {
    auto* title = content->addChild(std::make_unique<engine::Sprite>("Statastic_Text_1.png"));
    title->setPosition(layout::kTitlePosition);
    title->runAction(engine::repeatForever(
        engine::animate(engine::Animation::numbered("Statastic_Text_%d.png", 13, 0.2f))));

    // Both panels are kept as members because the counter positions are given in each panel's own
    // space, so buildCounters adds the labels as their children.
    summaryPanel = content->addChild(std::make_unique<engine::Sprite>("Statastic_line.png"));
    summaryPanel->setPosition(layout::kSummaryPanelPosition.x, layout::kSummaryPanelPosition.y);
    numbersPanel = content->addChild(std::make_unique<engine::Sprite>("Statastic_Number_1.png"));
    numbersPanel->setPosition(layout::kNumbersPanelPosition.x, layout::kNumbersPanelPosition.y);
    numbersPanel->runAction(engine::repeatForever(
        engine::animate(engine::Animation::numbered("Statastic_Number_%d.png", 15, 0.15f))));
}

void Statastic::buildCounters() {
    const CommanBridge& bridge = session_.bridge();
    // Labels are appended in slot order, so an index into numberLabels is the slot number, and
    // slot 40 comes last.
    for (int slot = 0; slot < layout::kNumberSlotCount; ++slot) {
        const std::string key = store_keys::statasticNumberKey(slot);
        numberLabels.push_back(addCounter(*numbersPanel, storedCount(bridge, key),
                                          layout::numberSlotPositions[slot],
                                          layout::kNumberTextWidth, {0, 0, 0}));
    }
    // summaryLabels must stay parallel to layout::summaryCounters: describeMembers takes the key
    // for label i from entry i of that array.
    for (const auto& counter : layout::summaryCounters) {
        summaryLabels.push_back(addCounter(*summaryPanel, storedCount(bridge, counter.key),
                                           counter.position, layout::kSummaryTextWidth,
                                           {255, 255, 255}));
    }
}

namespace {

// Joins the entries with two spaces: (17, 4) and (37, 3) give "17 x4  00 x3". An empty list gives
// "-", so the heading is not left without a value.
std::string pocketsWithCounts(const std::vector<std::pair<int, int>>& entries) {
    std::string out;
    for (const auto& [pocket, count] : entries) {
        out += (out.empty() ? "" : "  ") + pocketName(pocket) + " x" + std::to_string(count);
    }
    return out.empty() ? "-" : out;
}

// Gives three lines in display order: hot, cold, then the totals. A streak of three reds ends the
// last line with "STREAK 3 red"; without results it ends with "STREAK -".
std::vector<std::string> hotColdLines(const HotCold& figures) {
    std::string streak = "-";
    if (figures.streakLength > 0) {
        streak = std::to_string(figures.streakLength) + " " + figures.streakColour;
    }
    return {"HOT  " + pocketsWithCounts(figures.hot), "COLD  " + pocketsWithCounts(figures.cold),
            "LAST " + std::to_string(figures.results) + ":  RED " + std::to_string(figures.red) +
                "  BLACK " + std::to_string(figures.black) + "  GREEN " +
                std::to_string(figures.green) + "  STREAK " + streak};
}

constexpr float kHotColdFontSize = 20;
// The lines start here and step down by kHotColdLineStep, so the three stand at y 84, 57 and 30.
constexpr float kHotColdTopY = 84;
constexpr float kHotColdLineStep = 27;
constexpr float kHotColdWidest = 600;

} // namespace

// Below the number panel: the hot and cold numbers of the last results the store holds.
void Statastic::buildHotCold() {
    // The figures are kept as a member because describeMembers reports them as numbers next to the
    // finished lines.
    hotCold = hotColdOf(storedResults(session_.bridge()));
    float y = kHotColdTopY;
    for (const std::string& line : hotColdLines(hotCold)) {
        auto* label =
            content->addChild(std::make_unique<engine::Label>(line, kFont, kHotColdFontSize));
        label->setColor({255, 214, 90});
        label->setPosition(320, y);
        const float width = label->contentSize().width;
        // Lines are only ever shrunk: a width of 750 gives a scale of 0.8, while one of 600 or
        // less stays at full size.
        label->setScale(width > kHotColdWidest ? kHotColdWidest / width : 1.0f);
        hotColdLabels.push_back(label);
        y -= kHotColdLineStep;
    }
}

void Statastic::buildHomeButton() {
    const float m = design::meanAxisFactor();
    statsHomeButton = addChild(std::make_unique<engine::Sprite>("Level_btn_Home.png"));
    statsHomeButton->setPosition(
        design::onView(layout::kHomeButtonPosition.x,
                       layout::kHomeButtonPosition.y * Check_Pos_Y - LongdeviceScaleYDiff));
    statsHomeButton->setScale(m);
    // Drawn once while the button is built, so every round of the endless pulse waits equally
    // long.
    const float pause = 0.5f + 0.5f * engine::Engine::current().random().unitFloat();
    // scaleTo takes a final scale, not a factor on the current one, so each target carries m.
    // After the first step the button swings between 0.9 and 0.95 of its normal size.
    statsHomeButton->runAction(engine::repeatForever(engine::sequence(
        engine::easeBackInOut(engine::scaleTo(0.5f, 0.9f * m)),
        engine::easeBackInOut(engine::scaleTo(0.5f, 0.95f * m)), engine::delay(pause))));
}

// Only the first touch counts, and nothing happens while the background still has an action
// running. The point is converted to this screen's space because the home button is its direct
// child and its bounding box is measured there.
void Statastic::onTouchBegan(const std::vector<engine::Touch>& touches) {
    if (touches.empty() || statsBackground->runningActionCount() > 0) {
        return;
    }
    const engine::Vec2 point = convertToNodeSpace(touches.front().location);
    if (!statsHomeButton->boundingBox().containsPoint(point)) {
        return;
    }
    // Switched off before leaving, so that a second tap cannot start another change of scene while
    // the fade runs.
    touchListener->setEnabled(false);
    helper_class::Tap_sound();
    helper_class::Scale_in_out_once(statsHomeButton);
    goHome();
    // The button is still used after goHome, so this screen has to outlive that call; the fade
    // leaves it on view long enough for the press to be seen.
    const float m = design::meanAxisFactor();
    statsHomeButton->runAction(
        engine::sequence(engine::scaleTo(0.2f, 0.9f * m), engine::scaleTo(0.2f, m)));
}

void Statastic::goHome() {
    engine::Engine::current().director().replaceSceneWithFade(
        session_.createScreen(ScreenName::Lobby));
}

// Counters are reported as label text, so amounts appear in their formatted form and as strings,
// not as the stored integers.
void Statastic::describeMembers(nlohmann::json& out) const {
    nlohmann::json summary = nlohmann::json::object();
    for (std::size_t i = 0; i < summaryLabels.size(); ++i) {
        summary[std::string(layout::summaryCounters[i].key)] = summaryLabels[i]->text();
    }
    nlohmann::json numbers = nlohmann::json::array();
    for (const auto* label : numberLabels) {
        numbers.push_back(label->text());
    }
    out["summaryCounters"] = std::move(summary);
    out["numberCounters"] = std::move(numbers);
    auto entries = [](const std::vector<std::pair<int, int>>& list) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& [pocket, count] : list) {
            // As this is a JSON array, the pair is added as an array of its own, such as ["00",
            // 3]. On an object, nlohmann would insert the same braces as a key with its value.
            out.push_back({pocketName(pocket), count});
        }
        return out;
    };
    nlohmann::json lines = nlohmann::json::array();
    for (const auto* label : hotColdLabels) {
        lines.push_back(label->text());
    }
    // Each inner list has two elements and begins with a string, which makes nlohmann build an
    // object here instead of an array of pairs.
    out["hotCold"] = {{"results", hotCold.results},
                      {"hot", entries(hotCold.hot)},
                      {"cold", entries(hotCold.cold)},
                      {"red", hotCold.red},
                      {"black", hotCold.black},
                      {"green", hotCold.green},
                      {"streakColour", hotCold.streakColour},
                      {"streakLength", hotCold.streakLength},
                      {"lines", lines}};
}
