#pragma once

#include "game/popups/RingAlertExtra.h"

namespace game {

/// The end of the game: it resets the saved progress and offers the way home and a rating.
class LastScreenAlert : public RingAlertExtra {
public:
    LastScreenAlert();

private:
    void onTap(Vec2 touchPoint) override;
    void goHome();
    /// Narrower, then lower.
    Action sway() const;

    Sprite& lastScreenPicture = addAlertPicture("Alert_Last_Screen.png");
    Sprite& lastHomeButton = lastScreenPicture.add<Sprite>("BT_Home.png", hidden({.position = {250, 100}, .scale = 0}));
    Sprite& lastRateButton = lastScreenPicture.add<Sprite>("BT_Rate.png", hidden({.position = {583, 100}, .scale = 0}));
};

} // namespace game
