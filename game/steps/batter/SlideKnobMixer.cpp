/*
 * Turns slides of a knob into starting and stopping the mixer. The owning step calls offerStart()
 * or offerStop() to set the phase and passes its touches on; a held knob that meets the matching
 * stop runs start() or stop(). Both turn touches off and play a timeline, and the one in start()
 * ends in the step's next stage.
 */
#include "game/steps/batter/SlideKnobMixer.h"

namespace game {
namespace {

constexpr Sound runningSound{"machine_stir.mp3", true};

constexpr Vec2 mixerSpot{310, 313};

// The knob follows a finger that is strictly between these.
constexpr float trackLeft = 187;
constexpr float trackRight = 295;

Action BladeAction() {
    return forever(animate(0.1_s, frames("scene2_mixer_ani%d.png", 2)));
}

} // namespace

// In this list `step` is the parameter: mixer is declared first, so the member is not bound yet.
SlideKnobMixer::SlideKnobMixer(StepScreen& step, Node& parent, Look look)
    : mixer(parent.add<Sprite>("scene2_mixer.png", step.grid.uniform(mixerSpot.x, mixerSpot.y, 3))), step(step),
      look(std::move(look)) {}

void SlideKnobMixer::offerStart() {
    offer(Phase::ReadyToStart, 240, 367);
}

void SlideKnobMixer::offerStop() {
    offer(Phase::ReadyToStop, 367, 240);
}

void SlideKnobMixer::offer(Phase task, float fromX, float toX) {
    phase = task;
    // A finger lifted while touches were off went unheard, so the knob may still count as held.
    disarm(mixerKnob);
    // Along the knob's track, which keeps its proportions with the mixer on a wide screen.
    step.handHint.swipe(step.grid.workSpot({fromX, 598}, mixerSpot.x), step.grid.workSpot({toX, 598}, mixerSpot.x));
}

void SlideKnobMixer::onTouchesBegan(Vec2 touchPoint) {
    const bool knobEnabled = phase != Phase::AtRest;
    if (knobEnabled && !isArmed(mixerKnob) && mixerKnob.hit(touchPoint)) {
        arm(mixerKnob);
        play(sound::click);
    }
}

void SlideKnobMixer::onTouchesMoved(Vec2 touchPoint) {
    const float x = mixer.fromScreen(touchPoint).x;
    // The knob's x stays below 295, so meeting the right stop starts the mixer, not reaching the
    // stop's own x.
    if (!isArmed(mixerKnob) || x <= trackLeft || x >= trackRight)
        return;
    mixerKnob.position.x = x;
    step.handHint.dismiss();
    if (phase == Phase::ReadyToStart && mixerKnob.meets(knobRightStop))
        start();
    else if (phase == Phase::ReadyToStop && mixerKnob.meets(knobLeftStop))
        stop();
}

void SlideKnobMixer::start() {
    phase = Phase::Mixing;
    step.TouchStatus(false);
    mixerKnob.position.x = 298;
    mixerLight.setPicture(runningLight);
    // BladeAction() never ends, so it must come last in the sequence.
    mixerBlade.run(sequence(moveTo(0.5_s, look.bladeDown), DelaySound(runningSound), BladeAction()));
    for (Sprite* ingredient : look.ingredients)
        ingredient->run(after(0.5_s, fadeTo(5_s, transparent)));
    for (Sprite* batter : {&bladeBatterTop, &bladeBatter})
        batter->run(after(0.5_s, fadeTo(5_s, opaque)));
    // The ingredients are gone at 5.5 s and this batter is full at 6 s; then come the praise and
    // the next stage.
    look.potBatter.run(after(1_s, fadeTo(5_s, opaque), step.successBurst(look.potFront), step.nextStage()));
}

void SlideKnobMixer::stop() {
    phase = Phase::Stopped;
    step.TouchStatus(false);
    mixerKnob.position.x = trackLeft;
    mixerLight.setPicture("scene2_red_light.png");
    bladeBatterTop.opacity = bladeBatter.opacity = transparent;
    // Ends the endless turning, which would otherwise go on beside the move up.
    mixerBlade.stopAllActions();
    mixerBlade.run(sequence(DelaySound(sound::silence), moveTo(0.5_s, {318, 325}), step.successBurst(look.potFront),
                            look.afterStop));
}

} // namespace game
