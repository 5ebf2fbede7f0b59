#pragma once

#include "engine/scene/Stage.h"

#include <algorithm>

namespace game {

/// Every position in the game is given on a grid that is stretched over the screen.
struct DesignGrid {
    using Vec2 = engine::Vec2;

    static constexpr Vec2 landscape{1024, 768};

    explicit DesignGrid(Vec2 designSize = landscape) : stretch(engine::stage().visibleSize / designSize) {}

    const engine::Scale stretch;
    const float scaleX = stretch.x;
    const float scaleY = stretch.y;
    const float minScale = std::min(scaleX, scaleY);

    Vec2 operator()(float x, float y) const { return Vec2{x, y} * stretch; }
    Vec2 operator()(Vec2 point) const { return point * stretch; }

    /// A point of a group that keeps its proportions on a wide screen, and stays around `anchorX`.
    Vec2 workSpot(Vec2 point, float anchorX) const {
        const float wideShiftX = anchorX * (scaleX - minScale);
        return {point.x * minScale + wideShiftX, point.y * scaleY};
    }

    /// For art that stretches with the screen.
    engine::Pose stretched(float x, float y, int z = 0) const { return {(*this)(x, y), stretch, z}; }
    /// For art that keeps its proportions.
    engine::Pose uniform(float x, float y, int z = 0) const { return {(*this)(x, y), minScale, z}; }
    engine::Pose fullScreen(int z = 0, float opacity = engine::opaque) const {
        return {.position = (*this)(landscape / 2), .scale = stretch, .z = z, .opacity = opacity};
    }
};

} // namespace game
