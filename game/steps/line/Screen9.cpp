/*
 * Runs two like stages, sprinkles and topping, in which the cake rides in, a board offers five
 * pictures and a pull on the switch puts the chosen one on the cake. Both layers start at scale 0,
 * so a choice only sets a layer's picture, and nothing shows until the switch animates it.
 */
#include "game/steps/line/Screen9.h"

namespace game {

Screen9::Screen9() : DecoratingScreen({.banner = BannerMode::Hide, .menuRow = 710, .note = 10, .nextStep = 10}) {
    cake.sprinkles->position = {210, 375};
    cake.sprinkles->scale = cake.topping->scale = 0;
}

void Screen9::enterStage() {
    if (stageNumber == Sprinkles)
        cake.run(sequence(
            rideTo(cake, {245, FinishedCake::rideY}), wait(0.5_s),
            offer("screen9_sprinkles_thumb%d.png", globals.SprinkleNo, *cake.sprinkles, "screen9_sprinkles_%d.png")));
    else if (stageNumber == Topping)
        cake.run(
            sequence(rideTo(cake, {618, FinishedCake::rideY}), wait(0.5_s),
                     offer("screen9_topping_thumb%d.png", globals.ToppingNo, *cake.topping, "screen9_topping_%d.png")));
    else
        cake.run(sequence(rideTo(cake, {1225, FinishedCake::rideY}), finale()));
}

// Called while enterStage builds its sequence, so the pictures are requested before the cake sets
// off; only the returned action opens the board. The callback keeps references, so `number` and
// `layer` must outlive the offer.
Action Screen9::offer(const char* thumbnails, int& number, Sprite& layer, const char* pictures) {
    selectionLayer.expect(thumbnails);
    selectionLayer.expect(pictures);
    const auto choose = [this, &number, &layer, pictures](int choice) {
        TouchStatus(false);
        number = choice;
        layer.setPicture(format(pictures, choice));
    };
    return call([this, thumbnails, choose] {
        OpenSelection({.thumbnails = thumbnails, .thumbnailScale = 0.7, .onChoice = choose, .afterwards = showHint()});
    });
}

void Screen9::pointAtTask() {
    arm(stageNumber == Sprinkles ? sprinkleSwitch : toppingSwitch);
    // Each hint point lies 20 to the left of its switch, which stands at x 388 or 767.
    handHint.bob(stageNumber == Sprinkles ? grid.workSpot({368, 670}, 388) : grid.workSpot({747, 670}, 767));
}

void Screen9::onTap(Vec2 touchPoint) {
    if (isTapped(sprinkleSwitch, touchPoint))
        dropSprinkles();
    else if (isTapped(toppingSwitch, touchPoint))
        growTopping();
}

void Screen9::dropSprinkles() {
    operate(sprinkleSwitch);
    sprinkleSwitch.pull();
    // The machine is down from 1 s to 2.1 s. The sprinkles start at 1 s and land at 2 s, just
    // before it lifts again.
    sprinkleMachine.run(sequence(moveTo(1_s, grid(257, 720)), wait(1.1_s), moveTo(1_s, grid(257, 770))));
    cake.sprinkles->run(after(1_s, together(moveTo(1_s, FinishedCake::sprinklesPoint), scaleTo(0.5_s, 1)),
                              sprinkleSwitch.springBack(), praiseAndMoveOn(cake)));
}

void Screen9::growTopping() {
    operate(toppingSwitch);
    toppingSwitch.pull();
    cake.topping->run(sequence(scaleTo(1_s, 1), toppingSwitch.springBack(), praiseAndMoveOn(cake)));
}

} // namespace game
