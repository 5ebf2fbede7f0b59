#pragma once

#include "game/steps/frame/StepScreen.h"

namespace game {

/// The five cakes, one of which the child picks to start a game.
class SelectionScreen : public StepScreen {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::holding<SelectionScreen>("SelectionScreen"); }

    SelectionScreen();

    void onTouchesBegan(Vec2 touchPoint) override;
    void onTouchesMoved(Vec2 touchPoint) override { logMove(touchPoint); }
    void onKeyReleased() override;

private:
    void goHome() override;
    void addFlavour(int number);
    void LevelTapAction(const Sprite& cake);

    std::vector<Sprite*> cakeSprites;
    bool hasChosen = false;
};

} // namespace game
