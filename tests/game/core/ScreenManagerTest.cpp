/*
 * Moves a game from scene to scene and checks what is stored, how the change fades and which state
 * carries over. Tests name a scene by its step number or a word, and then look at the recorded
 * lines, the darkness of the picture or the sprites on show.
 */
#include "engine/scene/Stage.h"
#include "engine/storage/Settings.h"
#include "tests/support/Cooking.h"
#include "tests/support/Popups.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Router, RecordsEachStepAndNoOtherScene) {
    Game game;
    for (int step = 1; step <= 11; ++step) {
        game.forget();
        game.enter(std::to_string(step));
        EXPECT_EQ(game.scene(), format("Screen%d", step));
        EXPECT_THAT(game.heard("store "), ElementsAre(format("store youLeftAt %d", step)));
    }
    game.loops.clear(); // The drive's engine, which its own way out would have stopped.
    game.forget();
    // These three scenes are no steps, so visiting them must leave the stored step alone.
    for (const char* scene : {"selection", "photo", "title"})
        game.enter(scene);
    EXPECT_THAT(game.heard("scene "), ElementsAre("scene SelectionScreen", "scene Certificate", "scene Splash"));
    EXPECT_THAT(game.heard("store "), IsEmpty());
}

TEST(Router, FadesForAQuarterOfASecondButNotAtLaunchOrIntoThePhoto) {
    const Sign clear{"no fade", [](const Game&, Seconds) { return stage().paint().darkness == 0; }};
    Game game;
    // 0.1 seconds lies well within the quarter of a second that a fade takes, so a fade at launch
    // would show here.
    game.wait(0.1_s);
    EXPECT_TRUE(holds(game, clear));
    for (const char* scene : {"selection", "3", "title"}) {
        game.enter(scene);
        expectTimeline(game, {{0.25_s, clear}});
    }
    game.enter("photo");
    game.wait(0.1_s);
    EXPECT_TRUE(holds(game, clear));
}

TEST(Router, BringsBackTheTitlesOwnExitAlertAfterAStep) {
    Game game;
    // Step 4 has an exit alert of its own, so the title must not be left with that one.
    game.enter("selection");
    game.enter("4");
    game.enter("title");
    game.wait(untilTitleIsReady);
    game.back();
    EXPECT_TRUE(waitFor(game, shown("Alert_Exit2.png"), 1_s));
    game.child.tap("BT_Yes");
    EXPECT_TRUE(game.hasEnded());
}

TEST(Router, RestoresTheFlavourOfASavedGameIfItIsOne) {
    struct Case {
        int youLeftAt;
        int selectedFruit;
        int flavour;
    };
    // Banana, 2, is in play.
    for (const auto [youLeftAt, selectedFruit, flavour] :
         {Case{0, 4, 2}, {1, 4, 2}, {2, 4, 4}, {11, 1, 1}, {12, 4, 2}, {7, 5, 5}, {2, 0, 2}, {2, 6, 2}, {2, -1, 2}}) {
        // The stored fruit counts only if the step is from 2 to 11 and the fruit from 1 to 5. So
        // step 2 with fruit 4 gives 4, while step 12 with fruit 4, or step 2 with fruit 6, stays
        // at 2.
        SCOPED_TRACE(format("youLeftAt %d, selectedFruit %d", youLeftAt, selectedFruit));
        Game game;
        game.enter("selection");
        game.child.favourite = 2;
        ASSERT_TRUE(game.child.finishScene());
        // Entering a step stores its own number in youLeftAt, so both values must be in place
        // before step 8 is entered.
        settings().set("youLeftAt", youLeftAt);
        settings().set("selectedFruit", selectedFruit);

        game.enter("8");

        EXPECT_TRUE(waitFor(game, shown(format("screen8_cake%d.png", flavour)), 10_s));
    }
}

} // namespace
} // namespace tests
