#pragma once

#include "game/steps/batter/Pot.h"
#include "game/steps/batter/SlideKnobMixer.h"

namespace game {

/// Step 4: the pot goes under the mixer, which turns its contents into batter.
class Screen4 : public StepScreen {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::holding<Screen4>("Screen4"); }

    Screen4();

    void onTouchesBegan(Vec2 touchPoint) override;
    void onTouchesMoved(Vec2 touchPoint) override;
    void onTouchesEnded(Vec2 touchPoint) override;

private:
    enum Stage { PotToMixer = 1, MixerOn, MixerOff };
    /// What goes with the mixer keeps its distance from it on a wide screen.
    static constexpr float mixerX = 310;

    void enterStage() override;
    void pointAtTask() override;
    void placePot();
    void putPotBack();

    const Vec2 potHome = grid(818, 147);

    /// Out of sight to the right, as far beyond the edge as on a 4:3 screen for its size.
    Pot pot{*this, {grid(1024, 147) + Vec2{394 * grid.minScale, 0}, grid.minScale, 3}};
    std::vector<Sprite*> potContents{
        &pot.potBack.add<Sprite>("scene3_flour_pot.png", {{153, 154}}),
        &pot.potBack.add<Sprite>("scene3_soda_pot.png", {.position = {155, 165}, .scale = 0.5}),
        &pot.potBack.add<Sprite>("scene3_egg_bowl.png", {{135, 179}}),
        &pot.potBack.add<Sprite>("scene3_egg_bowl.png", {{185, 181}}),
    };
    SlideKnobMixer mixer;
};

} // namespace game
