#pragma once

#include "tests/support/Cooking.h"

namespace tests {

inline const std::string knob = "scene2_knob.png";

inline Vec2 onMixer(float x, float y) {
    return pointOf("scene2_mixer.png", {310, 313}, {x, y});
}

inline Sign swipesFrom(float x) {
    return at(hand, workSpot({x, 598}, 310), 3.2); // It is a frame's way along when it is first seen.
}

/// Where on the design grid the hand is first and last seen on its next swipe.
inline std::pair<float, float> nextSwipe(Game& game) {
    EXPECT_TRUE(waitFor(game, shown(hand)));
    const float first = game.child.find(hand)->centre.x;
    float last = first;
    for (; game.shows(hand); game.wait(frameInterval))
        last = game.child.find(hand)->centre.x;
    return {first, last};
}

/// Takes the knob and lets it go at this point of its track, which runs from 187 to 295.
inline void slideKnobTo(Game& game, float x) {
    grab(game, knob);
    dropAt(game, onMixer(x, 488));
}

} // namespace tests
