/*
 * Runs three stages: carrying the pot to the mixer, sliding the knob to start it, and sliding it
 * back to stop it. Moves and releases go both to the base class, which drags the pot, and to the
 * mixer, which moves the knob; a move does nothing where nothing is held. The mixer itself calls
 * for the last stage and ends the step through afterStop.
 */
#include "game/steps/batter/Screen4.h"

namespace game {

// The mixer's look refers to pot and potContents, so both must stay declared before mixer.
Screen4::Screen4()
    : StepScreen({.note = 5, .nextStep = 5, .dropPoint = {366, 164}}),
      mixer(*this, *this,
            {.bladeDown = {318, 280},
             .batterBeforeBlade = "scene3_flour_poring1.png",
             .batterBehindBlade = "scene3_flour_poring2.png",
             .ingredients = potContents,
             .potBatter = pot.addBatter("scene3_flour_poring.png", transparent),
             .potFront = pot.potFront,
             .afterStop = after(2_s, finale())}) {
    pickHint.rotation = HintHand::pointingLeft;
    pickHint.bobUnseen(grid.workSpot({532, 170}, mixerX), {20, 0});
}

void Screen4::enterStage() {
    // The mixer stages have nothing to slide in, so their hint comes at once.
    if (stageNumber != PotToMixer)
        return HandIndication();
    arm(pot.potBack);
    pot.run(moveTo(1_s, potHome));
    run(after(1_s, showHint()));
}

void Screen4::pointAtTask() {
    if (stageNumber == PotToMixer)
        handHint.bob(grid(813, 330));
    else if (stageNumber == MixerOn)
        mixer.offerStart();
    else
        mixer.offerStop();
}

void Screen4::onTouchesBegan(Vec2 touchPoint) {
    if (isArmed(pot.potBack) && canPickUp(pot.potBack, touchPoint))
        pot.pickUp(
            *this, [this] { placePot(); }, [this] { putPotBack(); });
    else
        mixer.onTouchesBegan(touchPoint);
}

void Screen4::onTouchesMoved(Vec2 touchPoint) {
    StepScreen::onTouchesMoved(touchPoint);
    mixer.onTouchesMoved(touchPoint);
}

void Screen4::onTouchesEnded(Vec2 touchPoint) {
    StepScreen::onTouchesEnded(touchPoint);
    mixer.onTouchesEnded();
}

void Screen4::placePot() {
    pot.setPosition(grid.workSpot({391, 175}, mixerX));
    run(after(0.5_s, successBurst(pot.potFront), nextStage()));
}

// letGo() has turned touches off; they return at 0.6 s, just after the hint.
void Screen4::putPotBack() {
    pot.glideBack(potHome);
    run(after(0.5_s, showHint()));
    touchesOnAfter(0.6_s);
}

} // namespace game
