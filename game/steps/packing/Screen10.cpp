#include "game/steps/packing/Screen10.h"

#include "game/popups/NotesScreen.h"
#include "game/steps/packing/Screen10_1.h"

namespace game {

Screen10::Screen10() : LineScreen({.note = 11, .dropPoint = {498, 516}}, {}) {
    setMarked(boxThumbnail, true);
    pickHint.rotation = HintHand::pointingLeft;
    // Over the cake, which keeps its proportions on a wide screen.
    pickHint.bobUnseen(grid.workSpot({600, 545}, 480), {20, 0});
}

void Screen10::enterStage() {
    if (stageNumber == Boxing) {
        cake.run(sequence(rideTo(cake, {480, FinishedCake::rideY}), showHint()));
    } else {
        // The next scene follows without a fade, so its pictures are made ready while the cake rides off.
        decodeAhead({NotesScreen::picture(12), "screen10_trolly.png", "screen10_trolly_wheel.png", "top_scroll1.png",
                     "base_scroll.png", "base_scroll1.png", "top_base_scroll1.png", "middle_scroll.png"});
        // The belt runs on until the next scene.
        cake.run(sequence(moveTo(rideTime(cake, 1225), grid(1225, FinishedCake::rideY)),
                          call([] { stage().replaceScene(Screen10_1::createScene()); })));
    }
}

void Screen10::pointAtTask() {
    setMarked(boxThumbnail, false);
    handHint.bob(grid(853, 500));
}

void Screen10::onTouchesBegan(Vec2 touchPoint) {
    if (isMarked(boxThumbnail) || !canPickUp(boxThumbnail, touchPoint))
        return;
    boxThumbnail.z = 10;
    pickUp({{&boxThumbnail}, [this] { dropBox(); }, [this] { putThumbnailBack(); }});
}

void Screen10::putThumbnailBack() {
    boxThumbnail.run(sequence(moveTo(0.5_s, grid(853, 428)), ChangeOrder(boxThumbnail, 1), showHint()));
}

void Screen10::dropBox() {
    setMarked(boxThumbnail, true);
    boxThumbnail.visible = false;
    cake.topping->scale = 0.5;
    cake.topping->position = {207, 380};
    box.run(sequence(show(), together(moveTo(1_s, {198, 401}), scaleTo(0.5_s, 1)), praiseAndMoveOn(cake)));
}

} // namespace game
