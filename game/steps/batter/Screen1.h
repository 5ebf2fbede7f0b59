#pragma once

#include "game/steps/batter/IngredientStages.h"

namespace game {

/// Step 1: the ingredient stages alone. Normal play starts at step 2, which has them too.
class Screen1 : public StepScreen {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::holding<Screen1>("Screen1"); }

    Screen1();

    void onTouchesBegan(Vec2 touchPoint) override { ingredients.onTouchesBegan(touchPoint); }

private:
    static constexpr float anchorX = 274;

    void enterStage() override;
    void pointAtTask() override { ingredients.pointAtTool(); }
    const Node& workSprite() const override { return ingredients.bowlSprite(); }

    Pot pot{*this, {grid.workSpot({274, 179}, anchorX), grid.minScale, 3}};
    IngredientStages ingredients;
};

} // namespace game
