/*
 * Plays the whole game by the simulated child's touches and compares the recorded scenes, host
 * requests and music with fixed lists. Each parameter pairs a screen with a favourite, so a
 * failure may belong to either. The second test runs one game after another over a single data
 * folder, and the progress stored there has to bring each new run to the right scene.
 */
#include "engine/storage/Settings.h"
#include "tests/support/Game.h"

namespace tests {
namespace {

using testing::ElementsAre;

struct Outing {
    Vec2 screen;
    int favourite;
};

class Playthrough : public testing::TestWithParam<Outing> {};

TEST_P(Playthrough, GoesFromLaunchToTheEndAndBackByTouchAlone) {
    Game game({.size = GetParam().screen});
    game.child.favourite = GetParam().favourite;

    ASSERT_TRUE(game.child.finishGame()) << "stuck in " << game.scene();

    EXPECT_THAT(game.heard("scene "),
                ElementsAre("scene Splash", "scene SelectionScreen", "scene Screen2", "scene Screen3", "scene Screen4",
                            "scene Screen5", "scene Screen6", "scene Screen7", "scene Screen8", "scene Screen9",
                            "scene Screen10", "scene Screen10_1", "scene Screen10_2", "scene Screen11",
                            "scene Splash"));
    EXPECT_THAT(game.heard("host load"),
                ElementsAre("host loadAdmob", "host loadChartboost", "host loadAdmob", "host loadChartboost",
                            "host loadAdmob", "host loadChartboost", "host loadChartboost"));
    EXPECT_THAT(game.heard("music "), ElementsAre("music play background_music.mp3"));
    // Step 1 lies before the steps 2 to 11 that the test below continues from.
    EXPECT_EQ(settings().getInt("youLeftAt"), 1);
    EXPECT_EQ(settings().getInt("selectedFruit"), GetParam().favourite);
}

// Between them, these ask for every flavour's and every decoration's pictures.
INSTANTIATE_TEST_SUITE_P(Screens, Playthrough,
                         testing::Values(Outing{{1024, 768}, 1}, Outing{{1920, 1080}, 2}, Outing{{2400, 1080}, 3},
                                         Outing{{800, 600}, 4}, Outing{{768, 1024}, 5}),
                         [](const auto& outing) {
                             // %g writes 1024 without a decimal point, which a test name may not
                             // contain: the first case is 1024x768.
                             return format("%gx%g", outing.param.screen.x, outing.param.screen.y);
                         });

TEST(SavedProgress, ContinueReturnsToEachStepAfterARestart) {
    const TemporaryFolder data;
    {
        // The block ends this game before the loop opens the same folder again.
        Game game({.data = data.path});
        game.child.favourite = 4;
        ASSERT_TRUE(game.child.finishScene() && game.child.finishScene());
    }
    for (int step = 2; step <= 11; ++step) {
        Game game({.data = data.path});
        game.child.continues = true;
        ASSERT_TRUE(game.child.finishScene());
        ASSERT_EQ(game.scene(), format("Screen%d", step));
        if (step == 8) {
            game.wait(8_s);
            EXPECT_TRUE(game.shows("screen8_cake4.png")) << "the flavour is restored";
        }
        // The stored step ends the loop, not a number of scenes, as a step may span several. Each
        // round thus leaves the next step behind for the following launch.
        while (settings().getInt("youLeftAt") == step)
            ASSERT_TRUE(game.child.finishScene()) << "stuck in " << game.scene();
    }
}

} // namespace
} // namespace tests
