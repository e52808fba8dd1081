/*
 * Builds the roulette wheel out of sprites and plays its spins. startSpin plans the turns and the
 * landing delay, from which pocketReached and aimBall work; advanceBall then moves the ball one
 * point a call, and showLanding marks the pocket and fills in the result. The unseen wheelFrame
 * and the drawn wheelRotor get the same angles and turns, so a point measured in the frame matches
 * the rotor. aimBall has to come between startSpin and the first advanceBall, because startSpin
 * keeps the previous spin's bend and called pocket.
 */
#include "table/wheel_view.h"

#include <algorithm>
#include <memory>

#include "effects/sound_effect.h"
#include "engine/scene/actions.h"
#include "engine/scene/engine.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/system/random_source.h"
#include "layout/table_layout.h"
#include "table/ball_path.h"
#include "table/pocket_text.h"
#include "table/pop_in_and_out.h"
#include "table/table_nodes.h"
#include "table/wheel_pockets_data.h"

using engine::Vec2;
using namespace table_layout;
using table_nodes::addSprite;

namespace {

constexpr float kResultShownFor = 2.5f;

const char* resultDisplayImage(int pocket) {
    switch (game::wheel_pockets::pocketColour(pocket)) {
    case game::wheel_pockets::PocketColour::Red:
        return "Sping_display_1.png";
    case game::wheel_pockets::PocketColour::Green:
        return "Sping_display_3.png";
    case game::wheel_pockets::PocketColour::Black:
        break;
    }
    return "Sping_display_2.png";
}

} // namespace

void WheelView::build(engine::Node& gameLayer) {
    resultDisplay_ = addSprite(gameLayer, "Sping_display_1.png",
                               at(kResultDisplayPosition.x, kResultDisplayPosition.y), 10);
    // At scale 0 the display, with its rays and number, stays unseen until a spin pops it up.
    resultDisplay_->setScale(0);
    const engine::Size display = resultDisplay_->contentSize();
    auto* rays =
        resultDisplay_->addChild(std::make_unique<engine::Sprite>("Play_Area_Rayes.png"), -1);
    rays->setPosition(imageCentre(display));
    rays->setVisible(true);
    rays->runAction(engine::repeatForever(engine::rotateBy(10.0f, -360.0f)));
    resultLabel_ = resultDisplay_->addChild(std::make_unique<engine::Label>("15", kFont, 100));
    resultLabel_->setPosition(resultNumberPosition(display));

    wheelBase = addSprite(gameLayer, "Spin_ani_1.png", at(kWheelCentre.x, kWheelCentre.y));
    wheelFrame = addSprite(gameLayer, "Spin_ani_1.png", at(kWheelCentre.x, kWheelCentre.y));
    // Fully transparent: the frame is there for its turning coordinate space, in which the pocket
    // points are given, while wheelBase itself stands still.
    wheelFrame->setOpacity(0);
    const engine::Size wheel = wheelBase->contentSize();
    wheelRotor = addSprite(*wheelBase, "Spin_ani_2.png", imageCentre(wheel));
    ball_ = addSprite(gameLayer, "Spin_ball.png", at(kBallStart.x, kBallStart.y));
    for (int pocket = 0; pocket < game::wheel_pockets::kPocketCount; ++pocket) {
        const auto point = game::wheel_pockets::pocketPoints[static_cast<std::size_t>(pocket)];
        auto* marker = addSprite(*wheelFrame, "Spin_ball.png",
                                 {static_cast<float>(point.x), static_cast<float>(point.y)});
        marker->setVisible(false);
        pocketMarkers[static_cast<std::size_t>(pocket)] = marker;
    }
    // Dividing by 2^32 maps a draw to 0 up to but not including 1: a draw of 2147483648 gives 0.5,
    // so a start of 180 degrees.
    const double unit =
        static_cast<double>(engine::Engine::current().random().next32()) / 4294967296.0;
    const float start = static_cast<float>(unit * 360.0);
    wheelFrame->setRotation(start);
    wheelRotor->setRotation(start);
}

void WheelView::startSpin(float wheelStopsAt, float spinEndSoundAt) {
    for (engine::Sprite* marker : pocketMarkers) {
        marker->setVisible(false);
    }
    engine::RandomSource& random = engine::Engine::current().random();
    std::array<uint32_t, 4> draws{};
    for (uint32_t& draw : draws) {
        draw = random.next32();
    }
    turns_ = planWheelTurns(wheelFrame->rotation(), draws);
    // Without this the first advanceBall would measure the wheel's step from an angle of the spin
    // before.
    previousRotation_ = turns_.start;
    for (engine::Sprite* wheel : {wheelFrame, wheelRotor}) {
        wheel->stopAllActions();
        wheel->setRotation(turns_.start);
        // The legs end at 1.3, 3.8 and 6.3 seconds, so a landing 4.0 to 4.5 seconds in falls
        // within the last, evenly turning leg.
        wheel->runAction(engine::sequence(engine::rotateBy(1.3f, turns_.turns[0]),
                                          engine::rotateBy(2.5f, turns_.turns[1]),
                                          engine::rotateBy(2.5f, turns_.turns[2])));
    }
    resultDisplay_->stopAllActions();
    resultDisplay_->runAction(popInAndOut(wheelStopsAt, kResultShownFor));

    const double unit = static_cast<double>(random.next32()) / 4294967296.0;
    ballLandDelay_ = 4.0f + 0.5f * static_cast<float>(unit);

    // Drops an end sound still waiting from an earlier spin.
    wheelBase->stopAllActions();
    wheelBase->runAction(engine::sequence(engine::callback([] { playEffect("spin.mp3"); }),
                                          engine::delay(spinEndSoundAt),
                                          engine::callback([] { playEffect("spinend.mp3"); })));
    ballPathIndex_ = 0;
}

int WheelView::pocketReached() const {
    // The leading :: picks the free function; the plain name would find this member, which takes
    // no arguments.
    return ::pocketReached(turns_, ballLandDelay_);
}

void WheelView::aimBall(int pocket) {
    calledPocket_ = pocket;
    bend_ = runBend(turns_, ballLandDelay_, pocket);
}

bool WheelView::advanceBall() {
    ++ballPathIndex_;
    // The counter may run past the path, but the point is held at the last one, so further calls
    // leave the index there and return false.
    const int index = std::min(ballPathIndex_, kBallPathPoints - 1);
    // The called pocket where the turning wheel will have it when this frame is drawn (the ball
    // steps before the wheel's turn does, and the turn is even from frame to frame): the ball
    // settles into it and turns with it, whatever frame the landing check comes on.
    const float rotation = wheelFrame->rotation();
    // If the wheel went from 88 to 90 degrees since the last step, the pocket is taken at 92.
    const float drawnAt = rotation + (rotation - previousRotation_);
    previousRotation_ = rotation;
    const auto& centre = game::wheel_pockets::pocketPoints[static_cast<std::size_t>(calledPocket_)];
    const Vec2 pocket =
        fromWheelSpace({static_cast<float>(centre.x), static_cast<float>(centre.y)}, drawnAt);
    const Vec2 point = ballPointAt(index, bend_, landingIndex(ballLandDelay_), pocket);
    ball_->setPosition(at(point.x, point.y));
    return ballPathIndex_ < kBallPathPoints;
}

Vec2 WheelView::ballInWheel() const {
    // Goes through world space because the ball hangs in the game layer, not in the wheel; the
    // result allows for the wheel's current angle.
    const Vec2 world = ball_->parent()->convertToWorldSpace(ball_->position());
    return wheelFrame->convertToNodeSpace(world);
}

void WheelView::showLanding(int pocket) {
    // `pocket` indexes the array unchecked, so it must be from 0 to kPocketCount - 1. The marker
    // is the frame's child and keeps turning with it.
    pocketMarkers[static_cast<std::size_t>(pocket)]->setVisible(true);
    ball_->stopAllActions();
    resultDisplay_->setTexture(resultDisplayImage(pocket));
    resultLabel_->setColor({255, 255, 255});
    // Must be set before the display pops up, or it would show the previous number.
    resultLabel_->setText(pocketText(pocket));
}

float WheelView::wheelRotation() const {
    return wheelFrame->rotation();
}

void WheelView::parkBall() {
    table_nodes::park(*ball_);
}

bool WheelView::isMarkerShown(int pocket) const {
    // The range test comes first, so a pocket outside the table gives false without touching the
    // array.
    return pocket >= 0 && pocket < game::wheel_pockets::kPocketCount &&
           pocketMarkers[static_cast<std::size_t>(pocket)]->isVisible();
}
