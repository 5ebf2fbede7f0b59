/*
 * Moves three boxes from trolley to truck, one per stage, with a single dragBox standing in for
 * whichever was taken. Picking up hides the trolley's box and puts dragBox on its spot; a miss
 * reverses the swap, and a delivery starts the next stage. Stage 4 changes the truck's picture and
 * ends the step.
 */
#include "game/steps/packing/Screen10_2.h"

namespace game {
namespace {

// The truck is created with 5, between these two: a carried box passes in front of it, a delivered
// one behind.
constexpr int overTruck = 10;
constexpr int insideTruck = 4;

} // namespace

Screen10_2::Screen10_2()
    : StepScreen(
          {.nextPosition = {807, 544}, .note = 13, .nextStep = 11, .dropPoint = {444, 303}, .praiseOverAll = true}) {
    truck.setPicture("screen10_truck1.png");
    // Shown when the last box is in.
    decodeAhead({Vehicle::truck.picture});
    trolley.run(sequence(trolley.startWheels(), moveTo(2_s, grid(130, 200)), trolley.stopWheels()));
    pickHint.bobUnseen(grid(434, 547));
}

void Screen10_2::enterStage() {
    if (stageNumber <= std::ssize(loads))
        return HandIndication();
    truck.setPicture(Vehicle::truck.picture);
    run(after(1_s, finale()));
    decodeAhead({"screen_11_bg1.png"});
}

void Screen10_2::pointAtTask() {
    // Stage 1 gives index 3 - 1 = 2, the top box, and stage 3 gives index 0.
    arm(currentLoad().trolleyBox);
    handHint.bob(grid(currentLoad().hintPoint));
}

void Screen10_2::onTouchesBegan(Vec2 touchPoint) {
    for (const Load& load : loads) {
        if (!isArmed(load.trolleyBox) || !canPickUp(load.trolleyBox, touchPoint))
            continue;
        disarm(load.trolleyBox);
        load.trolleyBox.visible = false;
        dragBox.position = grid(load.boxSpot);
        dragBox.z = overTruck;
        dragBox.visible = true;
        // The reference to `load` stays valid because `loads` is a member array that is never
        // changed.
        pickUp({{&dragBox}, [this] { deliver(); }, [this, &load] { bringBack(load); }});
    }
}

void Screen10_2::bringBack(const Load& load) {
    // The half second matches the delay below, so the trolley's box appears just as dragBox
    // vanishes.
    dragBox.run(sequence(moveTo(0.5_s, grid(load.boxSpot)), hide(), wait(0.5_s), showHint()));
    load.trolleyBox.run(after(0.5_s, show()));
}

void Screen10_2::deliver() {
    const auto praise = [this] { DelayParticle(Reward::Success, *this, dropTarget.position); };
    dragBox.z = insideTruck;
    dragBox.position = dropTarget.position;
    // The burst uses the drop point, since the box itself has moved 200 further by then.
    dragBox.run(sequence(moveBy(1_s, grid(200, 0)), call(praise), wait(0.5_s), nextStage()));
}

} // namespace game
