/*
 * Plays step 7: the wheel is turned once, then three cakes are each coated under one machine,
 * carried on and piped under another. For each cake expectCoating and expectPiping follow each
 * other, and expectArrival checks the ride that brings the next one. Each helper leaves the game
 * at the moment from which the next counts its times. The board for choosing a piping opens for
 * the first cake only, and the choice holds for the other two.
 */
#include "game/core/GameGlobals.h"
#include "tests/game/steps/line/Line.h"

namespace tests {
namespace {

const std::string wheel = "screen7_wheel.png";
const std::string creamMachine = "screen7_color_machine.png";
const std::string pipingMachine = "screen7_decoration_machine.png";

// The nozzle sits near the lower left corner of the machine's picture: for a picture of 100 by 200
// centred at (300, 400) it is at (270, 340).
Sign nozzleAt(Vec2 point) {
    return anchoredAt(pipingMachine, {0.2, 0.2}, point);
}

class Step7 : public OnEveryScreen {
protected:
    Step7() {
        // Set before the scene is entered, because the coating's pictures expected below carry
        // this number, as in screen7_cake4_1.png.
        game::globals.CakeNo = 4;
        game.enter("7");
    }

    // The height belongs to the cake and is the same at both machines; only its place along the
    // belt changes, from 248 to 650.
    void expectCoating(int number, float y) {
        const std::string cake = format("screen6_cake%d_baked.png", number);
        press(game, leverUp);
        // The coating flows from 1 s to 6 s, but the cake's new look is already half faded in at
        // 2.5 s. The ride to the next machine starts by itself at 6.3 s, without a touch.
        expectTimeline(game, {{0_s, at(leverDown, {88, 415})},
                              {0_s, gone(hand)},
                              {1_s, at(creamMachine, {248, 620})},
                              {1_s, stacked({cake, "screen7_4_", creamMachine})},
                              {1_s, "loop water_from_pipe.mp3"},
                              {1_s, "effect pour1.mp3"},
                              {2.5_s, halfFaded(format("screen7_cake4_%d.png", number))},
                              {6_s, gone("screen7_4_")},
                              {6_s, "effects stop"},
                              {6_s, shown(leverUp)},
                              {6_s, praise},
                              {6.3_s, beltRuns()},
                              {7_s, at(creamMachine, {248, 700})},
                              {8.55_s, at(cake, {650, y})},
                              {8.55_s, beltStands()},
                              {9.05_s, at(hand, {718, 670})},
                              {9.15_s, takesTouches}});
    }

    // The nozzle draws from start to end in three seconds, and the piping is uncovered along with
    // it until its full width shows at 4.1 s. The 3 in the picture's name goes with the third
    // thumbnail, chosen on the board.
    void expectPiping(int number, Vec2 start, Vec2 end) {
        const std::string piping = format("screen7_cream3_%d.png", number);
        press(game, pipingMachine);
        expectTimeline(game, {{0_s, "effect click.mp3"},
                              {0_s, gone(hand)},
                              {1_s, nozzleAt(start)},
                              {1.1_s, shown(piping)},
                              {4_s, nozzleAt(end)},
                              {4.1_s, revealed(piping)},
                              {5_s, nozzleAt({718, 645})},
                              {5_s, praise}});
        // The belt has to start promptly, and the times of the next arrival or of the finale count
        // from this frame.
        ASSERT_TRUE(waitFor(game, beltRuns(), 0.3_s));
    }

    // For the second and third cake, whose hint goes straight to the lever.
    void expectArrival(int number, float y) {
        expectTimeline(game, {{2.75_s, at(format("screen6_cake%d_baked.png", number), {248, y})},
                              {2.75_s, beltStands()},
                              {3.45_s, at(hand, workSpot({68, 520}, 88))},
                              {3.75_s, takesTouches}});
    }
};
ON_EVERY_SCREEN(Step7);

TEST_P(Step7, CoatsAndPipesThreeCakesAfterOneTurnOfTheWheelAndOneChoice) {
    EXPECT_TRUE(holds(game, "host hideAd"));
    expectNote(game, 8, 610);
    // The first arrival is spelt out because its hint leads to the wheel and not to the lever.
    expectTimeline(game, {{2.77_s, at("screen6_cake1_baked.png", {248, 235})},
                          {2.78_s, at(hand, workSpot({118, 695}, 78))},
                          {2.93_s, scaled(hand, 0.55)},
                          {3.78_s, takesTouches}});
    // Touches are on, so a lever that stays up is the step's own refusal.
    press(game, leverUp);
    EXPECT_FALSE(game.shows(leverDown)) << "the wheel comes first";
    press(game, wheel);
    expectTimeline(game, {{0_s, "loop handle_chair.mp3"},
                          {0_s, gone(hand)},
                          {1.5_s, "effects stop"},
                          {1.5_s, "effect pour1.mp3"},
                          {2.2_s, at(hand, workSpot({68, 520}, 88))},
                          {2.5_s, takesTouches}});
    press(game, wheel);
    EXPECT_THAT(game.loops, testing::IsEmpty()) << "it turns only once";
    expectCoating(1, 235);

    // For the first cake this press opens the board instead of piping. After the choice the
    // machine has to be pressed again, which expectPiping does.
    press(game, pipingMachine);
    expectTimeline(game, {{0_s, gone(hand)}, {0.5_s, scaled(board, 1)}});
    press(game, "screen7_deco_thumb3.png");
    expectTimeline(game, {{0.5_s, gone(board)}, {0.5_s, shown(hand)}, {1.1_s, takesTouches}});
    expectPiping(1, {597, 329}, {812, 331});

    expectArrival(2, 225);
    expectCoating(2, 225);
    expectPiping(2, {597, 329}, {812, 331});
    expectArrival(3, 215);
    expectCoating(3, 215);
    // The third cake is piped over a shorter way, 160 points instead of 215.
    expectPiping(3, {630, 329}, {790, 331});
    // Nothing is left to arrive: the belt carries the last cake off, the cheer comes as it stops
    // at 3.19 s, and Next a second later.
    expectFinale(game, {{3.19_s, beltStands()}}, "Screen8");
}

} // namespace
} // namespace tests
