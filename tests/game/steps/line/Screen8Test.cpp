/*
 * Plays step 8 from entry to the change to Screen9. The player presses the machine, picks a
 * ribbon, presses the machine once per tier and then picks flowers. Each part starts from the
 * state the previous one left, and each cue list restarts its times at zero.
 */
#include "tests/game/steps/line/Line.h"

namespace tests {
namespace {

const std::string cake = "screen8_cake1.png";
const std::string machine = "screen8_machine1.png";

Sign spoolAt(Vec2 point) {
    return anchoredAt(machine, {0.2, 0.2}, point);
}

class Step8 : public OnEveryScreen {
protected:
    // The ribbon name is fixed to choice 2, so thumbnail 2 must be pressed on the board first;
    // tier 1 gives screen8_ribbon2_1.png. The last cue is a parameter because the hand returns for
    // another tier, while the belt starts after the third.
    void expectWrapping(int tier, Vec2 start, Vec2 end, const Sign& afterwards) {
        const std::string ribbon = format("screen8_ribbon2_%d.png", tier);
        press(game, machine);
        expectTimeline(game, {{0_s, gone(hand)},
                              {1_s, spoolAt(workSpot(start, 245))},
                              {1.1_s, shown(ribbon)},
                              {4_s, spoolAt(workSpot(end, 245))},
                              {4.1_s, revealed(ribbon)},
                              {5_s, spoolAt({348, 652})},
                              {5_s, praise},
                              {5.3_s, afterwards}});
    }
};
ON_EVERY_SCREEN(Step8);

TEST_P(Step8, WrapsEachTierFromTheBottomAndThenOffersFlowers) {
    game.enter("8");
    EXPECT_TRUE(holds(game, "host hideAd"));
    expectNote(game, 9, 710);
    expectTimeline(game, {{2.74_s, at(cake, {245, 324})}, {3.44_s, at(hand, {348, 672})}, {3.74_s, takesTouches}});

    press(game, machine);
    expectTimeline(game, {{0_s, "effect click.mp3"}, {0.5_s, scaled(board, 1)}, {0.5_s, takesTouches}});
    press(game, "screen8_ribbon_thumb2.png");
    expectTimeline(game, {{0.5_s, gone(board)}, {0.5_s, shown(hand)}, {1.5_s, takesTouches}});

    // Higher tiers are narrower: the machine's path shrinks from 254 to 206 to 159 units, while
    // its middle stays near x = 322.
    expectWrapping(1, {195, 315}, {449, 315}, shown(hand));
    expectWrapping(2, {220, 425}, {426, 425}, shown(hand));
    expectWrapping(3, {242, 515}, {401, 515}, beltRuns());
    expectTimeline(game, {{2_s, shown(board)}, {2.05_s, at(cake, {618, 324})}, {2.48_s, takesTouches}});

    press(game, "screen8_flower_thumb5.png");
    expectFinale(game,
                 {{0_s, stacked({cake, "screen8_flower5_1", "screen8_flower5_2", "screen8_flower5_3"})},
                  {0.5_s, gone(board)},
                  {0.5_s, praise},
                  {1_s, beltRuns()},
                  {4.39_s, beltStands()}},
                 "Screen9");
}

} // namespace
} // namespace tests
