#pragma once

#include "engine/ui/Label.h"
#include "game/steps/line/LineScreen.h"
#include "game/steps/line/Mould.h"

namespace game {

/// Step 6: each mould rides into the oven. The knob turns it on, the knob turns it off, the door sends it on.
class Screen6 : public LineScreen {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::holding<Screen6>("Screen6"); }

    Screen6();

    void onTouchesBegan(Vec2 touchPoint) override;

private:
    struct Bake {
        Mould& mouldBack;
        Sprite& bakedCake;
        Particles& steam;
        Vec2 stopPoint;
        /// From as far off the screen as its station is on it. The mould before leaves in the same time.
        Seconds rideIn;
    };

    void enterStage() override;
    void pointAtTask() override;
    void StopAction() override;
    const Node& workSprite() const override { return bakes.back().mouldBack; }
    Bake addMould(int number, Vec2 stopPoint, Vec2 cakePoint, float steamScale);
    Label& addDisplay(const std::string& text, float x);
    void turnKnob();
    void SwitchTapAction();
    void TimerMethod();
    void showCountdown() { timerLabel.setText(format("%d", bakeCountdown)); }
    void openDoor();

    static constexpr int bakeSeconds = 8;

    /// Hints so far: three for each mould.
    int hintStep = 0;
    int bakeCountdown = bakeSeconds;

    Sprite& ovenLight = add<Sprite>("screen6_oven_light.png", hidden(grid.stretched(551, 343, 8)));
    Sprite& ovenBack = add<Sprite>("screen6_oven_back.png", grid.stretched(551, 343, 5));
    Sprite& ovenFront = add<Sprite>("screen6_oven_front.png", grid.stretched(551, 343, 8));
    Sprite& ovenFront1 = add<Sprite>("screen6_oven_front1.png", grid.stretched(551, 343, 6));
    Sprite& ovenTable = add<Sprite>("screen6_table.png", grid.stretched(485, 70, 7));
    std::array<Sprite*, 2> controlPanels{&add<Sprite>("screen6_control_panel2.png", grid.stretched(554, 385, 9)),
                                         &add<Sprite>("screen6_control_panel1.png", grid.stretched(554, 385, 9))};
    // The knob keeps its proportions, so that it stays round inside its plate as it turns.
    Sprite& knobBase = add<Sprite>("screen6_knob_base.png", grid.uniform(349, 385, 9));
    /// Marked while the oven is on.
    Sprite& ovenKnob = add<Sprite>("screen6_knob.png", grid.uniform(350, 384, 9));
    Sprite& statusLight = add<Sprite>("screen6_red_light.png", grid.stretched(429, 384, 9));
    Sprite& ovenDoor = add<Sprite>("screen6_door_ani1.png", grid.stretched(806, 313, 7));
    Label& timerLabel = addDisplay("8", 501);
    Label& temperatureLabel = addDisplay("200", 581);
    std::array<Label*, 2> unitLabels{&addDisplay("c", 531), &addDisplay("c", 611)};
    std::array<Bake, 3> bakes{addMould(1, {498, 242}, {145, 72}, 1), addMould(2, {479, 231}, {117, 58}, 0.9),
                              addMould(3, {476, 224}, {90, 50}, 0.8)};
};

} // namespace game
