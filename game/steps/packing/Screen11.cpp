#include "game/steps/packing/Screen11.h"

namespace game {

Screen11::Screen11() : StepScreen({.background = nullptr, .banner = BannerMode::Hide}) {
    // The menu only serves as the switch that the back key reads.
    menuBar.visible = false;
    TouchStatus(false);
    layOutRoad();
    drive();
}

void Screen11::layOutRoad() {
    panorama.run(after(3_s, moveTo(14_s, grid(-6657, 384), easeInOut(2)), touches(true)));
    scheduleEveryFrame("keepRoadAhead", [this] { keepRoadAhead(); });
}

/// Holds only the panels that meet the stretch of road one panel wide from the screen's left edge: at most two. So
/// each panel is decoded while it is still half a screen away, and let go once it has passed.
void Screen11::keepRoadAhead() {
    constexpr float panelWidth = 1536;
    const float passed = -panorama.position.x / panorama.scale.x;
    for (int number = panels.size() + 1; number <= panelCount && panelWidth * (number - 1) < passed + panelWidth;
         ++number) {
        Sprite& panel =
            panorama.add<Sprite>(format("screen_11_bg%d.png", number), {{panelWidth * (number - 0.5f), 384}});
        panels.push_back(&panel);
        // The scroll goes one point past the end of the road, which would show as a black line.
        if (number == panelCount)
            panel.scale.x = (panelWidth + 2) / panelWidth;
    }
    bool letGo = false;
    for (int number = 1; number <= std::ssize(panels); ++number) {
        if (Sprite& panel = *panels[number - 1]; panel.texture() && panelWidth * number <= passed) {
            panel.setTexture(nullptr);
            letGo = true;
        }
    }
    if (letGo)
        textures().purge();
}

void Screen11::drive() {
    play({"truck.mp3", true});
    truck.run(forever(scaleTo(0.75_s, {truckScale, 0.78f * grid.minScale}), scaleTo(0.75_s, truckScale)), "bounce");
    truck.run(sequence(truck.startWheels(), moveTo(6_s, grid(485, 155), easeInOut(2)), wait(11_s), truck.stopWheels(),
                       call([this] { truck.stopAction("bounce"); }), DelaySound(sound::silence), cheer(),
                       call([this] { readyEndCard(); }), wait(2_s), call([this] { endGame(); })));
}

void Screen11::readyEndCard() {
    decodeAhead({"black_screen.png", "Alert_Last_Screen.png", "BT_Home.png", "BT_Rate.png"});
}

void Screen11::endGame() {
    openAlert(AlertKind::LastScreen, popup::endOfStep);
    // Of the title's intro, only the chef takes longer to decode than the fade into it, on a large screen.
    decodeAhead({"food_loading_screen.png"});
}

void Screen11::onTouchesMoved(Vec2 touchPoint) {
    debugLog("Movebg: X= %f  and  Y=%f", touchPoint.x, touchPoint.y);
}

} // namespace game
