#pragma once

#include "game/steps/batter/IngredientStages.h"
#include "game/steps/batter/SlideKnobMixer.h"

namespace game {

/// Step 2: the ingredients are mixed, then the scene scrolls to the tank and the pot is poured into it.
class Screen2 : public StepScreen {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::holding<Screen2>("Screen2"); }

    Screen2();

    void onTouchesBegan(Vec2 touchPoint) override;
    void onTouchesMoved(Vec2 touchPoint) override;
    void onTouchesEnded(Vec2 touchPoint) override;

private:
    enum Stage { MixerOn = IngredientStages::Fruit + 1, MixerOff, PotToTank, Valve };

    static constexpr float toolAnchor = 391;
    static constexpr float potAnchor = 310;

    void enterStage() override;
    void pointAtTask() override;
    void MoveAction();
    void bringPotToTank();
    void Display2Note();
    void pourIntoTank();
    void putPotBack();
    void turnValve();

    const std::string batterPicture = format("scene2_mixer%d.png", globals.CakeNo);
    const Vec2 potHome = grid(1298, 147);

    Layer& scrollLayer = add<Layer>();
    Pot pot{scrollLayer, {grid.workSpot({391, 175}, potAnchor), grid.minScale, 3}};
    IngredientStages ingredients;
    Sprite& potBatter = pot.addBatter(batterPicture, transparent);
    SlideKnobMixer mixer;

    Sprite& tank = scrollLayer.add<Sprite>("scene2_tank.png", grid.stretched(1776, 290, 7));
    Sprite& tankValve = scrollLayer.add<Sprite>("scene2_tank_valve.png", grid.uniform(1995, 314, 7));
    /// The tank's own space, but in proportion and about the point where the stream leaves the funnel. What is
    /// drawn in it is drawn behind the whole tank.
    Node& pouringSpace = scrollLayer.add<Node>(
        {.position = tank.position + (Vec2{16, 492} - tank.centre()) * grid.stretch - Vec2{16, 492} * grid.minScale,
         .scale = grid.minScale,
         .z = 6});
    /// Stands in for the pot while it pours, so that it goes behind the funnel.
    Pot tankPot{pouringSpace, hidden({.position = {-104, 537}, .scale = {0.75, 0.9}, .rotation = 50})};
    Sprite& tankPotBatter = tankPot.addBatter(batterPicture, opaque);
    Particles& tankStream = tank.add<Particles>(
        "solidFluid.plist", hidden({.position = {16, 492}, .scale = {1, 0.3}, .z = 2, .rotation = -10}));
};

} // namespace game
