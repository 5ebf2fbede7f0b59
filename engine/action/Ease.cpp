/*
 * Computes easing curves directly from the share, except for bezier(), which first has to search
 * for the curve's parameter.
 */
#include "engine/action/Ease.h"

#include <cmath>

namespace engine {

float linear(float share) {
    return share;
}

float bounceOut(float share) {
    // A fall that takes one unit of time, then three arcs, each half as long as the one before.
    const float time = share * 2.75f;
    // A parabola that reaches 1 at halfWidth on either side of its peak. A share of 0.5 gives time
    // 1.375 and, on the second arc, about 0.77.
    const auto arc = [time](float peak, float halfWidth) {
        return 1 + (time - peak) * (time - peak) - halfWidth * halfWidth;
    };
    if (time < 1)
        return arc(0, 1);
    if (time < 2)
        return arc(1.5, 0.5);
    return time < 2.5f ? arc(2.25, 0.25) : arc(2.625, 0.125);
}

Ease easeInOut(float rate) {
    return [rate](float share) {
        return share < 0.5f ? std::pow(2 * share, rate) / 2 : 1 - std::pow(2 - 2 * share, rate) / 2;
    };
}

Ease bezier(float x1, float y1, float x2, float y2) {
    return [=](float share) {
        const auto cubic = [](float first, float second, float t) {
            return 3 * (1 - t) * t * ((1 - t) * first + t * second) + t * t * t;
        };
        // Halves the stride until x matches the share, which needs an x that rises with t, as it
        // does for x1 and x2 from 0 to 1.
        float t = 0.5;
        for (float stride = 0.25; stride > 1e-5f; stride /= 2)
            t += cubic(x1, x2, t) < share ? stride : -stride;
        return cubic(y1, y2, t);
    };
}

} // namespace engine
