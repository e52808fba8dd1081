// The spin of the daily wheel: a random start speed, one tick every 0.1 s that turns the wheel
// by the speed and slows it by one degree, the snap to the centre of a segment and the prize.
#include "engine/scene/actions.h"
#include "engine/scene/engine.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"
#include "engine/system/audio_device.h"
#include "engine/system/random_source.h"
#include "session/game_session.h"
#include "state/comman_bridge.h"
#include "state/countdowns.h"
#include "state/game_globals.h"
#include "state/store_keys.h"
#include "wheel/daily_coin.h"
#include "wheel/daily_spin_store.h"
#include "wheel/free_chip.h"
#include "wheel/wheel_stop.h"

namespace dw = game::daily_wheel;

namespace {

constexpr int kSlowestStartSpeed = 50;
constexpr int kFastestStartSpeed = 70;
// The tick is heard only in the fast part of a spin.
constexpr int kTickSoundSpeed = 51;
constexpr float kTickSeconds = 0.1f;
constexpr float kTickSoundSeconds = 0.2f;
constexpr float kSnapSeconds = 0.1f;
constexpr float kArrowWobbleDegrees = 10.f;
constexpr float kArrowWobbleSeconds = 0.5f;
constexpr float kPrizePopupDelaySeconds = 1.5f;
constexpr int kWheelTurnTag = 1;
constexpr int kArrowWobbleTag = 2;

// Each tick turns the wheel by the speed, then slows it by one degree: s + (s - 1) + ... + 1.
float restingRotation(float start, int startSpeed) {
    return start + static_cast<float>(startSpeed * (startSpeed + 1) / 2);
}

} // namespace

void Daily_Coin::spinWheel() {
    spinPrize = 0;
    spinReady = false;
    spinInProgress_ = true;
    wheel_.hideButtons();
    auto wobble = engine::repeatForever(
        engine::sequence(engine::rotateBy(kArrowWobbleSeconds, kArrowWobbleDegrees),
                         engine::rotateBy(kArrowWobbleSeconds, -kArrowWobbleDegrees)));
    wobble->setTag(kArrowWobbleTag);
    wheel_.pointer().stopActionByTag(kArrowWobbleTag);
    wheel_.pointer().runAction(std::move(wobble));
    spinSpeed =
        engine::Engine::current().random().uniformInt(kSlowestStartSpeed, kFastestStartSpeed);
    stopSegment = dw::stopForRotation(restingRotation(wheelTurnTarget_, spinSpeed)).stopSegment;
    storeSpinPrize();
    Rotation_chack();
    schedule("Rotation_chack", kTickSeconds, [this](float) { Rotation_chack(); });
}

// Each turn ends where the next one starts: a tick first brings the wheel to the end of the turn
// before it, so that the wheel turns exactly s + (s - 1) + ... + 1 degrees whatever the order in
// which a frame runs the tick and the turn.
void Daily_Coin::Rotation_chack() {
    engine::Sprite& wheel = wheel_.wheel();
    wheel.stopActionByTag(kWheelTurnTag);
    wheel.setRotation(wheelTurnTarget_);
    if (spinSpeed != 0) {
        if (spinSpeed >= kTickSoundSpeed && !tickSoundBusy) {
            tickSoundBusy = true;
            auto& audio = engine::Engine::current().audio();
            audio.stopAllEffects();
            audio.playEffect("bottlesound.mp3", 1.0f, 0.0f, 1.0f);
            scheduleOnce("sound_true", kTickSoundSeconds, [this](float) { sound_true(); });
        }
        auto turn = engine::rotateBy(kTickSeconds, static_cast<float>(spinSpeed));
        turn->setTag(kWheelTurnTag);
        wheel.runAction(std::move(turn));
        wheelTurnTarget_ += static_cast<float>(spinSpeed);
        spinSpeed -= 1;
        return;
    }
    const dw::WheelStop stop = dw::stopForRotation(wheel.rotation());
    auto snap = engine::rotateTo(kSnapSeconds, stop.snapRotation);
    snap->setTag(kWheelTurnTag);
    wheel.runAction(std::move(snap));
    wheelTurnTarget_ = stop.snapRotation;
    unschedule("Rotation_chack");
    wheel_.pointer().stopActionByTag(kArrowWobbleTag);
    wheel_.pointer().setRotation(0);
    spinWheelDone();
}

void Daily_Coin::sound_true() {
    tickSoundBusy = false;
}

// The spin's end is known from its start speed, so the prize, the used-up spin and the next wait
// are stored together as SPIN is pressed; the wheel's turn only shows them. Backing out of the
// screen or losing the process during the turn can neither re-spin nor lose the prize.
void Daily_Coin::storeSpinPrize() {
    spinPrize = free_Chip[static_cast<std::size_t>(stopSegment - 1)];
    storeDailySpinPrize(spinPrize, session_.bridge(), session_.allowances);
}

void Daily_Coin::spinWheelDone() {
    stopAllActions();
    runAction(engine::sequence(engine::delay(kPrizePopupDelaySeconds),
                               engine::callback([this] { showSpinWheelDonePopup(kPrizeMode); })));
}
