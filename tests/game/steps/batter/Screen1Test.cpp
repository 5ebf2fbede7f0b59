/*
 * Plays the first cooking scene from start to end: milk, sugar, butter and fruit are carried to
 * the pot in turn, and the next button must then lead to Screen2. After each carry a fresh
 * timeline lists what must be seen or heard and when, counted from the drop. Every timeline ends
 * with touches coming back, which the next carry needs.
 */
#include "tests/support/Cooking.h"

namespace tests {
namespace {

constexpr Vec2 overPot{454, 351};

Vec2 spot(float x, float y) {
    return workSpot({x, y}, 274);
}

class Step1 : public OnEveryScreen {};
ON_EVERY_SCREEN(Step1);

TEST_P(Step1, PoursMilkSugarButterAndFruitIntoThePot) {
    game.enter("1");
    expectTimeline(game, {{0.125_s, at("scene1_pot_2.png", spot(274, 179))},
                          {6_s, at("scene1_jug.png", spot(831, 184))},
                          {6_s, bobsAt(spot(813, 330))},
                          {6.7_s, at(hand, spot(813, 350))},
                          {7_s, takesTouches}});

    carry(game, "scene1_jug.png", overPot);
    expectTimeline(game, {{0_s, at("scene1_jug1.png", spot(467, 340))},
                          {1.1_s, "loop pour_milk.mp3"},
                          {5.6_s, praise},
                          {6.1_s, "effects stop"},
                          {6.6_s, at("scene1_jug.png", spot(831, 184))},
                          {8.6_s, at("bowl2.png", spot(819, 141))},
                          {8.6_s, bobsAt(spot(813, 250))},
                          {9.6_s, takesTouches}});
    // The name without its ending covers both the resting scene1_jug.png and the held
    // scene1_jug1.png, so neither may be left once the sugar is there.
    EXPECT_FALSE(game.shows("scene1_jug"));

    carry(game, "bowl2.png", overPot);
    expectTimeline(game, {{0_s, at("bowl2_1.png", spot(456, 359))},
                          {1.1_s, "loop sugar_grinder.mp3"},
                          {5_s, praise},
                          {6_s, "effects stop"},
                          {8.5_s, at("bowl1.png", spot(819, 141))},
                          {9.5_s, takesTouches}});

    carry(game, "bowl1.png", overPot);
    expectTimeline(game, {{0_s, at("bowl1_1.png", spot(479, 376))},
                          {0.5_s, "loop add butter.mp3"},
                          {3.5_s, praise},
                          {7_s, at("bowl2.png", spot(819, 141))},
                          {8_s, takesTouches}});

    // The fruit comes in a bowl with the same picture name as the sugar's, so carrying bowl2.png
    // again pours the fourth ingredient.
    carry(game, "bowl2.png", overPot);
    expectTimeline(game, {{0_s, at("bowl2_1.png", spot(479, 376))},
                          {3.7_s, praise},
                          {5.7_s, "effect cheer.mp3"},
                          {5.7_s, at(nextButton, {935, 335})},
                          {5.7_s, takesTouches}});
    expectNextToOpen(game, "Screen2");
}

} // namespace
} // namespace tests
