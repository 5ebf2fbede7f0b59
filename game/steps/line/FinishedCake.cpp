/*
 * Builds the cake from the choices in `globals`, which are read as each part is added, so a later
 * choice does not alter parts already there.
 */
#include "game/steps/line/FinishedCake.h"

namespace game {

// The constructor lays only the cake and its piping and leaves `sprinkles` and `topping` null;
// they are set here, and the ribbons are added fully revealed.
FinishedCake& FinishedCake::create(GridLayer& scene, float startX) {
    FinishedCake& cake = scene.add<FinishedCake>(scene.grid.uniform(startX, rideY));
    cake.sprinkles = &cake.add<Sprite>(format("screen9_sprinkles_%d.png", globals.SprinkleNo),
                                       {.position = sprinklesPoint, .anchor = topCentre});
    cake.topping = &cake.add<Sprite>(format("screen9_topping_%d.png", globals.ToppingNo),
                                     {.position = {207, 449}, .anchor = topCentre});
    cake.addRibbons(100);
    cake.addFlowers();
    return cake;
}

FinishedCake::FinishedCake() : Sprite(format("screen8_cake%d.png", globals.CakeNo)) {
    add<Sprite>(format("screen8_deco%d.png", globals.DecorateNo), {{202, 173}});
}

void FinishedCake::addRibbons(float percent) {
    // `tier` picks the picture that belongs to each point: 1 goes with y 50, 3 with y 245. A
    // second call would append three more bars to `ribbons`.
    for (int tier = 1; const Vec2 point : {Vec2{204, 50}, {204, 158}, {204, 245}}) {
        ribbons.push_back(&add<ProgressBar>(format("screen8_ribbon%d_%d.png", globals.RibbonNo, tier++), {point}));
        ribbons.back()->percent = percent;
    }
}

void FinishedCake::addFlowers() {
    for (int tier = 1; const Vec2 point : {Vec2{288, 96}, {100, 166}, {287, 248}})
        add<Sprite>(format("screen8_flower%d_%d.png", globals.FlowerNo, tier++), {point});
}

} // namespace game
