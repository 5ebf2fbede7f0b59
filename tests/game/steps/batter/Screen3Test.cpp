/*
 * Plays the third scene: two spoonfuls of flour and one of soda go into the pot, then two eggs,
 * then water let in by the wheel. A spoonful takes a tap on the spoon to fill it and a carry to
 * empty it, which scoop and pour check cue by cue and skipToTheEggs runs through without those
 * checks. The wheel must wait for the eggs, and the second egg for the first.
 */
#include "tests/support/Cooking.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

const std::string spoon = "scene3_spoon.png";
// Both eggs carry this name, so they are told apart by place: the right one is taken first and the
// left one stays for the second turn.
const std::string egg = "scene3_egg1.png";
const std::string wheel = "scene3_pipe_wheel.png";

constexpr Vec2 spoonHome{886, 276};
constexpr Vec2 leftEgg{820, 162};
constexpr Vec2 rightEgg{889, 160};
constexpr Vec2 spoonTarget{454, 351};
constexpr Vec2 eggTarget{288, 343};
constexpr Vec2 nowhere{750, 560};

Vec2 inPot(float x, float y) {
    return pointOf("scene1_pot_1.png", {274, 179}, {x, y});
}

class Step3 : public OnEveryScreen {
protected:
    Step3() { game.enter("3"); }

    void scoop(const std::string& spoonful) {
        // Earlier praise may have made sounds of its own, so the record is cleared first;
        // otherwise the last check would find them.
        game.forget();
        game.child.tap(spoon);
        expectTimeline(game, {{0_s, gone(hand)},
                              {0.5_s, at(spoon, {800, 200})},
                              {0.5_s, shown(spoonful)},
                              {1_s, at(spoon, spoonHome)},
                              {1_s, bobsAt({813, 330})},
                              {2_s, takesTouches}});
        EXPECT_THAT(game.heard("effect "), IsEmpty());
    }

    /// Checks what all spoonfuls have in common, and these cues of its own.
    void pour(const std::string& spoonful, std::vector<Cue> cues) {
        carry(game, spoon, spoonTarget);
        // The shared cues go after the caller's, so the list is not in order of time, for example
        // 9.1 s stands before 0.5 s. The vector is passed by value, so extending it leaves the
        // caller's alone.
        cues.insert(cues.end(), {{0.5_s, at(spoon, {431, 392})},
                                 {0.5_s, "loop add_powder.mp3"},
                                 {0.5_s, particles},
                                 {5.5_s, "effects stop"},
                                 {6_s, gone(spoonful)},
                                 {6.5_s, at(spoon, spoonHome)}});
        expectTimeline(game, cues);
    }

    void skipToTheEggs() {
        // Three rounds stand for two of flour and one of soda. The tap must come before the carry,
        // since the tap is what fills the spoon.
        for (int spoonful = 0; spoonful < 3; ++spoonful) {
            ASSERT_TRUE(waitFor(game, takesTouches));
            game.child.tap(spoon);
            carry(game, spoon, spoonTarget);
        }
        ASSERT_TRUE(waitFor(game, takesTouches));
    }
};
ON_EVERY_SCREEN(Step3);

TEST_P(Step3, SpoonsFlourTwiceAndSodaOnce) {
    expectTimeline(game, {{6_s, at("scene3_flour_bag1.png", {813, 163})},
                          {6_s, at(spoon, spoonHome)},
                          {6.6_s, bobsAt({813, 330})},
                          {7.6_s, takesTouches}});

    scoop("scene3_spoonflour.png");
    carry(game, spoon, nowhere);
    // In the hand the spoon lies in front of the bag; back home, it and its load go behind
    // scene3_flour_bag2.png again.
    expectTimeline(game, {{0_s, stacked({"scene3_flour_bag2.png", spoon})},
                          {0.5_s, at(spoon, spoonHome)},
                          {0.5_s, stacked({spoon, "scene3_spoonflour.png", "scene3_flour_bag2.png"})},
                          {0.6_s, takesTouches}});
    // Half scale stands for the first of two flour spoonfuls. With no praise and no new bag to
    // wait for, touches come back at 9.1 s instead of 11.6 s.
    pour("scene3_spoonflour.png", {{6_s, scaled("scene3_flour_pot.png", 0.5)}, {9.1_s, takesTouches}});
    EXPECT_THAT(game.heard("effect particle.mp3"), IsEmpty()) << "half of the flour earns no praise";

    scoop("scene3_spoonflour.png");
    pour("scene3_spoonflour.png", {{6_s, scaled("scene3_flour_pot.png", 1)},
                                   {8_s, praise},
                                   {10_s, at("scene3_soda_back.png", {813, 163})},
                                   {10_s, at("scene3_soda_front.png", {813, 163})},
                                   {11.6_s, takesTouches}});
    EXPECT_TRUE(game.shows("scene3_soda.png") && !game.shows("scene3_flour.png"));

    scoop("scene3_spoonsoda.png");
    pour("scene3_spoonsoda.png", {{6_s, scaled("scene3_soda_pot.png", 0.5)},
                                  {8_s, praise},
                                  {10_s, at("scene1_bowl_2.png", {846, 154})},
                                  {10_s, at(egg, leftEgg)},
                                  {10_s, at(egg, rightEgg)},
                                  {11.6_s, takesTouches}});
    EXPECT_FALSE(game.shows(spoon) || game.shows("scene3_soda_back.png"));
}

TEST_P(Step3, CracksTwoEggsAndLetsTheWaterIn) {
    skipToTheEggs();
    game.child.tap(wheel);
    EXPECT_THAT(game.loops, IsEmpty()) << "the water waits for the eggs";

    carry(game, egg, nowhere);
    // The missed egg is still in front of the bowl here; once home, both eggs must be behind it
    // again.
    EXPECT_FALSE(holds(game, stacked({egg, egg, "scene1_bowl_2.png"})));
    expectTimeline(
        game, {{0.5_s, at(egg, rightEgg)}, {0.5_s, stacked({egg, egg, "scene1_bowl_2.png"})}, {0.6_s, takesTouches}});

    carry(game, egg, eggTarget);
    // The cracking egg is drawn at full scale, while the one left in the bowl keeps its 0.7.
    expectTimeline(game, {{0_s, "effect crack_egg.mp3"},
                          {0_s, at("scene3_egg2.png", eggTarget)},
                          {0_s, scaled("scene3_egg2.png", 1)},
                          {0_s, scaled(egg, 0.7)},
                          {0.3_s, shown("scene3_egg3.png")},
                          {0.6_s, gone("scene3_egg3.png")},
                          {0.6_s, shown("scene3_egg_bowl.png")},
                          {1.1_s, at("scene3_egg_bowl.png", inPot(135, 179))},
                          {1.1_s, praise},
                          {3.7_s, takesTouches}});

    carry(game, egg, eggTarget);
    expectTimeline(game, {{1.1_s, at("scene3_egg_bowl.png", inPot(185, 181))},
                          {1.1_s, praise},
                          {1.1_s, at(hand, {77, 466})},
                          {2.1_s, takesTouches}});

    game.child.tap(wheel);
    expectTimeline(game, {{0_s, "loop handle_chair.mp3"},
                          {1.5_s, "loop water.mp3"},
                          {2.5_s, shown("scene3_water.png")},
                          {6.5_s, scaled("scene3_water.png", 1.4)},
                          {6.5_s, at(hand, {77, 466})},
                          {7.5_s, takesTouches}});
    EXPECT_THAT(game.loops, ElementsAre("water.mp3"));

    // The same wheel shuts the water off: the first tap starts it, the second stops it and brings
    // the next button, and a third must do nothing.
    game.child.tap(wheel);
    expectTimeline(game, {{0_s, "loop handle_chair.mp3"},
                          {1.5_s, "effects stop"},
                          {1.5_s, praise},
                          {3.5_s, "effect cheer.mp3"},
                          {4.5_s, at(nextButton, {935, 335})},
                          {4.5_s, takesTouches}});
    game.child.tap(wheel);
    EXPECT_THAT(game.loops, IsEmpty()) << "the wheel is done with";
    expectNextToOpen(game, "Screen4");
}

TEST_P(Step3, KeepsTheSecondEggInItsBowlUntilTheFirstHasLanded) {
    skipToTheEggs();
    // A miss brings touches back after 0.6 s, and once more after 1.5 s: by then the first egg is cracking.
    carry(game, egg, nowhere);
    game.wait(1_s);
    grab(game, egg);
    dropAt(game, eggTarget);
    ASSERT_TRUE(waitFor(game, takesTouches, 0.6_s));

    // The second egg is tried while the first is still cracking, with touches already back. It
    // must stay at the left, and a single crack sound shows that the drop did not count.
    grab(game, egg);
    dropAt(game, eggTarget);

    EXPECT_TRUE(holds(game, at(egg, leftEgg)));
    EXPECT_THAT(game.heard("effect crack_egg.mp3"), SizeIs(1));
    EXPECT_TRUE(game.child.finishScene());
}

} // namespace
} // namespace tests
