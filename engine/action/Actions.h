#pragma once

#include "engine/action/Action.h"
#include "engine/action/Ease.h"
#include "engine/scene/Geometry.h"

#include <string>
#include <vector>

namespace engine {

// At once.
Action call(Callback callback);
Action show();
Action hide();
Action place(Vec2 position);
Action removeSelf();

// Over time, each from where the node is when its turn comes.
Action wait(Seconds duration);
Action moveTo(Seconds duration, Vec2 position, Ease ease = linear);
Action moveBy(Seconds duration, Vec2 offset);
Action scaleTo(Seconds duration, Scale scale);
Action rotateTo(Seconds duration, float degrees);
Action rotateBy(Seconds duration, float degrees);
Action fadeTo(Seconds duration, float opacity);
/// For a progress bar.
Action progressTo(Seconds duration, float percent);
/// For a sprite: shows the pictures in turn and leaves the last one.
Action animate(Seconds perPicture, const std::vector<std::string>& pictures);

// Out of other actions.
Action sequence(std::vector<Action> steps);
Action together(std::vector<Action> parts);
Action forever(Action action);

template <class... More>
Action sequence(Action first, More... more) {
    return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}

template <class... More>
Action together(Action first, More... more) {
    return together(std::vector<Action>{std::move(first), std::move(more)...});
}

/// Waits, then plays the steps in turn.
template <class... Steps>
Action after(Seconds delay, Steps... steps) {
    return sequence(wait(delay), std::move(steps)...);
}

/// Plays the steps in turn, over and over.
template <class... More>
Action forever(Action first, Action second, More... more) {
    return forever(sequence(std::move(first), std::move(second), std::move(more)...));
}

} // namespace engine
