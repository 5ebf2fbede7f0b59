/*
 * Holds the step's sprites and the small state that goes with stageNumber. What goes into the pot
 * is a child of pot.potBack, unseen at first through scale 0 or hidden(), and is revealed as it is
 * added. The bag, the spoon, the bowl and the eggs start off to the right and slide 500 grid units
 * to the left. Initialisers use members declared above them, so the order of declaration matters.
 */
#pragma once

#include "game/steps/batter/Pot.h"

namespace game {

/// Step 3: two spoonfuls of flour, one of soda, two eggs and water go into the pot.
class Screen3 : public StepScreen {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::holding<Screen3>("Screen3"); }

    Screen3();

    void onTouchesBegan(Vec2 touchPoint) override;

private:
    // ToolEntry() steps through these one by one. Flour is played twice, and the last stage lasts
    // through both turns of the wheel. The egg stages must stay adjacent: FirstEgg + eggCrackCount
    // gives 3, then 4.
    enum Stage { Flour = 1, Soda, FirstEgg, SecondEggAndWater };

    struct Egg {
        Sprite& sprite;
        Vec2 home;
    };

    // Below the front halves of the bag and the bowl, which are at 4, so that they cover what
    // stands in them.
    static constexpr int restingZ = 3;
    // Over a hint hand at 6 and under the menu at 13.
    static constexpr int heldZ = 10;

    void enterStage() override;
    void pointAtTask() override;
    const Node& workSprite() const override { return pot.potBack; }

    void switchToSoda();
    void bringBagAndSpoon();
    void scoop();
    void pickUpSpoon();
    void pourSpoon();
    void putBack(Sprite& thing, Action wayHome);

    void bringEggs();
    void pickUpEgg(const Egg& egg);
    void crack(Sprite& egg);

    void turnWheel();
    void turnWaterOn();
    void turnWaterOff();

    int flourSpoonCount = 0;
    int eggCrackCount = 0;
    // Set by scoop() and cleared by pourSpoon(). A missed drop keeps it, so the next touch carries
    // the spoon instead of scooping again.
    bool spoonLoaded = false;
    const Vec2 spoonHome = grid(886, 276);
    const Scale eggInBowlScale = grid.stretch * 0.7f;

    Pot pot{*this, grid.uniform(274, 179, 3)};
    Sprite& flourInPot = pot.potBack.add<Sprite>("scene3_flour_pot.png", {.position = {153, 154}, .scale = 0});
    Sprite& sodaInPot = pot.potBack.add<Sprite>("scene3_soda_pot.png", {.position = {155, 165}, .scale = 0});
    // Both start at one spot, and crack() moves each to its own place, the same places where
    // Screen4 draws them.
    std::array<Sprite*, 2> eggInPot{&pot.potBack.add<Sprite>("scene3_egg_bowl.png", hidden({{164, 264}})),
                                    &pot.potBack.add<Sprite>("scene3_egg_bowl.png", hidden({{164, 264}}))};
    Sprite& waterInPot = pot.potBack.add<Sprite>("scene3_water.png", {.position = {150, 166}, .scale = 0});

    Sprite& bagBack = add<Sprite>("scene3_flour_bag1.png", grid.stretched(1313, 163, 3));
    Sprite& bagFront = add<Sprite>("scene3_flour_bag2.png", grid.stretched(1313, 163, 4));
    Sprite& flourInBag = bagBack.add<Sprite>("scene3_flour.png", {{107, 207}});
    Sprite& sodaInBag = bagBack.add<Sprite>("scene3_soda.png", hidden({{107, 207}}));

    Sprite& spoon = add<Sprite>("scene3_spoon.png", {grid(1386, 100) + Vec2{0, 276}, grid.stretch, restingZ});
    Sprite& spoonFlour = spoon.add<Sprite>("scene3_spoonflour.png", hidden({.position = {19, 2}, .anchor = {0.1, 0}}));
    Sprite& spoonSoda = spoon.add<Sprite>("scene3_spoonsoda.png", hidden({.position = {19, 2}, .anchor = {0.1, 0}}));
    Particles& flourStream = spoon.add<Particles>("pourFlour.plist", hidden({{23, 26}}));
    Particles& sodaStream = spoon.add<Particles>("whitpowder.plist", hidden({.position = {33, 21}, .scale = {1.5, 1}}));

    Sprite& eggBowlBack = add<Sprite>("scene1_bowl_1.png", grid.stretched(1346, 154, 3));
    Sprite& eggBowlFront = add<Sprite>("scene1_bowl_2.png", grid.stretched(1346, 154, 4));
    std::array<Egg, 2> eggs{{
        {add<Sprite>("scene3_egg1.png", {grid(1320, 162), eggInBowlScale, restingZ}), grid(820, 162)},
        {add<Sprite>("scene3_egg1.png", {grid(1389, 160), eggInBowlScale, restingZ}), grid(889, 160)},
    }};

    Sprite& pipe = add<Sprite>("scene3_pipe.png", grid.stretched(130, 456, 3));
    /// Marked once the water has been turned on.
    Sprite& pipeWheel = add<Sprite>("scene3_pipe_wheel.png", grid.uniform(77, 496, 3));
    Particles& waterJet = pipe.add<Particles>(
        "waterjug.plist", hidden({.position = {269, 34}, .scale = {2, 1}, .z = -1, .rotation = -10}));
};

} // namespace game
