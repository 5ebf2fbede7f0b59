#pragma once

#include "game/steps/line/DecoratingScreen.h"
#include "game/steps/line/FinishedCake.h"
#include "game/steps/line/LeverSwitch.h"

namespace game {

/// Step 9: the chosen sprinkles drop onto the cake, then the chosen topping crowns it.
class Screen9 : public DecoratingScreen {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::holding<Screen9>("Screen9"); }

    Screen9();

private:
    enum Stage { Sprinkles = 1, Topping, Leaving };

    void enterStage() override;
    void pointAtTask() override;
    void onTap(Vec2 touchPoint) override;
    const Node& workSprite() const override { return cake; }
    /// Opens the board; the choice goes into `number`, and its picture onto `layer`.
    Action offer(const char* thumbnails, int& number, Sprite& layer, const char* pictures);
    void dropSprinkles();
    void growTopping();

    LeverSwitch& sprinkleSwitch = add<LeverSwitch>(grid.uniform(388, 566));
    LeverSwitch& toppingSwitch = add<LeverSwitch>(grid.uniform(767, 566));
    FinishedCake& cake = FinishedCake::create(*this, -245);
    Sprite& sprinkleMachine = add<Sprite>("screen9_sprinkle_machine.png", grid.stretched(257, 770));
    Sprite& toppingMachine = add<Sprite>("screen9_topping_machine.png", grid.stretched(616, 770));
};

} // namespace game
