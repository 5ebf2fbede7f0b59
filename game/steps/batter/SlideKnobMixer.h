#pragma once

#include "game/steps/frame/StepScreen.h"

namespace game {

/// The mixer of steps 2 and 4. Its knob slides to the right to start it and, a stage later, back to stop it.
class SlideKnobMixer {
public:
    struct Look {
        Vec2 bladeDown;
        std::string batterBeforeBlade;
        std::string batterBehindBlade;
        /// These fade into `potBatter`.
        std::vector<Sprite*> ingredients;
        Sprite& potBatter;
        /// Where the praise bursts.
        Node& potFront;
        /// Follows the praise for stopping.
        Action afterStop;
    };

    SlideKnobMixer(StepScreen& step, Node& parent, Look look);

    void offerStart();
    void offerStop();

    void onTouchesBegan(Vec2 touchPoint);
    void onTouchesMoved(Vec2 touchPoint);
    void onTouchesEnded() { disarm(mixerKnob); }

    Sprite& mixer;

private:
    enum class Phase { AtRest, ReadyToStart, Mixing, ReadyToStop, Stopped };

    void offer(Phase task, float fromX, float toX);
    void start();
    void stop();

    StepScreen& step;
    const Look look;
    Phase phase = Phase::AtRest;

    static constexpr char runningLight[] = "scene1_green_light.png";
    Sprite& mixerLight = mixer.add<Sprite>("scene2_red_light.png", {{329, 564}});
    const std::shared_ptr<Texture> runningLook = textures().get(runningLight);
    /// Armed while a finger holds it.
    Sprite& mixerKnob = mixer.add<Sprite>("scene2_knob.png", {{187, 488}});
    Sprite& knobLeftStop = mixer.add<Sprite>("scene2_knob.png", hidden({.position = {177, 488}, .scale = 0.5}));
    Sprite& knobRightStop = mixer.add<Sprite>("scene2_knob.png", hidden({.position = {295, 488}, .scale = 0.5}));
    Sprite& mixerBlade = mixer.add<Sprite>("scene2_mixer_ani1.png", {.position = {318, 325}, .z = -1});
    Sprite& bladeBatterTop =
        mixerBlade.add<Sprite>(look.batterBeforeBlade, {.position = {22, 23}, .opacity = transparent});
    Sprite& bladeBatter =
        mixerBlade.add<Sprite>(look.batterBehindBlade, {.position = {22, 23}, .z = -1, .opacity = transparent});
};

} // namespace game
