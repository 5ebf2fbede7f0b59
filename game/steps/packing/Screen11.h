#pragma once

#include "game/steps/frame/StepScreen.h"
#include "game/steps/packing/Vehicle.h"

namespace game {

/// Step 11: the truck drives the cake to the party, all by itself, and the game ends.
class Screen11 : public StepScreen {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::holding<Screen11>("Screen11"); }

    Screen11();

    void onTouchesMoved(Vec2 touchPoint) override;

private:
    void layOutRoad();
    void keepRoadAhead();
    void drive();
    void readyEndCard();
    void endGame();

    const float truckScale = 0.8f * grid.minScale;

    Sprite& panorama =
        add<Sprite>("screen_11_bg1.png", {.position = grid(0, 384), .scale = grid.stretch, .anchor = {0, 0.5}});
    static constexpr int panelCount = 5;
    /// The first panel and those of its children that have been added, in the order of the road.
    std::vector<Sprite*> panels{&panorama};
    Vehicle& truck =
        add<Vehicle>(Vehicle::truck, {.position = grid(-475, 155), .scale = truckScale, .anchor = bottomCentre});
};

} // namespace game
