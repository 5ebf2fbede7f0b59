#pragma once

#include "game/steps/line/DecoratingScreen.h"
#include "game/steps/line/LeverSwitch.h"

namespace game {

/// Step 7: each of the three cakes gets a cream coat at one machine and the chosen piping at the next.
class Screen7 : public DecoratingScreen {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::holding<Screen7>("Screen7"); }

    Screen7();

private:
    struct Cake {
        Sprite& bakedCake;
        Sprite& creamCoat;
        /// On the design grid.
        float y;
        Sweep sweep;
        ProgressBar* decorationTimer = nullptr;
    };

    void beginRide() override { decorateNext ? MoveForDecorate() : ToolEntry(); }
    void enterStage() override;
    void pointAtTask() override;
    void onTap(Vec2 touchPoint) override;
    const Node& workSprite() const override { return selectionLayer.boardSprite; }
    Cake addCake(int number, float y, Vec2 coatOffset, Sweep sweep);
    Cake& currentCake() { return cakes.at(stageNumber - 1); }
    void turnWheel();
    void SwitchTapAction();
    void MoveForDecorate();
    void HandIndication1();
    void OpenColorSelection();
    void chooseDecoration(int choice);
    void decorate();

    /// The cake under the colour machine has yet to ride to the decoration machine.
    bool decorateNext = false;
    bool wheelTurned = false;

    std::array<Cake, 3> cakes{addCake(1, 235, {grid.scaleX, 0}, {{597, 329}, {812, 331}}),
                              addCake(2, 225, {grid.scaleX, 0}, {{597, 329}, {812, 331}}),
                              addCake(3, 215, {1, -1}, {{630, 329}, {790, 331}})};
    Sprite& colourMachine = add<Sprite>("screen7_color_machine.png", grid.stretched(248, 700));
    Sprite& creamFlow =
        colourMachine.add<Sprite>(format("screen7_%d_1.png", globals.CakeNo), hidden({.position = {74, -30}, .z = -1}));
    Sprite& topBelt = add<Sprite>("screen7_top_belt.png", grid.stretched(512, 740));
    Sprite& creamPipe = add<Sprite>("screen7_pipe.png", grid.stretched(162, 722));
    Sprite& valveWheel = add<Sprite>("screen7_wheel.png", grid.uniform(78, 732));
    LeverSwitch& leverSwitch = add<LeverSwitch>(grid.uniform(88, 415));
    /// Marked once it has offered the board.
    Sprite& decorationMachine = add<Sprite>("screen7_decoration_machine.png",
                                            {.position = grid(718, 645), .scale = grid.stretch, .anchor = {0.2, 0.2}});
};

} // namespace game
