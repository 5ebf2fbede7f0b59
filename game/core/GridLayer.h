#pragma once

#include "engine/action/Actions.h"
#include "engine/platform/Log.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/core/DesignGrid.h"
#include "game/core/GameGlobals.h"
#include "game/core/Sounds.h"

namespace game {

/// A layer that is laid out on the design grid, as every scene and popup is.
class GridLayer : public Layer {
public:
    const DesignGrid grid;
};

inline constexpr Vec2 bottomCentre{0.5, 0};
inline constexpr Vec2 topCentre{0.5, 1};

/// One press of a button: to `factor` times its size and back.
inline Action pulse(Seconds eachWay, float restingScale, float factor) {
    return sequence(scaleTo(eachWay, restingScale * factor), scaleTo(eachWay, restingScale));
}

/// Like a jelly: first lower and then narrower by `factor`, and back to its shape.
inline Action wobble(Seconds first, Seconds others, float restingScale, float factor) {
    return sequence(scaleTo(first, {restingScale, restingScale * factor}),
                    scaleTo(others, {restingScale * factor, restingScale}), scaleTo(others, restingScale));
}

inline Action ChangeOrder(Node& node, int z) {
    return call([&node, z] { node.z = z; });
}

inline Action spinForever(Seconds perTurn) {
    return forever(rotateBy(perTurn, 360));
}

/// The pictures of an animation: `pattern` with 1 to `count`.
inline std::vector<std::string> frames(const std::string& pattern, int count) {
    std::vector<std::string> pictures;
    for (int number = 1; number <= count; ++number)
        pictures.push_back(format(pattern.c_str(), number));
    return pictures;
}

inline void logMove(Vec2 touchPoint) {
    debugLog("Move: X= %f  and  Y=%f", touchPoint.x, touchPoint.y);
}

/// Also logs the point as `local` sees it.
inline void logMove(Vec2 touchPoint, const Node& local) {
    const Vec2 localTouchPoint = local.fromScreen(touchPoint);
    logMove(touchPoint);
    debugLog("Move: X1= %f  and  Y1=%f", localTouchPoint.x, localTouchPoint.y);
}

} // namespace game
