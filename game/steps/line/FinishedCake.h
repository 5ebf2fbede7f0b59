#pragma once

#include "engine/ui/ProgressBar.h"
#include "game/core/GridLayer.h"

namespace game {

/// The tiered cake, in the child's flavour and piping. Its other decorations are as chosen when they are added.
class FinishedCake : public Sprite {
public:
    static constexpr float rideY = 324;
    static constexpr Vec2 sprinklesPoint{210, 334};

    /// With all its decorations, at `startX` on the belt.
    static FinishedCake& create(GridLayer& scene, float startX);

    FinishedCake();

    /// From the bottom tier up, each revealed to `percent`.
    void addRibbons(float percent);
    void addFlowers();

    Sprite* sprinkles = nullptr;
    Sprite* topping = nullptr;
    std::vector<ProgressBar*> ribbons;
};

} // namespace game
