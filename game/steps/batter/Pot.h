#pragma once

#include "game/steps/frame/StepScreen.h"

namespace game {

/// The pot: two halves that move as one, with its contents, which are children of the back half, between them.
class Pot {
public:
    /// The front half goes one z higher.
    Pot(Node& parent, Pose pose);

    Sprite& potBack;
    Sprite& potFront;

    Sprite& addBatter(const std::string& picture, float opacity);
    void pickUp(StepScreen& step, Callback onDrop, Callback onMiss);
    /// A pot that is off the counter has no shadow.
    void showLifted(bool lifted);
    /// Back to where it stood, after a miss.
    void glideBack(Vec2 home);
    void setPosition(Vec2 position);
    /// Plays on the back half, and the front half keeps to it, so that what the action calls is called once.
    void run(Action action);

private:
    void keepFrontToBack();

    /// Ready for the moment it is picked up.
    std::shared_ptr<Texture> liftedLook;
};

} // namespace game
