/*
 * Brings a box in on the running feeder, lets the player drag it to the trolley, and rolls the
 * trolley on into the next scene. The box is marked, and so cannot be picked up, until pointAtTask
 * clears the mark. There is a single task, so enterStage does not look at the stage number.
 */
#include "game/steps/packing/Screen10_1.h"

#include "game/popups/NotesScreen.h"
#include "game/steps/packing/Screen10_2.h"

namespace game {

Screen10_1::Screen10_1() : StepScreen({.note = 12, .dropPoint = {755, 307}}) {
    trolley.addBox(Vehicle::leftPlace);
    trolley.addBox(Vehicle::rightPlace);
    setMarked(cakeBox, true);
    pickHint.bobUnseen(grid(750, 366));
}

void Screen10_1::startFirstTask() {
    feederRoller.run(spinForever(5_s));
    topScroll.run(forever(animate(0.2_s, frames("top_scroll%d.png", 3))));
    topBaseScroll.run(forever(animate(0.1_s, frames("top_base_scroll%d.png", 4))));
    baseScroll.run(forever(animate(0.1_s, frames("base_scroll%d.png", 4))));
    run(nextStage());
}

void Screen10_1::stopFeeder() {
    for (Sprite* part : {&feederRoller, &topScroll, &topBaseScroll, &baseScroll})
        part->stopAllActions();
}

void Screen10_1::enterStage() {
    // The box covers 442 grid points in 4 s, from x -221 to 221, and the feeder stops as it
    // arrives.
    cakeBox.run(sequence(moveTo(4_s, boxHome), call([this] { stopFeeder(); }), showHint()));
}

void Screen10_1::pointAtTask() {
    setMarked(cakeBox, false);
    handHint.bob(grid(221, 536));
}

void Screen10_1::onTouchesBegan(Vec2 touchPoint) {
    if (isMarked(cakeBox) || !canPickUp(cakeBox, touchPoint))
        return;
    // Takes the size used on the trolley while it is dragged; putBoxBack returns it to
    // waitingScale.
    cakeBox.scale = grid.stretch * Vehicle::boxScale;
    pickUp({{&cakeBox}, [this] { loadTrolley(); }, [this] { putBoxBack(); }});
}

void Screen10_1::putBoxBack() {
    cakeBox.run(sequence(together(moveTo(0.5_s, boxHome), scaleTo(0.5_s, waitingScale)), showHint()));
}

void Screen10_1::loadTrolley() {
    setMarked(cakeBox, true);
    cakeBox.visible = false;
    // The next scene follows without a fade.
    decodeAhead({NotesScreen::picture(13), "screen10_truck1.png", Vehicle::truck.wheel});
    // addBox runs while the sequence is being built, so the third box appears at once in place of
    // the hidden one and travels with the trolley.
    trolley.run(sequence(successBurst(trolley.addBox(Vehicle::topPlace)), wait(1.2_s), trolley.startWheels(),
                         moveBy(5_s, grid(300, 0)), call([] { stage().replaceScene(Screen10_2::createScene()); })));
}

} // namespace game
