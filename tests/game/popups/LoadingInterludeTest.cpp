/*
 * Checks the interlude between two steps: it hides the banner, asks for an interstitial before
 * certain steps, and replaces the scene with the step's own. Its input comes through globals, so
 * each round uses a fresh game and sets them before the interlude is created.
 */
#include "engine/scene/Stage.h"
#include "game/popups/RingAlertExtra.h"
#include "tests/support/Game.h"

namespace tests {
namespace {

using namespace game;

/// Puts an interlude into an otherwise empty scene, and returns that.
Scene& openInterlude(int step) {
    // The reference is taken before the pointer is moved away, and stays valid because the stage
    // then owns the same scene.
    auto made = std::make_unique<Scene>("Empty");
    Scene& scene = *made;
    stage().replaceScene(std::move(made));
    globals.loadingScreenTag = step;
    globals.AlertIndexEx = AlertKind::LoadingInterlude;
    scene.adopt(RingAlertExtra::create(), {});
    return scene;
}

TEST(LoadingInterlude, AsksForAdvertisingAndOpensItsStepOnce) {
    const std::map<int, std::string> interstitials{
        {3, "host loadChartboost"}, {5, "host loadAdmob"}, {7, "host loadChartboost"}, {9, "host loadAdmob"}};
    // Steps 0, 1 and 12 lie just outside the range that has a scene to open, from 2 to 11.
    for (int step = 0; step <= 12; ++step) {
        Game game;
        openInterlude(step);
        // The banner is hidden at once, but the advertising and the change of scene wait for the
        // next frame.
        EXPECT_TRUE(game.all().back().second == "host hideAd" && !game.shows(""));
        game.forget();
        game.wait(frameInterval);

        std::vector<std::string> expected{"host isAvailAd"};
        if (interstitials.contains(step))
            expected.push_back(interstitials.at(step));
        std::vector<std::string> asked = game.heard("host");
        // How often the banner is hidden does not matter here, so those lines are taken out before
        // the order of the rest is compared.
        std::erase(asked, "host hideAd");
        EXPECT_EQ(asked, expected) << "step " << step;
        const bool isReachable = step >= 2 && step <= 11;
        EXPECT_EQ(game.scene(), isReachable ? format("Screen%d", step) : "Empty");
        EXPECT_EQ(globals.AlertIndexEx, AlertKind::None);
        game.wait(1_s);
        // A further second must not open the step again. The bool counts as 1 or 0 lines.
        EXPECT_EQ(game.heard("scene").size(), isReachable);
    }
}

TEST(LoadingInterlude, TakesAPosterOutOfItsScene) {
    Game game;
    openInterlude(2).add<Sprite>("web_poster1.png", {.position = {512, 384}, .tag = 102});
    ASSERT_TRUE(game.shows("web_poster"));
    game.wait(frameInterval);
    EXPECT_FALSE(game.shows("web_poster"));
}

} // namespace
} // namespace tests
