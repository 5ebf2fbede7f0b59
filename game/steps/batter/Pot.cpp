/*
 * Moves the pot by acting on its back half and copying the result to the front one. Actions have
 * to go through run() for that, while setPosition() places both halves directly.
 */
#include "game/steps/batter/Pot.h"

namespace game {
namespace {

constexpr const char* liftedPicture = "scene1_pot_back1.png";

} // namespace

Pot::Pot(Node& parent, Pose pose)
    : potBack(parent.add<Sprite>("scene1_pot_1.png", pose)), potFront(parent.add<Sprite>("scene1_pot_2.png", pose)),
      liftedLook(textures().get(liftedPicture)) {
    ++potFront.z;
}

Sprite& Pot::addBatter(const std::string& picture, float opacity) {
    // Anchored at the bottom, so that batter scaled to 0 sinks to the floor of the pot.
    return potBack.add<Sprite>(picture, {.position = {152, 112}, .anchor = bottomCentre, .opacity = opacity});
}

void Pot::pickUp(StepScreen& step, Callback onDrop, Callback onMiss) {
    showLifted(true);
    step.pickUp({{&potBack, &potFront}, std::move(onDrop), std::move(onMiss)});
}

void Pot::showLifted(bool lifted) {
    potBack.setPicture(lifted ? liftedPicture : "scene1_pot_1.png");
}

void Pot::glideBack(Vec2 home) {
    run(sequence(moveTo(0.5_s, home), call([this] { showLifted(false); })));
}

void Pot::setPosition(Vec2 position) {
    potBack.position = potFront.position = position;
}

void Pot::run(Action action) {
    potBack.run([this, action = std::move(action)](Playback& playback) {
        // The action steps first, so that the front half gets this step's values and not the last
        // one's.
        const bool isDone = action(playback);
        keepFrontToBack();
        return isDone;
    });
}

void Pot::keepFrontToBack() {
    // z is left out, which keeps the front half one above the back.
    potFront.position = potBack.position;
    potFront.scale = potBack.scale;
    potFront.rotation = potBack.rotation;
    potFront.opacity = potBack.opacity;
    potFront.visible = potBack.visible;
}

} // namespace game
