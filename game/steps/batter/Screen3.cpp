/*
 * Plays the filling of the pot as a chain of timed animations. enterStage() brings in the tools,
 * pointAtTask() arms the spoon or the wheel, and a touch starts a scoop, a carry or a turn of the
 * wheel. The end of that animation calls nextStage(), enterStage() or showHint(), and the hint
 * lets touches return. spoonLoaded, the two counts and the wheel's mark tell apart moments that
 * share a stage number.
 */
#include "game/steps/batter/Screen3.h"

namespace game {
namespace {

constexpr Sound powderSound{"add_powder.mp3", true};
constexpr Sound crackSound{"crack_egg.mp3"};
constexpr Sound waterSound{"water.mp3", true};

} // namespace

Screen3::Screen3() : StepScreen({.note = 4, .nextStep = 4, .dropPoint = {454, 351}}) {
    pickHint.bobUnseen(grid(265, 378));
    decodeAhead({"scene3_egg2.png", "scene3_egg3.png"});
}

void Screen3::enterStage() {
    if (stageNumber == Soda)
        switchToSoda();
    if (stageNumber <= Soda)
        bringBagAndSpoon();
    if (stageNumber == FirstEgg)
        bringEggs();
    run(after(1.6_s, showHint()));
}

// In the spoon stages eggCrackCount is still 0, so one bobbing hand serves both the bag and the
// eggs. The wheel is armed once the count is 2, and again after the water has run.
void Screen3::pointAtTask() {
    if (stageNumber <= Soda)
        arm(spoon);
    if (eggCrackCount < std::ssize(eggs))
        return handHint.bob(grid(813, 330));
    arm(pipeWheel);
    handHint.tapPulse(pipeWheel.position - grid(0, 30));
}

void Screen3::onTouchesBegan(Vec2 touchPoint) {
    if (isArmed(spoon) && canPickUp(spoon, touchPoint))
        spoonLoaded ? pickUpSpoon() : scoop();
    // Each egg has its own stage: were both cracked in one, the step would skip the water and never end.
    for (const Egg& egg : eggs)
        if (stageNumber == FirstEgg + eggCrackCount && isArmed(egg.sprite) && canPickUp(egg.sprite, touchPoint))
            pickUpEgg(egg);
    if (isTapped(pipeWheel, touchPoint))
        turnWheel();
}

// Runs while the bag is off to the right, where pourSpoon() sent it, so the swap is not seen.
void Screen3::switchToSoda() {
    bagBack.setPicture("scene3_soda_back.png");
    bagFront.setPicture("scene3_soda_front.png");
    sodaInBag.visible = true;
    flourInBag.visible = false;
}

void Screen3::bringBagAndSpoon() {
    for (Sprite* half : {&bagBack, &bagFront})
        half->run(moveTo(1_s, grid(813, 163)));
    arm(spoon);
    spoon.run(moveTo(1_s, spoonHome));
}

void Screen3::scoop() {
    disarm(spoon);
    handHint.dismiss();
    TouchStatus(false);
    spoonLoaded = true;
    spoon.run(sequence(moveTo(0.5_s, grid(800, 200)), moveTo(0.5_s, spoonHome)));
    Sprite& spoonful = stageNumber == Flour ? spoonFlour : spoonSoda;
    // The last pour shrank it to 0. It shows at 0.5 s, when the spoon reaches the bag, and the
    // hint at 1 s arms the spoon again for carrying.
    spoonful.scale = 1;
    spoonful.visible = false;
    spoonful.run(after(0.5_s, show(), wait(0.5_s), showHint()));
}

void Screen3::pickUpSpoon() {
    spoon.z = heldZ;
    pickUp({{&spoon}, [this] { pourSpoon(); }, [this] { putBack(spoon, moveTo(0.5_s, spoonHome)); }});
}

// letGo() has turned touches off, so this must bring them back. The thing keeps heldZ until it is
// home, and it stays armed, so it can be picked up again.
void Screen3::putBack(Sprite& thing, Action wayHome) {
    thing.run(sequence(std::move(wayHome), ChangeOrder(thing, restingZ), showHint()));
    touchesOnAfter(0.6_s);
}

void Screen3::pourSpoon() {
    const bool isFlour = stageNumber == Flour;
    // Becomes 1, then 2, and stays 2 for the soda. The flour in the pot therefore grows to 0.5 and
    // then to 1.
    flourSpoonCount += isFlour;
    spoonLoaded = false;
    spoon.position = grid(431, 372);
    spoon.z = restingZ;
    (isFlour ? flourStream : sodaStream)
        .run(after(0.5_s, show(), DelaySound(powderSound), wait(5_s), hide(), DelaySound(sound::silence)));
    (isFlour ? spoonFlour : spoonSoda).run(after(1_s, scaleTo(5_s, 0)));
    (isFlour ? flourInPot : sodaInPot).run(after(1_s, scaleTo(5_s, isFlour ? 0.5f * flourSpoonCount : 0.5f)));

    // Takes 0.5 + 5.5 + 0.5 = 6.5 s. With the 0.5 s pause the spoon leaves at 7 s, together with
    // the two bag halves.
    const Action shakeOut = sequence(moveTo(0.5_s, grid(431, 392)), wait(5.5_s), moveTo(0.5_s, spoonHome));
    if (flourSpoonCount == 1) // The same stage once more, for the second spoonful.
        return spoon.run(sequence(shakeOut, call([this] { enterStage(); })));
    spoon.run(sequence(shakeOut, wait(0.5_s), moveTo(1_s, grid(1386, 276)), successBurst(pot.potFront), wait(1_s),
                       nextStage()));
    for (Sprite* half : {&bagBack, &bagFront})
        half->run(after(7_s, moveTo(1_s, grid(1313, 163))));
}

void Screen3::bringEggs() {
    dropTarget.position = grid(288, 343);
    for (Sprite* half : {&eggBowlBack, &eggBowlFront})
        half->run(moveTo(1_s, grid(846, 154)));
    for (const Egg& egg : eggs) {
        arm(egg.sprite);
        egg.sprite.run(moveTo(1_s, egg.home));
    }
}

void Screen3::pickUpEgg(const Egg& egg) {
    egg.sprite.z = heldZ;
    egg.sprite.scale = grid.stretch;
    pickUp({{&egg.sprite},
            [this, &egg] { crack(egg.sprite); },
            [this, &egg] { putBack(egg.sprite, together(moveTo(0.5_s, egg.home), scaleTo(0.5_s, eggInBowlScale))); }});
}

void Screen3::crack(Sprite& egg) {
    // Taken before the count goes up. The first egg leads to the second egg's stage; after the
    // second the stage stays, and the hint finds the count at 2 and points at the wheel.
    const bool isFirst = eggCrackCount == 0;
    egg.position = grid(288, 343);
    egg.run(sequence(DelaySound(crackSound), animate(0.3_s, {"scene3_egg2.png", "scene3_egg3.png"}), hide()));
    eggInPot[eggCrackCount++]->run(after(0.6_s, show(), moveTo(0.5_s, isFirst ? Vec2{135, 179} : Vec2{185, 181}),
                                         successBurst(pot.potFront), isFirst ? nextStage() : showHint()));
}

void Screen3::turnWheel() {
    operate(pipeWheel);
    play(sound::creak);
    isMarked(pipeWheel) ? turnWaterOff() : turnWaterOn();
}

void Screen3::turnWaterOn() {
    setMarked(pipeWheel, true);
    pipeWheel.run(sequence(rotateBy(1.5_s, 360), DelaySound(sound::silence), DelaySound(waterSound)));
    // The hint comes at 1.5 + 5 = 6.5 s, just when the water below has finished rising (2.5 + 4),
    // and arms the wheel for turning off.
    waterJet.run(after(1.5_s, show(), wait(5_s), showHint()));
    waterInPot.run(after(2.5_s, scaleTo(4_s, 1.4)));
}

void Screen3::turnWaterOff() {
    waterJet.run(after(1.5_s, hide()));
    pipeWheel.run(
        sequence(rotateBy(1.5_s, -360), DelaySound(sound::silence), successBurst(pot.potFront), wait(2_s), finale()));
}

} // namespace game
