#pragma once

#include "game/core/GridLayer.h"

namespace game {

/// The belt along the bottom of steps 5 to 10.
class Conveyor : public GridLayer {
public:
    /// `beltStep` is in points of the design grid a frame.
    explicit Conveyor(float beltStep);

    /// How long the belt takes to carry something this far along the design grid.
    Seconds carryTime(float distance) const { return frameInterval * (distance / beltStep); }

    bool beltRunning = false;

private:
    /// Two pictures that follow each other round.
    struct Strip {
        Sprite& leading;
        Sprite& trailing;
        float direction;
    };

    void addStrip(const char* picture, float y, float direction);
    void movePlatform();

    const float beltStep;
    float travel = 0;
    std::vector<Strip> strips;
    std::vector<Sprite*> rollers;
};

} // namespace game
