#pragma once

#include "game/core/GridLayer.h"

namespace game {

/// The hand that shows what to touch next. Each hint replaces the one before.
class HintHand : public Sprite {
public:
    // Rotations.
    static constexpr float pointingUp = 0;
    static constexpr float pointingDown = 210;
    static constexpr float pointingLeft = -50;

    HintHand() : Sprite("Indication_Hand.png") {}

    // Places are on the screen; distances are on the design grid.
    void bob(Vec2 at, Vec2 reach = {0, 20}, Seconds eachWay = 0.7_s);
    /// Bobs without showing itself, so that it is already moving when it is shown.
    void bobUnseen(Vec2 at, Vec2 reach = {0, 20});
    void tapPulse(Vec2 at);
    void swipe(Vec2 from, Vec2 to);
    void dismiss();

private:
    void startOver(Vec2 at, Action animation);
    Action bobbing(Vec2 at, Vec2 reach, Seconds eachWay) const;

    const DesignGrid grid;
};

} // namespace game
