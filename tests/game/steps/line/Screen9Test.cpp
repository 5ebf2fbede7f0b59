/*
 * Takes step 9 from entry to Screen10: choose sprinkles, pull their lever, let the belt carry the
 * cake along, choose a topping, pull the second lever. Before each pull the wrong lever is tapped,
 * which must do nothing. expectChoice handles both boards and returns when touches are taken
 * again, so it has to run before a pull.
 */
#include "tests/game/steps/line/Line.h"

namespace tests {
namespace {

const std::string cake = "screen8_cake1.png";
const std::string sprinkles = "screen9_sprinkles_4.png";
const std::string topping = "screen9_topping_2.png";
const std::string machine = "screen9_sprinkle_machine.png";

constexpr Vec2 sprinkleLever{388, 566};
constexpr Vec2 toppingLever{767, 566};

class Step9 : public OnEveryScreen {
protected:
    // The hand arrives 20 units higher in y than the hint, and touches return 0.3 s after that.
    void expectChoice(const std::string& thumbnail, Vec2 hint) {
        EXPECT_TRUE(holds(game, scaled(thumbnail, 0.7)));
        press(game, thumbnail);
        expectTimeline(game, {{0.5_s, gone(board)}, {1.2_s, at(hand, hint + Vec2{0, 20})}, {1.5_s, takesTouches}});
    }
};
ON_EVERY_SCREEN(Step9);

TEST_P(Step9, DropsTheSprinklesAndGrowsTheTopping) {
    game.enter("9");
    EXPECT_TRUE(holds(game, "host hideAd"));
    expectNote(game, 10, 710);
    expectTimeline(
        game, {{2.74_s, at(cake, {245, 324})}, {2.74_s, beltStands()}, {3.25_s, shown(board)}, {3.74_s, takesTouches}});
    expectChoice("screen9_sprinkles_thumb4.png", workSpot({368, 670}, 388));

    // The topping lever is dead until the sprinkles are done; leverDown would show if it had
    // moved.
    game.tap(toppingLever);
    EXPECT_FALSE(game.shows(leverDown));
    game.down(sprinkleLever);
    // The sprinkles reach full size 20.5 units above their final place on the cake (354.5 against
    // 334) and sink during the next half second, before the belt starts at 2.3 s.
    expectTimeline(game, {{0_s, at(leverDown, sprinkleLever)},
                          {1_s, at(machine, {257, 720})},
                          {1_s, shown(sprinkles)},
                          {1.5_s, scaled(sprinkles, 1)},
                          {1.5_s, pinned(sprinkles, cake, {210, 354.5}, {0.5, 1})},
                          {2_s, pinned(sprinkles, cake, {210, 334}, {0.5, 1})},
                          {2_s, gone(leverDown)},
                          {2_s, praise},
                          {2.3_s, beltRuns()},
                          {3.1_s, at(machine, {257, 770})},
                          {4.39_s, at(cake, {618, 324})},
                          {4.89_s, shown(board)},
                          {5.39_s, takesTouches}});
    expectChoice("screen9_topping_thumb2.png", workSpot({747, 670}, 767));

    game.tap(sprinkleLever);
    EXPECT_FALSE(game.shows(leverDown) || game.shows(topping));
    game.down(toppingLever);
    expectFinale(game,
                 {{0_s, at(leverDown, toppingLever)},
                  {1_s, scaled(topping, 1)},
                  {1_s, gone(leverDown)},
                  {1_s, praise},
                  {1.3_s, beltRuns()},
                  {4.69_s, beltStands()}},
                 "Screen10");
}

} // namespace
} // namespace tests
