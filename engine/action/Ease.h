#pragma once

#include <functional>

namespace engine {

/// Maps the elapsed share of an action's time to the share of its way.
using Ease = std::function<float(float)>;

float linear(float share);
float bounceOut(float share);
Ease easeInOut(float rate);
/// The cubic Bézier curve from (0, 0) to (1, 1) with these two control points.
Ease bezier(float x1, float y1, float x2, float y2);

} // namespace engine
