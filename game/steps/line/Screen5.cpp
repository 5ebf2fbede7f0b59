/*
 * Runs five stages: the pot is emptied into the hopper, three moulds are filled in turn at the
 * lever, and the last one leaves. `enterStage()` sends the riders in, `showHint()` leads to
 * `pointAtTask()`, and a drop or a tap starts timelines on several nodes at once. These are kept
 * together only by matching delays, so a duration changed in one must be changed in the others.
 * One timeline of each group ends in `praiseAndMoveOn()`, which brings on the next stage.
 */
#include "game/steps/line/Screen5.h"

namespace game {
namespace {

constexpr float pourTilt = 50;
/// Of the pour stream's height, from its bottom: just under the lip of the tilted pot, and above the hopper's rim.
constexpr float streamCut = 0.6f;

} // namespace

Screen5::Screen5()
    : LineScreen({.banner = BannerMode::Hide, .menuRow = 710, .note = 6, .nextStep = 6, .dropPoint = {387, 500}},
                 {.step = 2}) {
    hopper.add<Sprite>("screen5_machine_front.png", {{174, 260}});
    add<Sprite>("screen7_top_belt.png", grid.stretched(512, 740, 4));
    // The pot's band shows the top 40% of the picture, the hopper's the bottom 60%. Their loops
    // start together so that the frames match at the cut.
    pourStream.from = pourStreamInHopper.to = streamCut;
    for (Band* band : {&pourStream, &pourStreamInHopper})
        band->run(forever(animate(0.1_s, frames("screen5_flour_animation%d.png", 2))));
    batterStream.run(forever(animate(0.3_s, frames("screen5_ani_floor%d.png", 2))));
    pickHint.bobUnseen(grid(512, 585));
}

// The mould starts as far left of the screen's edge as its station is right of it: mould 1 rides
// from -518 to 518, which is 518 frames at 2 points each. It looks empty until its fill is scaled
// up.
Screen5::RidingMould Screen5::addMould(int number, Vec2 station) {
    Mould& back = add<Mould>(number, grid.uniform(-station.x, station.y, 2));
    back.mouldFill.scale = {1, 0};
    return {back, add<Sprite>(back.frontPicture(), grid.uniform(-station.x, station.y, 5)), station};
}

void Screen5::enterStage() {
    if (stageNumber == PotToHopper)
        bringPot();
    else if (stageNumber == LastMouldLeaves)
        sendLastMould();
    else
        changeMoulds();
}

void Screen5::HandIndication() {
    // Ends timelines running on the screen itself, such as the waits before `showHint()`, before
    // the hint is given.
    stopAllActions();
    LineScreen::HandIndication();
}

void Screen5::pointAtTask() {
    // `bringPot()` has already armed the pot, so only the hand is needed.
    if (stageNumber == PotToHopper)
        return handHint.bob(grid(149, 360));
    arm(leverSwitch);
    handHint.bob(grid.workSpot({245, 550}, 265));
}

void Screen5::onTouchesBegan(Vec2 touchPoint) {
    if (isArmed(pot.potBack) && canPickUp(pot.potBack, touchPoint))
        pot.pickUp(
            *this, [this] { pourPot(); }, [this] { putPotBack(); });
    if (isTapped(leverSwitch, touchPoint))
        SwitchTapAction();
}

void Screen5::bringPot() {
    const Seconds ride = rideTime(-potStation.x, potStation.x);
    arm(pot.potBack);
    pot.run(rideTo(ride, potStation));
    hopper.run(after(ride, moveBy(1_s, grid(0, -110))));
    run(after(ride, showHint()));
}

void Screen5::putPotBack() {
    pot.glideBack(grid(potStation));
    run(after(0.5_s, showHint()));
}

void Screen5::pourPot() {
    // The pot has to be in place before `placeStreamInHopper()` reads its front's position.
    pot.setPosition(grid.workSpot({336, 615}, 514));
    pot.run(sequence(rotateTo(0.5_s, pourTilt), wait(5.1_s), hide()));
    placeStreamInHopper();
    potBatter.run(after(1_s, scaleTo(5_s, 0)));
    hopperContent.run(scaleTo(5_s, 1));
    // The hopper rises by the 110 points that `bringPot()` lowered it, and only once the pot has
    // tilted (0.5 s), waited (5.1 s) and gone.
    hopper.run(after(5.6_s, moveBy(1_s, grid(0, 110))));
    pourStreamInHopper.run(after(0.5_s, show(), wait(5_s), hide()));
    pourStream.run(after(0.5_s, show(), DelaySound(sound::pouring), wait(5_s), hide(), DelaySound(sound::silence),
                         praiseAndMoveOn(hopper)));
}

void Screen5::placeStreamInHopper() {
    const Sprite& front = pot.potFront;
    // The pot is still upright at this moment, so the transform is given the tilt to come. The
    // stream's rotation then works out as -50 + 50 = 0.
    const Transform tiltedFront = Transform::placing(front.position, front.scale, pourTilt, front.size * front.anchor);
    // The pot stands on the scene layer, whose space is the screen's.
    pourStreamInHopper.position = hopper.fromScreen(tiltedFront(pourStream.position));
    // Dividing by the hopper's scale cancels what a child inherits: a front at 0.7 in a hopper at
    // 1.4 gives 0.5, which shows as 0.7.
    pourStreamInHopper.scale = {front.scale.x / hopper.scale.x, front.scale.y / hopper.scale.y};
    pourStreamInHopper.rotation = pourStream.rotation + pourTilt;
}

void Screen5::changeMoulds() {
    const RidingMould& next = mouldOf(stageNumber);
    for (Sprite* half : next.halves())
        half->run(rideTo(mouldRide(), next.station));
    if (stageNumber > FirstMould) {
        // The filled mould leaves by plain `moveTo()`, since the ride of the next one already
        // stops the belt.
        const RidingMould& filled = mouldOf(stageNumber - 1);
        for (Sprite* half : filled.halves())
            half->run(moveTo(mouldRide(), grid(1500, filled.station.y)));
    }
    run(after(mouldRide(), showHint()));
}

void Screen5::sendLastMould() {
    moulds.back().mouldFront.run(moveTo(mouldRide(), grid(1300, 215)));
    // Only the back carries `finale()`, so it plays once for the two halves.
    moulds.back().mouldBack.run(sequence(rideTo(mouldRide(), {1300, 215}), finale()));
}

void Screen5::SwitchTapAction() {
    Mould& mould = mouldOf(stageNumber).mouldBack;
    operate(leverSwitch);
    leverSwitch.pull();
    // The moulds take so long that the menu stays on meanwhile.
    menuBar.enabled = true;
    hopper.run(sequence(moveBy(1_s, grid(0, -85)), wait(5_s), moveBy(1_s, grid(0, 85))));
    mould.mouldFill.run(after(2_s, scaleTo(4_s, 1)));
    // The level is absolute, not a step down from the last one: 0.9, 0.8 and 0.7 after moulds 1, 2
    // and 3. It sinks from 2 s to 6 s, just as the mould fills.
    hopperContent.run(after(2_s, scaleTo(4_s, {1, 1 - 0.1f * mould.number})));
    batterStream.run(after(1_s, show(), DelaySound(sound::pipe), wait(5_s), hide(), DelaySound(sound::silence),
                           leverSwitch.springBack(), praiseAndMoveOn(mould)));
}

} // namespace game
