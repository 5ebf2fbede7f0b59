/*
 * Checks what the first four steps share, whatever their task: the banner calls, the note at the
 * start, the exit alert, the log of touches and the praise. The tests bring a step to a moment,
 * act with the finger or the back key, and compare sounds, calls and pictures. Much of it turns on
 * who holds the touches: the note and the alert both take them away, and the step must get them
 * back only when nothing covers it any more.
 */
#include "tests/support/Cooking.h"

#include <set>

namespace tests {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;

TEST(StepFrame, AppliesEachStepsBannerModeAndIsDeafDuringItsNote) {
    struct Step {
        const char* number;
        // The exact calls expected on entry, in order. An empty list means that the step must make
        // none.
        std::vector<std::string> hostCalls;
        const char* note;
    };
    Game game;
    // The notes do not follow the step numbers: step 3 shows note_4.png and step 4 shows
    // note_5.png. The first element has to name Step, because the type of the list is deduced from
    // it.
    for (const auto& [number, hostCalls, note] : {Step{"1", {"host showAd"}, "note_1.png"},
                                                  {"2", {"host hideAd"}, "note_2.png"},
                                                  {"3", {}, "note_4.png"},
                                                  {"4", {}, "note_5.png"}}) {
        SCOPED_TRACE(number);
        game.forget();
        game.enter(number);
        EXPECT_THAT(game.heard("host "), ElementsAreArray(hostCalls));
        game.wait(2_s);
        EXPECT_TRUE(holds(game, stacked({"BT_Menu.png", "black_iamge.png", note})));

        game.back();
        game.child.tap("BT_Menu.png");
        // Neither the back key nor the menu may click while the note is up.
        EXPECT_THAT(game.heard("effect "), IsEmpty());
        // Counted from here, two seconds after entry, so the note goes about five seconds into the
        // scene.
        expectTimeline(game, {{2.95_s, gone("black_iamge.png")}});
    }
}

TEST(StepFrame, TheBackKeyOpensOneExitAlertAndItsCloseHandsTheStepBack) {
    Game game;
    game.enter("4");
    ASSERT_TRUE(waitFor(game, takesTouches));
    game.forget();

    game.back();
    game.back();
    game.wait(0.5_s);
    game.child.tap("BT_Menu.png");
    // One click for two presses of the key and a tap on the covered menu: only the first press may
    // have an effect.
    EXPECT_THAT(game.heard("effect "), ElementsAre("effect click.mp3"));
    EXPECT_THAT(game.child.findAll("Alert_Exit.png"), SizeIs(1));
    EXPECT_FALSE(holds(game, takesTouches));

    game.child.tap("web_close.png");
    ASSERT_TRUE(waitFor(game, takesTouches, 1_s));
    EXPECT_FALSE(game.shows("Alert_Exit.png"));
    // Playing the scene to its end shows that the step works again, beyond merely saying that it
    // takes touches.
    EXPECT_TRUE(game.child.finishScene());
}

TEST(StepFrame, AnAlertKeepsTheTouchesThatAQuickPourBringsBackEarly) {
    constexpr Vec2 overPot{508, 315};
    Game game;
    game.enter("2");
    carry(game, "scene1_jug.png", overPot);
    ASSERT_TRUE(waitFor(game, takesTouches));
    grab(game, "bowl2.png");
    dropAt(game, overPot);
    ASSERT_TRUE(waitFor(game, takesTouches, 1.1_s));
    // The alert opens after the touches have returned but with the step still busy. The step runs
    // on beneath it and reaches the point where bowl1.png is ready to be taken, which must not
    // switch the touches on under the alert.
    game.back();
    ASSERT_TRUE(waitFor(game, at("bowl1.png", workSpot({819, 141}, 391)), 10_s));
    game.wait(1.5_s);

    EXPECT_FALSE(holds(game, takesTouches)) << "the butter waits under the alert";
    game.back();
    EXPECT_THAT(game.child.findAll("Alert_Exit.png"), SizeIs(1));
    game.child.tap("web_close.png");
    ASSERT_TRUE(waitFor(game, takesTouches, 1_s));
    // The permission held back must arrive once the alert has closed, or the step could not be
    // finished.
    carry(game, "bowl1.png", overPot);
    EXPECT_TRUE(waitFor(game, praise, 4_s));
}

TEST(StepFrame, WhatWasHeldWhenTheExitAlertOpenedGoesHomeWhenItCloses) {
    const std::string pot = "scene1_pot_2.png";
    Game game;
    game.enter("4");
    ASSERT_TRUE(waitFor(game, takesTouches));
    grab(game, pot);
    game.move({600, 400});
    game.back();
    // The finger is lifted while the alert is open. The step must not treat this as a drop, so the
    // pot stays hanging at (600, 400).
    game.up();
    EXPECT_TRUE(holds(game, at(pot, {600, 400})));

    game.child.tap("web_close.png");
    // At home the pot wears another picture than in the hand, so this name checks its look as well
    // as its place.
    ASSERT_TRUE(waitFor(game, at("scene1_pot_1.png", {818, 147}), 1.5_s));
    EXPECT_TRUE(waitFor(game, bobsAt({813, 330}), 1_s));
    EXPECT_TRUE(waitFor(game, takesTouches, 1_s));
    carry(game, pot, {366, 164});
    EXPECT_TRUE(waitFor(game, praise, 1_s));
}

TEST(StepFrame, LogsEveryMoveOnTheScreenAndInTheStepsOwnSpace) {
    // Twice the 1024 by 768 grid, so a logged number tells its space: the finger at (100, 350) on
    // the grid is logged as X=200 and Y=700.
    Game game({.size = {2048, 1536}});
    // The second line is in the step's own space. In step 4 it equals the screen's, so its numbers
    // are spelt out; in steps 1 and 2 only the minus sign of X is compared, and in step 3 only the
    // wording.
    for (const auto& [step, second] : {std::pair{"1", "log Move: X1= -"},
                                       {"2", "log Movebowel: X= -"},
                                       {"3", "log Move: X1= "},
                                       {"4", "log Move: X1= 200.000000  and  Y1=700.000000"}}) {
        game.enter(step);
        ASSERT_TRUE(waitFor(game, takesTouches));
        game.down({100, 300});
        game.forget();
        game.move({100, 350});
        EXPECT_THAT(game.heard("log "),
                    ElementsAre("log Move: X= 200.000000  and  Y=700.000000", testing::StartsWith(second)));
        game.up();
    }
}

TEST(StepFrame, PraisesInNineVoices) {
    Game game;
    std::set<std::string> voices;
    // If the nine voices are drawn evenly, about 25 rounds find them all, and 200 rounds miss one
    // with a chance below one in a billion.
    for (int success = 0; success < 200 && voices.size() < 9; ++success) {
        game.enter("4");
        game.wait(7.1_s);
        carry(game, "scene1_pot_2.png", {366, 164});
        ASSERT_TRUE(waitFor(game, praise, 1_s));
        voices.insert(game.heard("effect ").back());
        game.forget();
    }
    EXPECT_THAT(voices, SizeIs(9));
}

} // namespace
} // namespace tests
