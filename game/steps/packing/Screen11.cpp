#include "game/steps/packing/Screen11.h"

#include <span>

namespace game {

Screen11::Screen11() : StepScreen({.background = nullptr, .banner = BannerMode::Hide}) {
    // The menu only serves as the switch that the back key reads.
    menuBar.visible = false;
    TouchStatus(false);
    layOutRoad();
    drive();
}

void Screen11::layOutRoad() {
    // The rest of the road is decoded only once the packing scene has gone, so that the two never take memory at once.
    panorama.run(
        after(3_s, call([this] { addRestOfRoad(); }), moveTo(14_s, grid(-6657, 384), easeInOut(2)), touches(true)));
}

void Screen11::addRestOfRoad() {
    constexpr float panelWidth = 1536;
    for (int number = 2; number <= 5; ++number)
        panels.push_back(
            &panorama.add<Sprite>(format("screen_11_bg%d.png", number), {{panelWidth * (number - 0.5f), 384}}));
    // The scroll goes one point past the end of the road, which would show as a black line.
    panels.back()->scale.x = (panelWidth + 2) / panelWidth;
}

void Screen11::drive() {
    play({"truck.mp3", true});
    truck.run(forever(scaleTo(0.75_s, {truckScale, 0.78f * grid.minScale}), scaleTo(0.75_s, truckScale)), "bounce");
    truck.run(sequence(truck.startWheels(), moveTo(6_s, grid(485, 155), easeInOut(2)), wait(11_s), truck.stopWheels(),
                       call([this] { truck.stopAction("bounce"); }), DelaySound(sound::silence), cheer(), wait(2_s),
                       call([this] { endGame(); })));
}

void Screen11::endGame() {
    openAlert(AlertKind::LastScreen, popup::endOfStep);
    // The road that has been passed makes room for the intro.
    panorama.setTexture(nullptr);
    for (Sprite* passed : std::span(panels).first(panels.size() - 1))
        passed->setTexture(nullptr);
    textures().purge();
    decodeAhead({"loading_bg.png", "loading_rays.png", "food_loading_screen.png"});
}

void Screen11::onTouchesMoved(Vec2 touchPoint) {
    debugLog("Movebg: X= %f  and  Y=%f", touchPoint.x, touchPoint.y);
}

} // namespace game
