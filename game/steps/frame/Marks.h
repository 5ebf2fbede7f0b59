#pragma once

#include "engine/scene/Node.h"

namespace game {

// A thing may be touched while it is armed.
inline constexpr int idleTag = 9;
inline constexpr int armedTag = 10;

inline void arm(engine::Node& thing) {
    thing.tag = armedTag;
}

inline void disarm(engine::Node& thing) {
    thing.tag = idleTag;
}

inline bool isArmed(const engine::Node& thing) {
    return thing.tag == armedTag;
}

inline bool isTapped(const engine::Node& thing, engine::Vec2 touchPoint) {
    return isArmed(thing) && thing.hit(touchPoint);
}

// An opacity that no eye can tell from opaque records one more bit of a thing's state.
inline constexpr float markedOpacity = 254;

inline void setMarked(engine::Node& thing, bool marked) {
    thing.opacity = marked ? markedOpacity : engine::opaque;
}

inline bool isMarked(const engine::Node& thing) {
    return thing.opacity == markedOpacity;
}

} // namespace game
