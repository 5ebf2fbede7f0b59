/*
 * Holds the feeder, the trolley and the one box that moves between them. The feeder's parts are
 * separate sprites, so that startFirstTask can animate some and stopFeeder can halt them together.
 * The box has a resting place and size of its own, to which a missed drop returns it.
 */
#pragma once

#include "game/steps/frame/StepScreen.h"
#include "game/steps/packing/Vehicle.h"

namespace game {

/// Step 10, second scene: the box comes off the feeder belt and is dragged onto the trolley.
class Screen10_1 : public StepScreen {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::holding<Screen10_1>("Screen10_1"); }

    Screen10_1();

    void onTouchesBegan(Vec2 touchPoint) override;

private:
    void startFirstTask() override;
    void enterStage() override;
    void pointAtTask() override;
    const Node& workSprite() const override { return trolley; }
    void stopFeeder();
    void loadTrolley();
    void putBoxBack();

    // The box starts at x -221 on the same height, so it rides in level. This and waitingScale
    // must stay declared above cakeBox, whose initializer uses waitingScale.
    const Vec2 boxHome = grid(221, 324);
    const Scale waitingScale = grid.stretch * 0.6f;

    Sprite& topScroll = add<Sprite>("top_scroll1.png", grid.stretched(175, 146));
    // Stands still, as middleScroll does; the other four feeder sprites are animated.
    Sprite& baseScrollPlate = add<Sprite>("base_scroll.png", grid.stretched(175, 151));
    Sprite& baseScroll = add<Sprite>("base_scroll1.png", grid.stretched(96, 168));
    Sprite& topBaseScroll = add<Sprite>("top_base_scroll1.png", grid.stretched(100, 147));
    Sprite& middleScroll = add<Sprite>("middle_scroll.png", grid.stretched(99, 157));
    Sprite& feederRoller = add<Sprite>("screen5_scroll_5.png", grid.uniform(164, 155));
    Vehicle& trolley = add<Vehicle>(Vehicle::trolley, grid.stretched(726, 200));
    /// Marked while it may not be picked up.
    Sprite& cakeBox = add<Sprite>("screen10_box.png", {grid(-221, 324), waitingScale});
};

} // namespace game
