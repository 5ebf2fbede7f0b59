#pragma once

#include "engine/action/Seconds.h"

#include <algorithm>

namespace engine {

/// Turns real time into whole steps of logic.
class FrameClock {
public:
    /// A stall is caught up with up to this much; the rest of it is lost.
    static constexpr Seconds longestCatchUp = 1_s;

    /// The steps that are due now that `elapsed` more has passed.
    int advance(Seconds elapsed) {
        owed += std::min(elapsed, longestCatchUp);
        const int steps = (owed + roundingSlack) / frameInterval;
        owed -= steps * frameInterval;
        return steps;
    }

    Seconds untilNextStep() const { return frameInterval - owed; }

private:
    Seconds owed{};
};

} // namespace engine
