#include "game/title/LoadingOverlay.h"

#include "engine/skeleton/Skeleton.h"

namespace game {

LoadingOverlay::LoadingOverlay(Over over) : over(std::move(over)) {
    add<Sprite>("loading_bg.png", grid.fullScreen());
    add<Sprite>("loading_rays.png", grid.uniform(512, 445)).run(spinForever(5_s));
    constexpr float stageX = 500;
    Skeleton& chefSkeleton =
        add<Skeleton>(Rig::Files{"food_loading_screen.json", "food_loading_screen.atlas"}, grid.uniform(stageX, -20));
    // The chef and the pot come in from as far beyond a wide screen's edges as beyond a 4:3 one's.
    const float widening = grid.scaleX / grid.minScale - 1;
    chefSkeleton.startFurther("chef", {-stageX * widening, 0});
    for (const char* pot : {"potPath", "potShadow"})
        chefSkeleton.startFurther(pot, {(1024 - stageX) * widening, 0});
    chefSkeleton.play("loading_ani");
    playCues();
    schedule("updateLines", 0.01_s, [this] { updateLines(); });
}

void LoadingOverlay::playCues() {
    run(DelaySound({"Char_jump.mp3"}));
    for (int thing = 0; thing < 8; ++thing) {
        run(after(1.5_s + thing * 0.41_s, DelaySound({"main panel tap.mp3"})));
        run(after(4.78_s + thing * 0.5_s, DelaySound({"item go woosh.mp3"})));
    }
}

void LoadingOverlay::updateLines() {
    loadingBar.percent = ++loadingTick / 10.f;
    const bool isOver = loadingBar.percent >= 100;
    // On every tick, as a popup that closes meanwhile switches touches on.
    over.title.TouchStatus(isOver);
    if (isOver) {
        removeFromParent();
        over.onEnd();
    }
}

} // namespace game
