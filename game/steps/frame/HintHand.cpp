/*
 * Runs the hand as one endless animation at a time: each hint goes through startOver(), which
 * stops the old loop before placing the hand and starting the new one.
 */
#include "game/steps/frame/HintHand.h"

namespace game {

void HintHand::bob(Vec2 at, Vec2 reach, Seconds eachWay) {
    startOver(at, sequence(show(), bobbing(at, reach, eachWay)));
}

void HintHand::bobUnseen(Vec2 at, Vec2 reach) {
    startOver(at, bobbing(at, reach, 0.7_s));
}

void HintHand::tapPulse(Vec2 at) {
    rotation = pointingUp;
    startOver(at, sequence(show(), pulse(0.3_s, grid.minScale, 1.1), hide(), wait(0.7_s)));
}

// Hidden on the way back, so that only the wanted direction is shown.
void HintHand::swipe(Vec2 from, Vec2 to) {
    startOver(from, sequence(show(), moveTo(0.7_s, to), hide(), moveTo(0.7_s, from), wait(0.5_s)));
}

void HintHand::dismiss() {
    stopAllActions();
    visible = false;
}

void HintHand::startOver(Vec2 at, Action animation) {
    stopAllActions();
    position = at;
    run(forever(std::move(animation)));
}

// Ends where it began, so the loop does not drift.
Action HintHand::bobbing(Vec2 at, Vec2 reach, Seconds eachWay) const {
    return sequence(moveTo(eachWay, at + grid(reach)), moveTo(eachWay, at));
}

} // namespace game
