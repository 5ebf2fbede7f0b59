#pragma once

#include "game/steps/frame/StepScreen.h"
#include "game/steps/packing/Vehicle.h"

namespace game {

/// Step 10, third scene: the three boxes go from the trolley into the truck, the top one first.
class Screen10_2 : public StepScreen {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::holding<Screen10_2>("Screen10_2"); }

    Screen10_2();

    void onTouchesBegan(Vec2 touchPoint) override;

private:
    struct Load {
        Sprite& trolleyBox;
        // On the design grid, once the trolley stands.
        Vec2 boxSpot;
        Vec2 hintPoint;
    };

    void enterStage() override;
    void pointAtTask() override;
    const Node& workSprite() const override { return trolley; }
    const Load& currentLoad() const { return loads.at(loads.size() - stageNumber); }
    void deliver();
    void bringBack(const Load& load);

    Vehicle& trolley = add<Vehicle>(Vehicle::trolley, grid.stretched(-130, 200));
    /// As they were stacked; they are taken from the last to the first.
    const std::array<Load, 3> loads{{{trolley.addBox(Vehicle::rightPlace), {239, 172}, {234, 319}},
                                     {trolley.addBox(Vehicle::leftPlace), {83, 172}, {92, 319}},
                                     {trolley.addBox(Vehicle::topPlace), {162, 308}, {175, 463}}}};
    Vehicle& truck = add<Vehicle>(Vehicle::truck, grid.stretched(878, 298, 5));
    /// Carried in place of the box that was taken from the trolley.
    Sprite& dragBox = add<Sprite>("screen10_box.png", hidden({.scale = grid.stretch * Vehicle::boxScale}));
};

} // namespace game
