/*
 * Bakes three moulds in turn, each with three hints: knob on, knob off, door. Turning the knob on
 * starts the countdown and the fades; the countdown's end asks for the knob again, turning it off
 * asks for the door, and the door starts the belt. The oven is made ready when the belt stops, not
 * when it starts. The knob's mark is the record of whether the oven is on.
 */
#include "game/steps/line/Screen6.h"

namespace game {
namespace {

constexpr const char* greenLight = "screen6_green_light.png";

} // namespace

Screen6::Screen6() : LineScreen({.note = 7, .nextStep = 7}, {.z = 6}) {
    // Above the control panels at 9 and the displays at 10.
    handHint.z = 11;
    decodeAhead({greenLight});
}

// Here the front is a child, added last to stand before cake and steam, so the whole mould rides
// as one node. Mould 1 goes from -498 to 498, 332 frames at 3 points each.
Screen6::Bake Screen6::addMould(int number, Vec2 stopPoint, Vec2 cakePoint, float steamScale) {
    Mould& mould = add<Mould>(number, grid.uniform(-stopPoint.x, stopPoint.y, 7));
    Sprite& cake = mould.add<Sprite>(format("screen6_cake%d_baked.png", number),
                                     {.position = cakePoint, .scale = {1, 0.8}, .opacity = transparent});
    Particles& steam = mould.add<Particles>("kouqi.plist", hidden({mould.centre(), steamScale}));
    mould.add<Sprite>(mould.frontPicture(), {mould.centre()});
    return {mould, cake, steam, stopPoint, rideTime(-stopPoint.x, stopPoint.x)};
}

Label& Screen6::addDisplay(const std::string& text, float x) {
    Label& display = add<Label>(Label::Style{{"DIGITAL-7.TTF", 25}, {73, 230, 5}}, grid.stretched(x, 387, 10));
    display.setText(text);
    // The font is too wide for three digits and their unit to fit side by side.
    display.scale.x *= 0.7f;
    return display;
}

void Screen6::enterStage() {
    if (stageNumber > std::ssize(bakes)) {
        const Bake& last = bakes.back();
        return last.mouldBack.run(sequence(rideTo(last.rideIn, {1300, last.stopPoint.y}), finale()));
    }
    const Bake& next = bakes[stageNumber - 1];
    // The baked mould is given the next one's ride time, so both are done when the belt stops.
    if (stageNumber > 1) {
        const Bake& done = bakes[stageNumber - 2];
        done.mouldBack.run(moveTo(next.rideIn, grid(1300, done.stopPoint.y)));
    }
    next.mouldBack.run(sequence(rideTo(next.rideIn, next.stopPoint), showHint()));
}

void Screen6::StopAction() {
    LineScreen::StopAction();
    // After the last mould has left there is nothing to bake, so door and countdown stay as they
    // are.
    if (stageNumber > std::ssize(bakes))
        return;
    ovenDoor.setPicture("screen6_door_ani1.png");
    bakeCountdown = bakeSeconds;
    showCountdown();
}

void Screen6::pointAtTask() {
    // Hints 1 and 2 point at the knob, 3 at the door, 4 and 5 at the knob again. One hint too many
    // or too few would shift all later ones.
    const bool doorsTurn = ++hintStep % 3 == 0;
    arm(doorsTurn ? ovenDoor : ovenKnob);
    handHint.tapPulse(doorsTurn ? grid(813, 330) : grid.workSpot({387, 341}, 350));
}

void Screen6::onTouchesBegan(Vec2 touchPoint) {
    if (isTapped(ovenKnob, touchPoint))
        turnKnob();
    else if (isTapped(ovenDoor, touchPoint))
        openDoor();
}

void Screen6::turnKnob() {
    const bool on = !isMarked(ovenKnob);
    operate(ovenKnob);
    // The mark must be set before the turn ends, because `SwitchTapAction()` reads the new state
    // from it.
    setMarked(ovenKnob, on);
    ovenLight.visible = on;
    ovenKnob.run(sequence(place(on ? grid(355, 380) : grid(350, 384)), rotateTo(0.3_s, on ? 115 : 0),
                          call([this] { SwitchTapAction(); })));
}

void Screen6::SwitchTapAction() {
    const bool on = isMarked(ovenKnob);
    const Bake& bake = bakes[stageNumber - 1];
    statusLight.setPicture(on ? greenLight : "screen6_red_light.png");
    bake.steam.visible = on;
    if (!on)
        return run(after(0.5_s, showHint()));
    schedule("TimerMethod", 1_s, [this] { TimerMethod(); });
    // The batter fades out while the cake fades in, over the same 8 s that `TimerMethod()` counts.
    bake.mouldBack.mouldFill.run(fadeTo(Seconds(bakeSeconds), transparent));
    bake.bakedCake.run(sequence(fadeTo(Seconds(bakeSeconds), opaque), successBurst(ovenFront)));
}

void Screen6::TimerMethod() {
    // The eighth call ends the countdown, but still shows 0 and ticks.
    if (--bakeCountdown == 0) {
        unschedule("TimerMethod");
        run(after(0.5_s, showHint()));
    }
    showCountdown();
    play({"Tick.mp3"});
}

// The first door picture comes back in `StopAction()`, once the next mould is in.
void Screen6::openDoor() {
    operate(ovenDoor);
    ovenDoor.run(sequence(animate(0.1_s, frames("screen6_door_ani%d.png", 10)), startBelt()));
}

} // namespace game
