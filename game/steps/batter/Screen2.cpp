/*
 * Leads through eight stages: IngredientStages plays 1 to 4, the mixer is started and stopped in 5
 * and 6, the pot is poured into the tank in 7 and the valve is turned in 8. enterStage() sets a
 * stage up and pointAtTask() shows what to do in it. When the mixer has stopped, MoveAction()
 * scrolls the layer that holds the scenery and tools, and from then on positions in that layer and
 * on the screen differ.
 */
#include "game/steps/batter/Screen2.h"

#include "game/popups/NotesScreen.h"

namespace game {

// Members are initialized in the order of their declaration, and the mixer takes
// ingredients.contents() and potBatter, so both must stay declared before it.
Screen2::Screen2()
    : StepScreen({.background = nullptr,
                  .banner = BannerMode::Hide,
                  .menuRow = 710,
                  .nextPosition = {942, 591},
                  .note = 2,
                  .nextStep = 3,
                  .dropPoint = {508, 315},
                  .finaleWait = 0_s}),
      ingredients(*this, scrollLayer, pot,
                  {.toolAnchor = toolAnchor,
                   .hintAnchor = potAnchor,
                   .jugZ = 5,
                   .milkPourSpot = {598, 320},
                   .sugarPourSpot = {557, 360},
                   .piecesPourSpot = {591, 367},
                   .jugExitX = 1100,
                   .bowlExitX = 1100,
                   .changeover = 0.5_s,
                   .praiseTime = 1_s}),
      mixer(*this, scrollLayer,
            {.bladeDown = {318, 265},
             .batterBeforeBlade = format("scene2_mixer_2_%d.png", globals.CakeNo),
             .batterBehindBlade = format("scene2_mixer_%d.png", globals.CakeNo),
             .ingredients = ingredients.contents(),
             .potBatter = potBatter,
             .potFront = pot.potFront,
             .afterStop = after(1_s, call([this] { MoveAction(); }))}) {
    scrollLayer.add<Sprite>("scene2_bg.png", grid.stretched(1024, 384));
    mixer.mixer.add<Sprite>("scene2_mixerline.png", {{316, 347}});
    tank.add<Sprite>("scene2_tank_bowl_back.png", {.position = {34, 401}, .z = 1});
    tank.add<Sprite>("scene2_tank_bowl_front.png", {.position = {34, 401}, .z = 3});
    tankPot.showLifted(true);
    tankStream.setTexture(textures().get(format("mixture_color%d.png", globals.CakeNo)));
    pickHint.bobUnseen(grid.workSpot({316, 325}, toolAnchor));
}

void Screen2::enterStage() {
    if (stageNumber < MixerOn)
        ingredients.enterStage();
    else if (stageNumber == MixerOn)
        ingredients.clearAway(showHint());
    else if (stageNumber == PotToTank)
        bringPotToTank();
    else
        HandIndication();
}

void Screen2::pointAtTask() {
    switch (stageNumber) {
    case MixerOn:
        return mixer.offerStart();
    case MixerOff:
        return mixer.offerStop();
    case PotToTank:
        return handHint.bob(grid(274, 330));
    case Valve:
        // Armed together with the hint, so the valve does not answer a tap before that.
        arm(tankValve);
        return handHint.tapPulse(grid(980, 269));
    default:
        return ingredients.pointAtTool();
    }
}

void Screen2::onTouchesBegan(Vec2 touchPoint) {
    if (isArmed(pot.potBack) && canPickUp(pot.potBack, touchPoint))
        pot.pickUp(
            *this, [this] { pourIntoTank(); }, [this] { putPotBack(); });
    mixer.onTouchesBegan(touchPoint);
    ingredients.onTouchesBegan(touchPoint);
    if (isTapped(tankValve, touchPoint))
        turnValve();
}

void Screen2::onTouchesMoved(Vec2 touchPoint) {
    const Vec2 tankTouchPoint = tank.fromScreen(touchPoint);
    logMove(touchPoint);
    debugLog("Movebowel: X= %f  and  Y2=%f", tankTouchPoint.x, tankTouchPoint.y);
    drag(touchPoint);
    mixer.onTouchesMoved(touchPoint);
}

void Screen2::onTouchesEnded(Vec2 touchPoint) {
    StepScreen::onTouchesEnded(touchPoint);
    mixer.onTouchesEnded();
}

void Screen2::MoveAction() {
    // Asked for as the scene turns to the tank, not from its start, when the last scene still takes memory.
    decodeAhead({NotesScreen::picture(3)});
    // Scrolls by 1024 grid units, and the next stage starts 4 s after the call.
    scrollLayer.run(sequence(moveBy(3_s, grid(-1024, 0)), wait(1_s), nextStage()));
}

void Screen2::bringPotToTank() {
    arm(pot.potBack);
    // The target is placed on the screen and not in the scrolled layer, so the layer's offset is
    // added: 1508 - 1024 puts it at 484. This holds only once the scrolling has ended.
    dropTarget.position = scrollLayer.position + grid(1508, 509);
    pickHint.bobUnseen(grid(487, 542));
    pot.run(moveTo(1_s, potHome));
    // The note waits for the pot, which takes the same 1 s to reach potHome.
    run(after(1_s, call([this] { Display2Note(); })));
}

void Screen2::Display2Note() {
    showNote(3, [this] { run(after(0.2_s, showHint())); });
}

void Screen2::putPotBack() {
    pot.glideBack(potHome);
    // The hint returns as the pot lands, and touches 0.1 s later.
    run(after(0.5_s, showHint()));
    touchesOnAfter(0.6_s);
}

void Screen2::pourIntoTank() {
    pot.setPosition(pouringSpace.position + tankPot.potBack.position * grid.minScale);
    pot.run(sequence(hide(), rotateTo(0_s, 50), wait(5_s), show(), together(moveTo(0.5_s, potHome), rotateTo(0.5_s, 0)),
                     call([this] { pot.showLifted(false); })));
    tankPot.run(sequence(show(), wait(5_s), hide()));
    tankStream.run(sequence(show(), DelaySound(sound::pouring), wait(5_s), hide(), DelaySound(sound::silence)));
    // Both pots' batter shrinks alike from 2 to 6 s, so the level does not jump when the pots
    // change places at 5 s.
    for (Sprite* batter : {&tankPotBatter, &potBatter})
        batter->run(after(2_s, scaleTo(4_s, 0)));
    run(after(6_s, successBurst(pot.potFront), nextStage()));
}

void Screen2::turnValve() {
    operate(tankValve);
    // It can be turned again, for another round of fireworks.
    arm(tankValve);
    play(sound::creak);
    // A full turn leaves the valve at the angle it had; the finale follows 3.5 s after the tap.
    tankValve.run(sequence(rotateBy(1.5_s, 360), DelaySound(sound::silence), wait(2_s), finale()));
}

} // namespace game
