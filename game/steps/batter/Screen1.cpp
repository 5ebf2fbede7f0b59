/*
 * Plays the four ingredient stages through IngredientStages and goes to the finale at the fifth.
 */
#include "game/steps/batter/Screen1.h"

namespace game {

Screen1::Screen1()
    : StepScreen({.banner = BannerMode::Show, .note = 1, .nextStep = 2, .dropPoint = {454, 351}, .finaleWait = 0_s}),
      ingredients(*this, *this, pot,
                  {.toolAnchor = anchorX,
                   .hintAnchor = anchorX,
                   .jugZ = 3,
                   .milkPourSpot = {467, 340},
                   .sugarPourSpot = {456, 359},
                   .piecesPourSpot = {479, 376},
                   .jugExitX = 1331,
                   .bowlExitX = 1319,
                   .changeover = 0_s,
                   .praiseTime = 2_s}) {
    pickHint.bobUnseen(grid(265, 378));
}

void Screen1::enterStage() {
    if (stageNumber <= IngredientStages::Fruit)
        return ingredients.enterStage();
    // The finale is started while the bowl is still leaving, so nothing has to follow the bowl's
    // exit and an empty wait is passed.
    ingredients.clearAway(wait(0_s));
    run(finale());
}

} // namespace game
