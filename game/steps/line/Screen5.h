#pragma once

#include "game/steps/batter/Pot.h"
#include "game/steps/line/LeverSwitch.h"
#include "game/steps/line/LineScreen.h"
#include "game/steps/line/Mould.h"

namespace game {

/// Step 5: the batter goes into the hopper, which fills three moulds.
class Screen5 : public LineScreen {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::holding<Screen5>("Screen5"); }

    Screen5();

    void HandIndication() override;
    void onTouchesBegan(Vec2 touchPoint) override;

private:
    enum Stage { PotToHopper = 1, FirstMould, SecondMould, ThirdMould, LastMouldLeaves };

    /// The halves are siblings, so that the hopper's stream falls between them.
    struct RidingMould {
        Mould& mouldBack;
        Sprite& mouldFront;
        Vec2 station;

        std::array<Sprite*, 2> halves() const { return {&mouldBack, &mouldFront}; }
    };

    /// Draws only a band of its picture, as shares of its height from the bottom.
    class Band : public Sprite {
    public:
        using Sprite::Sprite;

        float from = 0;
        float to = 1;

    protected:
        Rect shownPart() const override { return {{0, from}, {1, to}}; }
    };

    void enterStage() override;
    void pointAtTask() override;
    const Node& workSprite() const override { return hopper; }
    RidingMould addMould(int number, Vec2 station);
    RidingMould& mouldOf(int stage) { return moulds.at(stage - FirstMould); }
    /// Each mould rides in and out in the time that the first takes to ride in.
    Seconds mouldRide() const { return rideTime(-moulds.front().station.x, moulds.front().station.x); }
    void bringPot();
    void pourPot();
    /// Where the stream on the tilted pot would fall, so that the two bands meet.
    void placeStreamInHopper();
    void putPotBack();
    void changeMoulds();
    void sendLastMould();
    void SwitchTapAction();

    static constexpr Vec2 potStation{149, 247};

    Pot pot{*this, {grid(-149, 247), 0.7f * grid.minScale, 5}};
    Sprite& potBatter = pot.addBatter("scene3_flour_poring.png", opaque);
    // The pot's stream is cut in two a little below the tilted pot's lip: above the cut it fills the pot's mouth
    // over the pot, below it falls inside the hopper, between its halves, where the bowl's rim passes in front of it.
    Band& pourStream =
        pot.potFront.add<Band>("screen5_flour_animation1.png", hidden({.position = {361, 186}, .rotation = -50}));
    LeverSwitch& leverSwitch = add<LeverSwitch>(grid.uniform(265, 445));
    std::array<RidingMould, 3> moulds{addMould(1, {518, 235}), addMould(2, {515, 225}), addMould(3, {519, 215})};
    Sprite& hopper = add<Sprite>("screen5_machine_back.png", grid.uniform(514, 670, 3));
    Sprite& hopperContent =
        hopper.add<Sprite>("screen5_machine_flour.png", {.position = {174, 146}, .scale = 0, .anchor = bottomCentre});
    Band& pourStreamInHopper = hopper.add<Band>("screen5_flour_animation1.png", hidden({}));
    Sprite& batterStream = hopper.add<Sprite>("screen5_ani_floor1.png", hidden({.position = {174, -52}, .z = -1}));
};

} // namespace game
