#include "game/title/LoadingOverlay.h"

#include "engine/skeleton/Skeleton.h"

namespace game {

LoadingOverlay::LoadingOverlay(Over over) : over(std::move(over)) {
    add<Sprite>("loading_bg.png", grid.fullScreen());
    add<Sprite>("loading_rays.png", grid.uniform(512, 445)).run(spinForever(5_s));
    Skeleton& chefSkeleton =
        add<Skeleton>(Rig::Files{"food_loading_screen.json", "food_loading_screen.atlas"}, grid.uniform(500, -20));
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
