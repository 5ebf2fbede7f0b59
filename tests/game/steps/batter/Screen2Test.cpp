/*
 * Plays the second cooking scene, from pouring four ingredients through mixing them to filling the
 * tank and turning its valve. The Step2 tests follow that path on each screen of their fixture,
 * while the plain tests near the end use a fresh Game for quick drops, early touches and the
 * flavours. Later stages build on earlier ones, so pourIngredients brings a test to the stage it
 * needs.
 */
#include "engine/scene/Stage.h"
#include "tests/game/steps/batter/Knob.h"

namespace tests {
namespace {

using testing::IsEmpty;

constexpr Vec2 overPot{508, 315};
constexpr Vec2 nowhere{800, 620};
/// The tank half of the scene, as it is seen after the scroll.
constexpr Vec2 scroll{1024, 0};

// Tools are placed through workSpot with 391, the pot and the bobbing hints with 310, so a
// coordinate moved from one helper to the other would no longer match.
Vec2 toolSpot(float x, float y) {
    return workSpot({x, y}, 391);
}

Vec2 potSpot(float x, float y) {
    return workSpot({x, y}, 310);
}

/// Pours the first so many ingredients, and waits for the next task.
void pourIngredients(Game& game, int count) {
    // The order is that of the scene: milk, sugar, butter, fruit, with bowl2.png standing twice
    // because sugar and fruit share that name. A count of 3 thus leaves the fruit bowl waiting,
    // and at() throws for a count above 4.
    const std::array tools{"scene1_jug.png", "bowl2.png", "bowl1.png", "bowl2.png"};
    for (int tool = 0; tool < count; ++tool)
        carry(game, tools.at(tool), overPot);
    ASSERT_TRUE(waitFor(game, takesTouches));
}

/// A picture tilted by 50 degrees that keeps its proportions has a box on the screen about as wide as it is high.
Sign tiltedInProportion(const std::string& picture) {
    // The box is first turned from the 1024 by 768 grid into screen units, since a stretch shows
    // there: 100 by 100 on a 1024 by 600 screen becomes 100 by 78, a ratio of 1.28, which fails
    // the 0.02 limit. A missing picture fails before the division is reached. The lambda copies
    // the name because it runs after this call has returned.
    return {picture + " tilted in proportion", [=](const Game& game, Seconds) {
                const auto seen = game.child.find(picture);
                const Vec2 onScreen = seen ? seen->size * stage().visibleSize / Vec2{1024, 768} : Vec2{};
                return seen && std::abs(onScreen.x / onScreen.y - 1) < 0.02;
            }};
}

class Step2 : public OnEveryScreen {
protected:
    Step2() { game.enter("2"); }
};
ON_EVERY_SCREEN(Step2);

TEST_P(Step2, PoursMilkSugarButterAndFruitIntoThePot) {
    expectTimeline(game, {{0.125_s, at("scene1_pot_2.png", potSpot(391, 175))},
                          {6_s, at("scene1_jug.png", toolSpot(831, 184))},
                          {6_s, bobsAt(potSpot(813, 330))},
                          {7_s, takesTouches}});

    carry(game, "scene1_jug.png", overPot);
    // The jug must lie between the back half, scene1_pot_1.png, and the front half,
    // scene1_pot_2.png, so that it seems to dip into the pot; stacked lists pictures from back to
    // front.
    expectTimeline(game, {{0_s, at("scene1_jug1.png", toolSpot(598, 320))},
                          {0_s, stacked({"scene1_pot_1.png", "scene1_jug1.png", "scene1_pot_2.png"})},
                          {0_s, gone(hand)},
                          {1.1_s, "loop pour_milk.mp3"},
                          {1.1_s, particles},
                          {1.6_s, shown("scene1_milk_pot.png")},
                          {5.6_s, scaled("scene1_milk_pot.png", 1)},
                          {5.6_s, gone("scene1_jug_milk.png")},
                          {5.6_s, "effect particle.mp3"},
                          {5.6_s, praise},
                          {6.1_s, "effects stop"},
                          {6.6_s, at("scene1_jug.png", toolSpot(831, 184))},
                          {9.1_s, at("bowl2.png", toolSpot(819, 141))},
                          {9.1_s, bobsAt(potSpot(813, 250))},
                          {10.1_s, takesTouches}});
    EXPECT_FALSE(game.shows("scene1_jug"));

    carry(game, "bowl2.png", overPot);
    expectTimeline(game, {{0_s, at("bowl2_1.png", toolSpot(557, 360))},
                          {0.5_s, stacked({"scene1_pot_1.png", "bowl2_1.png", "scene1_pot_2.png"})},
                          {1.1_s, "loop sugar_grinder.mp3"},
                          {1.1_s, particles},
                          {5_s, scaled("scene1_suger_pot.png", 1)},
                          {6_s, praise},
                          {6_s, "effects stop"},
                          {6.5_s, at("bowl2.png", toolSpot(819, 141))},
                          {6.6_s, gone("scene1_suger_bowl.png")},
                          {9_s, at("bowl1.png", toolSpot(819, 141))},
                          {10_s, takesTouches}});

    carry(game, "bowl1.png", overPot);
    // Unlike the sugar bowl, the butter bowl goes behind the back half of the pot, so it comes
    // first in the stack.
    expectTimeline(game, {{0_s, at("bowl1_1.png", toolSpot(591, 367))},
                          {0.5_s, stacked({"bowl1_1.png", "scene1_pot_1.png"})},
                          {0.5_s, "loop add butter.mp3"},
                          {0.5_s, gone("butter_bowl.png")},
                          {0.5_s, shown("butter_2.png")},
                          {2.1_s, shown("butter_8.png")},
                          {3_s, "effects stop"},
                          {3.5_s, praise},
                          {6.5_s, at("bowl2.png", toolSpot(819, 141))},
                          {7.5_s, takesTouches}});

    carry(game, "bowl2.png", overPot);
    expectTimeline(game, {{0_s, at("bowl2_1.png", toolSpot(591, 367))},
                          {0.5_s, "loop add butter.mp3"},
                          {3.7_s, praise},
                          {5.2_s, swipesFrom(240)},
                          {5.9_s, gone(hand)},
                          {6.2_s, takesTouches}});
    EXPECT_FALSE(game.shows("bowl"));
    EXPECT_TRUE(holds(game, stacked({"scene1_pot_1.png", "scene1_milk_pot.png", "scene1_suger_pot.png", "butter_8.png",
                                     "1_9.png", "scene2_mixer.png", "scene1_pot_2.png"})));
}

TEST_P(Step2, MixesScrollsAndFillsTheTank) {
    // After the scroll the tank half fills the view, so its scene coordinates lose 1024: the pot's
    // home {1298, 147} is seen at {274, 147}.
    const Vec2 potHome = Vec2{1298, 147} - scroll;
    pourIngredients(game, 4);

    slideKnobTo(game, 290);
    expectTimeline(game, {{0_s, at("scene1_green_light.png", onMixer(329, 564))},
                          {0.5_s, at("scene2_mixer_ani", onMixer(318, 265))},
                          {0.5_s, "loop machine_stir.mp3"},
                          {5.5_s, gone("scene1_milk_pot.png")},
                          {5.5_s, gone("1_9.png")},
                          {6_s, solid("scene2_mixer1.png")},
                          {6_s, praise},
                          {6_s, swipesFrom(367)},
                          {7_s, takesTouches}});

    slideKnobTo(game, 190);
    expectTimeline(game, {{0_s, "effects stop"},
                          {0.5_s, praise},
                          {4.5_s, at("scene2_tank.png", Vec2{1776, 290} - scroll)},
                          {4.5_s, at("scene2_tank_valve.png", Vec2{1995, 314} - scroll)},
                          {6.5_s, at("scene1_pot_2.png", potHome)},
                          {6.5_s, shown("black_iamge.png")},
                          {11.5_s, gone("black_iamge.png")},
                          {11.7_s, bobsAt({274, 330})},
                          {12.7_s, takesTouches}});

    game.child.tap("scene2_tank_valve.png");
    EXPECT_THAT(game.loops, IsEmpty()) << "the valve waits for the pot";
    carry(game, "scene1_pot_2.png", nowhere);
    expectTimeline(game, {{0.5_s, at("scene1_pot_1.png", potHome)},
                          {0.5_s, at("scene1_pot_2.png", potHome)},
                          {0.5_s, bobsAt({274, 330})},
                          {0.6_s, takesTouches}});

    carry(game, "scene1_pot_2.png", Vec2{1508, 509} - scroll);
    expectTimeline(game, {{0_s, "loop pour_milk.mp3"},
                          {0_s, stacked({"scene1_pot_back1.png", "scene1_pot_2.png", "scene2_tank.png",
                                         "scene2_tank_bowl_back.png", "scene2_tank_bowl_front.png"})},
                          {0_s, tiltedInProportion("scene1_pot_2.png")},
                          {5_s, "effects stop"},
                          {5.5_s, at("scene1_pot_1.png", potHome)},
                          {6_s, gone("scene2_mixer1.png")},
                          {6_s, praise},
                          {6_s, at(hand, {980, 269})},
                          {6.6_s, gone(hand)},
                          {7_s, takesTouches}});

    // The valve can be turned again after the first time. On the first turn the next button
    // arrives at 3.5 s; on the second it is still there from before, so it is expected from 0 s.
    for (int turn = 1; turn <= 2; ++turn) {
        game.child.tap("scene2_tank_valve.png");
        expectTimeline(game, {{0_s, "loop handle_chair.mp3"},
                              {1.5_s, "effects stop"},
                              {3.5_s, "effect cheer.mp3"},
                              {turn == 1 ? 3.5_s : 0_s, at(nextButton, {942, 591})},
                              {3.5_s, takesTouches}});
    }
    expectNextToOpen(game, "Screen3");
}

TEST_P(Step2, SendsAToolThatMissesThePotHomeAsItWas) {
    struct Tool {
        const char* resting;
        const char* held;
        Vec2 home;
        float hintY;
    };
    for (const auto& [resting, held, home, hintY] : {Tool{"scene1_jug.png", "scene1_jug1.png", {831, 184}, 330},
                                                     {"bowl2.png", "bowl2_1.png", {819, 141}, 250},
                                                     {"bowl1.png", "bowl1_1.png", {819, 141}, 250}}) {
        ASSERT_TRUE(waitFor(game, takesTouches));
        grab(game, resting);
        EXPECT_TRUE(holds(game, "effect click.mp3"));
        game.move(nowhere);
        EXPECT_TRUE(holds(game, at(held, nowhere)));
        // A tool held still for a while brings the hand out to point at the pot; the hand must go
        // as soon as the finger lifts.
        EXPECT_TRUE(waitFor(game, at(hand, toolSpot(316, 325)), 1.5_s));
        game.wait(1_s);

        game.up();
        expectTimeline(game, {{0_s, gone(hand)},
                              {0.5_s, at(resting, toolSpot(home.x, home.y))},
                              {0.5_s, bobsAt(potSpot(813, hintY))},
                              {0.6_s, takesTouches}});
        // The tool is poured after its miss, as the next row's tool comes out only then.
        carry(game, resting, overPot);
    }
}

TEST(Step2Bowl, AQuickDropBringsTouchesBackEarlyButAMovingBowlCannotBeTaken) {
    Game game;
    game.enter("2");
    pourIngredients(game, 1);
    grab(game, "bowl2.png");
    // Dropped in this quick way, the sugar bowl gives touches back after 0.95 s, long before its
    // pouring is over, instead of the 10 s after a carry.
    dropAt(game, overPot);
    expectTimeline(game, {{0.95_s, takesTouches}});

    // The drag starts right on the pouring bowl, which must not follow the finger.
    game.child.drag({557, 360}, nowhere);
    EXPECT_TRUE(holds(game, at("bowl2_1.png", {557, 360})));

    // At x 950, give or take 5, the butter bowl is still sliding to its home at 819. Had the grab
    // worked, the drop over the pot would pour it; instead it must reach home within 0.5 s.
    ASSERT_TRUE(waitFor(game, at("bowl1.png", {950, 141}, 5), 9_s));
    grab(game, "bowl1.png");
    dropAt(game, overPot);
    EXPECT_TRUE(waitFor(game, at("bowl1.png", {819, 141}), 0.5_s));
}

TEST(Step2Note, TouchesThatCameBackEarlyGoOffForTheSecondNote) {
    Game game;
    game.enter("2");
    pourIngredients(game, 3);
    grab(game, "bowl2.png");
    dropAt(game, overPot);
    // Each slide follows as soon as its hint appears: the swipe from 240 asks for the stop at 290,
    // the one from 367 for the stop at 190.
    for (const auto& [hintX, knobX] : {std::pair{240, 290}, {367, 190}}) {
        ASSERT_TRUE(waitFor(game, swipesFrom(hintX)));
        slideKnobTo(game, knobX);
    }
    expectTimeline(game, {{0.95_s, takesTouches}});

    ASSERT_TRUE(waitFor(game, shown("black_iamge.png")));
    // Touches had come back early, so the note must take them away itself. The 6.2 s match the
    // full run above, where the note shows at 6.5 s and touches return at 12.7 s.
    expectTimeline(game, {{6.2_s, takesTouches}});
}

void expectFruitAndBatter(int number, int fruitFrames) {
    SCOPED_TRACE(format("flavour %d", number));
    // Each fruit frame lasts 0.3 s. Nine frames give a tumble of 2.7 s: the last frame shows at
    // 2.4 s, the sound stops at 3.2 s, praise comes at 3.7 s and touches at 6.2 s, as for the
    // fruit in the Step2 test.
    const Seconds tumble = 0.3_s * fruitFrames;
    Game game;
    game.enter("selection");
    // The flavour is set in the selection scene, and finishing that scene leads into the pouring,
    // so the choice has to carry over from one scene to the next.
    game.child.favourite = number;
    ASSERT_TRUE(game.child.finishScene());
    pourIngredients(game, 3);
    EXPECT_TRUE(game.shows(format("bowlfruit%d.png", number)));

    carry(game, "bowl2.png", overPot);
    expectTimeline(game, {{0.5_s, gone("bowlfruit")},
                          {tumble - 0.3_s, shown(format("%d_%d.png", number, fruitFrames))},
                          {tumble + 0.5_s, "effects stop"},
                          {tumble + 1_s, praise},
                          {tumble + 3.5_s, takesTouches}});

    slideKnobTo(game, 290);
    game.wait(6_s);
    // Two batter pictures lie behind the beaters and one in front, so the beaters look sunk into
    // the batter.
    EXPECT_TRUE(holds(game, stacked({format("scene2_mixer%d.png", number), format("scene2_mixer_%d.png", number),
                                     "scene2_mixer_ani", format("scene2_mixer_2_%d.png", number)})));
}

TEST(Step2Flavours, EachBringsItsOwnFruitAndBatter) {
    for (const auto& [number, fruitFrames] : {std::pair{1, 9}, {2, 9}, {3, 7}, {4, 8}, {5, 10}})
        expectFruitAndBatter(number, fruitFrames);
}

} // namespace
} // namespace tests
