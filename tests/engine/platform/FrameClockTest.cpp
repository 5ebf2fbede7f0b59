/*
 * Checks that time handed over in uneven portions becomes whole steps of a sixtieth of a second,
 * without drift or endless catching up.
 */
#include "engine/platform/FrameClock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FrameClock, TakesSixtyStepsASecondOnAnyDisplay) {
    for (const int hertz : {24, 30, 50, 60, 75, 144, 240}) {
        FrameClock clock;
        int steps = 0;
        for (int refresh = 0; refresh < hertz * 600; ++refresh)
            steps += clock.advance(1_s / hertz);
        EXPECT_EQ(steps, 60 * 600) << hertz << " Hz";
    }
}

TEST(FrameClock, CatchesUpWithAStallWithinABound) {
    FrameClock clock;
    // 0.51 s are 30.6 steps; the 0.6 is kept, so the rest of one step completes the next.
    EXPECT_EQ(clock.advance(0.51_s), 30);
    EXPECT_EQ(clock.advance(clock.untilNextStep()), 1);
    EXPECT_EQ(clock.advance(3600_s), 60);
    EXPECT_EQ(clock.advance(frameInterval), 1) << "the rest of the stall is forgotten";
}

} // namespace
} // namespace engine
