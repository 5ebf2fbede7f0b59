#pragma once

#include "game/steps/frame/GameScreen.h"

namespace game {

/// The keepsake photo: shows the last saved picture in a frame, saves a new one, or has the host share it.
/// Normal play never comes here.
class Certificate : public GameScreen {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::holding<Certificate>("Certificate"); }

    Certificate();

    void onTouchesBegan(Vec2 touchPoint) override;
    void onTouchesMoved(Vec2 touchPoint) override { logMove(touchPoint); }

private:
    /// The buttons are off from a press until `task` switches them on again.
    void addMenuItem(const char* picture, float x, Sound sound, Action task);
    void GenerateImage();

    Sprite& background = add<Sprite>("lost_bg.png", grid.fullScreen(-1));
    Sprite& photoFrame = add<Sprite>("whiteFrame.png", {.position = grid(512, 384), .scale = 0, .z = 12});
    Sprite& photoSprite = photoFrame.add<Sprite>("whiteFrame.png", {.position = {512, 384}, .z = -1});
};

} // namespace game
