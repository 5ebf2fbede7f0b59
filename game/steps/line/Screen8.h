#pragma once

#include "game/steps/line/DecoratingScreen.h"
#include "game/steps/line/FinishedCake.h"

namespace game {

/// Step 8: the machine wraps the chosen ribbon round each tier, then the flowers are chosen.
class Screen8 : public DecoratingScreen {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::holding<Screen8>("Screen8"); }

    Screen8() : DecoratingScreen({.banner = BannerMode::Hide, .menuRow = 710, .note = 9, .nextStep = 9}) {}

private:
    enum Stage { Ribbons = 1, Flowers, Leaving };

    void StartAction() override;
    void enterStage() override;
    void pointAtTask() override;
    void onTap(Vec2 touchPoint) override;
    const Node& workSprite() const override { return cake; }
    /// The cake keeps its proportions on a wide screen, and so the machine keeps to its tiers.
    Vec2 sweepPoint(Vec2 point) const override { return grid.workSpot(point, ribbonStation); }
    void offerRibbons();
    void offerFlowers();

    /// Where the cake stands under the ribbon machine, on the design grid.
    static constexpr float ribbonStation = 245;

    int tiersWrapped = 0;

    FinishedCake& cake = add<FinishedCake>(grid.uniform(-245, FinishedCake::rideY));
    /// Marked once it has offered the board.
    Sprite& ribbonMachine =
        add<Sprite>("screen8_machine1.png", {.position = grid(348, 652), .scale = grid.stretch, .anchor = {0.2, 0.2}});
};

} // namespace game
