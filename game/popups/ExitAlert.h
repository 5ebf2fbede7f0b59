#pragma once

#include "game/popups/RingAlertExtra.h"

namespace game {

/// The answer to the back key. On the title it offers to quit; in a step, to leave it or to rate the game.
class ExitAlert : public RingAlertExtra {
public:
    ExitAlert();

private:
    void addMenuItem(Sprite& alertPicture);
    void onTap(Vec2 touchPoint) override;
    void leave();
    static void quit();

    const bool onTitle = globals.indexScene == SceneIndex::Title;
    Sprite* closeButton = nullptr;
    Sprite* leaveButton = nullptr;
    Sprite* rateUsButton = nullptr;
};

} // namespace game
