/*
 * Plays the fourth scene: the pot is carried under the mixer, then the knob is slid to one stop to
 * start mixing and to the other to end it. The order matters, since a stop does nothing before its
 * turn or after it. Separate tests look at the pot's entry, the path of the swipe hint and the
 * limits of the knob.
 */
#include "tests/game/steps/batter/Knob.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string pot = "scene1_pot_2.png";

constexpr Vec2 potHome{818, 147};
constexpr Vec2 underMixer{366, 164};

Sign knobAt(float x) {
    return at(knob, onMixer(x, 488));
}

class Step4 : public OnEveryScreen {
protected:
    Step4() { game.enter("4"); }
};
ON_EVERY_SCREEN(Step4);

TEST_P(Step4, MixesThePotsContentsIntoBatter) {
    expectTimeline(game, {{6_s, at(pot, potHome)}, {6_s, bobsAt({813, 330})}, {7_s, takesTouches}});

    grab(game, pot);
    EXPECT_TRUE(waitFor(game, at(hand, workSpot({532, 170}, 310) + Vec2{20, 0}), 1.5_s)) << "pointing at the mixer";
    dropAt(game, {800, 500});
    expectTimeline(game, {{0_s, shown("scene1_pot_back1.png")},
                          {0.5_s, at("scene1_pot_1.png", potHome)},
                          {0.5_s, at(pot, potHome)},
                          {0.5_s, bobsAt({813, 330})},
                          {0.6_s, takesTouches}});

    carry(game, pot, underMixer);
    // The pot settles at its own place instead of where the finger let go. The egg picture stands
    // twice in the stack, once for each egg.
    expectTimeline(game, {{0_s, at(pot, workSpot({391, 175}, 310))},
                          {0_s, stacked({"scene1_pot_back1.png", "scene3_flour_pot.png", "scene3_soda_pot.png",
                                         "scene3_egg_bowl.png", "scene3_egg_bowl.png", "scene2_mixer.png", pot})},
                          {0.5_s, praise},
                          {0.5_s, swipesFrom(240)},
                          {1.2_s, gone(hand)},
                          {1.5_s, takesTouches},
                          {2.4_s, shown(hand)}});

    slideKnobTo(game, 290);
    // A stop that acts pulls the knob on: let go at 290, it rests at 298. The beaters then swap
    // their two pictures after 0.1 s.
    expectTimeline(game, {{0_s, knobAt(298)},
                          {0_s, shown("scene1_green_light.png")},
                          {0.5_s, at("scene2_mixer_ani1.png", onMixer(318, 280))},
                          {0.5_s, "loop machine_stir.mp3"},
                          {0.6_s, shown("scene2_mixer_ani2.png")},
                          {0.7_s, shown("scene2_mixer_ani1.png")},
                          {5.5_s, gone("scene3_flour_pot.png")},
                          {5.5_s, gone("scene3_egg_bowl.png")},
                          {5.5_s, solid("scene3_flour_poring1.png")},
                          {5.5_s, solid("scene3_flour_poring2.png")},
                          {6_s, solid("scene3_flour_poring.png")},
                          {6_s, praise},
                          {6_s, swipesFrom(367)},
                          {7_s, takesTouches}});

    slideKnobTo(game, 190);
    expectTimeline(game, {{0_s, knobAt(187)},
                          {0_s, shown("scene2_red_light.png")},
                          {0_s, gone("scene3_flour_poring1.png")},
                          {0_s, "effects stop"},
                          {0.5_s, at("scene2_mixer_ani", onMixer(318, 325))},
                          {0.5_s, praise},
                          {2.5_s, "effect cheer.mp3"},
                          {3.5_s, "effect particle.mp3"},
                          {3.5_s, at(nextButton, {935, 335})},
                          {3.5_s, takesTouches}});
    expectNextToOpen(game, "Screen5");
}

TEST_P(Step4, ThePotSlidesInFromOutOfSightOnceTheNoteHasGone) {
    const Seconds start = game.now();
    ASSERT_TRUE(waitFor(game, shown(pot)));
    EXPECT_GT(game.now() - start, 5_s);
    EXPECT_GT(game.child.find(pot)->centre.x, 1024) << "only its left side shows";
}

TEST_P(Step4, TheSwipeHintRunsAlongTheKnobsTrack) {
    const auto trackPoint = [](float x) { return workSpot({x, 598}, 310).x; };
    carry(game, pot, underMixer);
    const auto [right, rightEnd] = nextSwipe(game);
    EXPECT_NEAR(right, trackPoint(240), 3.2);
    EXPECT_NEAR(rightEnd, trackPoint(367), 3.2);

    // The first swipe is gone by 1.2 s, touches return at 1.5 s and the hint repeats at 2.4 s, so
    // sliding now falls between two swipes and the next hand seen belongs to the other direction.
    ASSERT_TRUE(waitFor(game, takesTouches));
    slideKnobTo(game, 290);
    const auto [left, leftEnd] = nextSwipe(game);
    EXPECT_NEAR(left, trackPoint(367), 3.2);
    EXPECT_NEAR(leftEnd, trackPoint(240), 3.2);
}

TEST_P(Step4, TheKnobKeepsToItsTrackAndEachStopActsOnlyInItsTurn) {
    ASSERT_TRUE(waitFor(game, takesTouches));
    slideKnobTo(game, 290);
    EXPECT_TRUE(holds(game, knobAt(187))) << "before the pot is there";

    carry(game, pot, underMixer);
    ASSERT_TRUE(waitFor(game, takesTouches));
    // The track runs from 187 to 295, so 186 and 296 are just off it and leave the knob at 187.
    // 190 and 200 lie on it and are kept as they are: 190 is where mixing ends, but nothing is
    // mixing yet, so the knob is not pulled to 187.
    for (const auto& [finger, rest] : {std::pair{186.f, 187.f}, {296, 187}, {190, 190}, {200, 200}}) {
        slideKnobTo(game, finger);
        game.wait(3_s);
        EXPECT_TRUE(holds(game, knobAt(rest)));
    }
    // This drag passes at a height of 300, well away from the knob at 488, so the knob must stay
    // at 200.
    game.child.drag(onMixer(200, 300), onMixer(290, 300));
    EXPECT_TRUE(holds(game, knobAt(200))) << "a finger that has not taken it";
    EXPECT_TRUE(holds(game, at(pot, workSpot({391, 175}, 310)))) << "the pot stays";
    EXPECT_FALSE(game.shows(hand));

    slideKnobTo(game, 290);
    ASSERT_TRUE(waitFor(game, takesTouches));
    // Moving back to 280 leaves the mixer running; the slide to 190 is what ends it.
    slideKnobTo(game, 280);
    EXPECT_TRUE(holds(game, knobAt(280)));
    EXPECT_THAT(game.loops, ElementsAre("machine_stir.mp3"));

    slideKnobTo(game, 190);
    ASSERT_TRUE(waitFor(game, takesTouches));
    game.forget();
    // With both stops used up, the knob still follows the finger, but it rests at exactly 290
    // instead of 298 and starts no loop.
    for (const float x : {290, 190}) {
        slideKnobTo(game, x);
        game.wait(1_s);
        EXPECT_TRUE(holds(game, knobAt(x)));
    }
    EXPECT_THAT(game.heard("loop "), IsEmpty());
}

} // namespace
} // namespace tests
