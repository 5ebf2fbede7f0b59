/*
 * Plays step 6, in which three moulds are baked in an oven. For each mould expectArrival checks
 * the ride and expectBaking turns the knob on, counts the ticks, turns the knob off and presses
 * the door. That last press sends the belt on, so the times of the next arrival count from it. The
 * other tests check that only the control whose turn it is answers, that the knob stays round on
 * wide screens, and what the timer shows.
 */
#include "tests/game/steps/line/Line.h"
#include "tests/support/Pictures.h"

#include <numbers>

namespace tests {
namespace {

const std::string knob = "screen6_knob.png";
const std::string door = "screen6_door_ani";
const std::string light = "screen6_oven_light.png";
/// Over the knob, which keeps its proportions on a wide screen.
Vec2 knobHint() {
    return workSpot({387, 341}, 350);
}

class Step6 : public OnEveryScreen {
protected:
    Step6() { game.enter("6"); }

    // The first arrival is counted from the end of the note and the later ones from the press on
    // the door, so the time has to be given.
    void expectArrival(int number, Seconds time, Vec2 station) {
        const std::string mould = format("screen5_cake%d_mold_back.png", number);
        expectTimeline(game, {{time, at(mould, station)},
                              {time, beltStands()},
                              {time, at(hand, knobHint())},
                              {time + 1_s, takesTouches}});
        // The mould stands between the open door and the oven's front.
        EXPECT_TRUE(holds(game, stacked({"screen6_oven_back", "screen5_scroll_1", "screen6_oven_front1",
                                         "screen6_door_ani1.png", mould, "screen6_oven_front.png", knob})));
    }

    void expectBaking(int number) {
        // Lets the count of ticks below cover this mould alone.
        game.forget();
        press(game, knob);
        // Eight ticks a second apart span seven seconds, from 1.3 s to 8.3 s. At 4.28 s the batter
        // and the baked cake are both half visible, as one fades into the other.
        expectTimeline(game, {{0_s, "effect click.mp3"},
                              {0_s, at(knob, {355, 380})},
                              {0_s, shown(light)},
                              {0.3_s, shown("screen6_green_light.png")},
                              {1.3_s, "effect Tick.mp3"},
                              {4.28_s, halfFaded(format("screen6_cake%d_baked.png", number))},
                              {4.28_s, halfFaded(format("screen5_cake%d_poring.png", number))},
                              {8.3_s, "effect Tick.mp3"},
                              {8.3_s, praise},
                              {8.8_s, at(hand, knobHint())},
                              {9.8_s, takesTouches}});
        press(game, knob);
        expectTimeline(game, {{0_s, at(knob, {350, 384})},
                              {0_s, gone(light)},
                              {0.3_s, shown("screen6_red_light.png")},
                              {0.8_s, at(hand, {813, 330})},
                              {1.8_s, takesTouches}});
        // Counted after the knob has been turned off, so a ninth tick during that time would be
        // noticed too.
        EXPECT_EQ(game.heard("effect Tick.mp3").size(), 8);
        press(game, door);
    }
};
ON_EVERY_SCREEN(Step6);

TEST_P(Step6, BakesEachMouldForEightTicks) {
    expectNote(game, 7, 620);
    expectArrival(1, 5.55_s, {498, 242});
    expectBaking(1);
    expectArrival(2, 6.33_s, {479, 231});
    expectBaking(2);
    expectArrival(3, 6.3_s, {476, 224});
    expectBaking(3);
    expectFinale(game, {{0.9_s, shown("screen6_door_ani10.png")}, {1_s, beltRuns()}, {6.3_s, beltStands()}}, "Screen7");
}

TEST_P(Step6, AnswersOnlyTheControlWhoseTurnItIs) {
    press(game, door);
    EXPECT_FALSE(holds(game, "effect click.mp3"));

    // The hand at this place points to the door. The baking is done, and the knob must be dead
    // until the next mould.
    ASSERT_TRUE(playUntil(game, at(hand, {813, 330})));
    press(game, knob);
    EXPECT_FALSE(holds(game, "effect click.mp3"));
}

TEST_P(Step6, KeepsItsKnobRoundInItsPlateAsItTurns) {
    // Sizes are in points of the grid, which a wide screen stretches more across than upwards.
    // Roundness can be judged only in the screen's real pixels, so each axis is scaled by its own
    // factor.
    const auto onScreen = [&](const std::string& picture) {
        return game.child.find(picture).value().size * GetParam() / Vec2{1024, 768};
    };
    press(game, knob);
    game.wait(0.5_s);
    const Vec2 plate = onScreen("screen6_knob_base.png");
    EXPECT_NEAR(plate.x, plate.y, 0.5);
    // A square picture turned by 115 degrees, as large as its plate.
    const float turn = 115 * std::numbers::pi_v<float> / 180;
    // The outline of a square turned by an angle is wider by |cos| + |sin|. At 115 degrees that is
    // 0.42 + 0.91, so a plate of 100 pixels calls for an outline of about 133. The cosine is
    // negative here and needs its absolute value.
    const float turnedWidth = plate.x * (std::abs(std::cos(turn)) + std::sin(turn));
    EXPECT_THAT(onScreen(knob), IsWithin(0.5, Vec2{turnedWidth, turnedWidth}));
}

// Cuts out the 16 by 20 pixels of the display. The digits are not read, only compared with an
// earlier cut.
std::vector<Pixel> timerDisplay(Game& game) {
    const Image shot = game.shot();
    std::vector<Pixel> pixels;
    for (float y = 377; y < 397; ++y)
        for (float x = 493; x < 509; ++x)
            pixels.push_back(pixelAt(shot, {x, y}));
    return pixels;
}

TEST(Oven, IsResetForEachMouldButNotAfterTheLast) {
    Game game;
    game.enter("6");
    ASSERT_TRUE(waitFor(game, takesTouches));
    const std::vector<Pixel> eight = timerDisplay(game);
    ASSERT_TRUE(playUntil(game, shown("screen5_cake2_mold_back.png")));
    const std::vector<Pixel> zero = timerDisplay(game);
    // Without this a display that never changes would pass the comparisons below.
    EXPECT_TRUE(zero != eight);
    ASSERT_TRUE(waitFor(game, takesTouches));
    // Touches for the second mould come only with the timer set back.
    EXPECT_TRUE(timerDisplay(game) == eight);

    ASSERT_TRUE(playUntil(game, shown(nextButton)));
    game.wait(10_s); // The fireworks are over.
    // No mould follows the third, so the timer stays at its end and the door stays open.
    EXPECT_TRUE(timerDisplay(game) == zero);
    EXPECT_TRUE(holds(game, shown("screen6_door_ani10.png")));
}

} // namespace
} // namespace tests
