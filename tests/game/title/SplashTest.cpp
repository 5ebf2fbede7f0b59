/*
 * Tests the title: its intro, the ways on from Play, the small buttons, the back key and the
 * advertising on successive visits. What Play does depends on the stored youLeftAt, which leads
 * either straight to the cake selection or to a panel that offers to continue. The button tests
 * wait for untilTitleIsReady first, because the intro has to end before touches are taken.
 */
#include "engine/render/TextureCache.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Settings.h"
#include "game/core/BuildSettings.h"
#include "tests/support/Cooking.h"
#include "tests/support/Popups.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Presses Play with a game saved at this step, and waits for the panel to settle.
void openContinuePanel(Game& game, int youLeftAt) {
    // The step has to be stored before Play is pressed, since that press decides whether the panel
    // opens at all.
    settings().set("youLeftAt", youLeftAt);
    game.wait(untilTitleIsReady);
    game.child.tap("main_play.png");
    expectTimeline(game,
                   {{0_s, "effect particle.mp3"}, {1.5_s, at("continue_alert.png", {512, 384})}, {3_s, takesTouches}});
}

/// Whether any part of the intro's chef, pot or cake is drawn on the screen.
bool showsIntroFigures() {
    // The figures are recognised by their sheet's texture, whose pointer is compared but never
    // followed. A quad counts when some of its area lies inside the visible screen, so figures
    // waiting beyond the edges do not.
    const Texture* sheet = textures().get("food_loading_screen.png").get();
    const Rect screen{{}, stage().visibleSize};
    return std::ranges::any_of(stage().paint().quads(), [&](const Quad& quad) {
        return quad.texture == sheet && !screen.intersection(quad.bounds()).isEmpty();
    });
}

class Title : public OnEveryScreen {};
ON_EVERY_SCREEN(Title);

TEST_P(Title, PlaysItsIntroAndStartsANewGame) {
    std::vector<Cue> intro{{0_s, "effect Char_jump.mp3"},
                           {0_s, stacked({"main_play.png", "loading_bg.png", "loading_rays.png"})},
                           {10_s, gone("loading_bg.png")},
                           {10_s, takesTouches},
                           {11.1_s, at("main_sprinkles_machine.png", {791, 679})},
                           {11.6_s, scaled("screen9_sprinkles_1.png", 1)}};
    // Eight taps 0.41 s apart and eight wooshes 0.5 s apart, together with the opening jump, make
    // the 17 effects counted below.
    for (const double time : {1.5, 1.91, 2.32, 2.73, 3.14, 3.55, 3.96, 4.37})
        intro.push_back({Seconds(time), "effect main panel tap.mp3"});
    for (const double time : {4.78, 5.28, 5.78, 6.28, 6.78, 7.28, 7.78, 8.28})
        intro.push_back({Seconds(time), "effect item go woosh.mp3"});
    expectTimeline(game, intro);
    EXPECT_THAT(game.heard("effect "), SizeIs(17));

    for (const Sign& layout :
         {at("splash_table.png", {512, 126}), at("main_cake_splash.png", {786, 252}),
          at("BT_Sound.png", workSpot({194, 144}, 577)), at("BT_rate-us.png", {100, 700}),
          at("BT_info.png", {100, 144}), at("BT_Level_MoreApps.png", {427, 144}), gone("continue_alert.png")})
        EXPECT_TRUE(holds(game, layout));

    game.child.tap("main_play.png");
    EXPECT_FALSE(holds(game, takesTouches));
    expectTimeline(game, {{0_s, "effect particle.mp3"}, {0.4_s, "scene SelectionScreen"}});
}

TEST_P(Title, TheChefAndThePotComeInFromBeyondTheEdges) {
    EXPECT_FALSE(showsIntroFigures());
    game.wait(1.5_s);
    EXPECT_TRUE(showsIntroFigures());
}

TEST_P(Title, ContinuesASavedGame) {
    openContinuePanel(game, 5);
    game.forget();
    game.tap(workSpot({328, 235}, 577));
    EXPECT_THAT(game.heard("effect particle.mp3"), IsEmpty()) << "Play is dead under the panel";

    game.child.tap("BT_continue.png");
    EXPECT_FALSE(holds(game, takesTouches));
    expectTimeline(game, {{0_s, "effect click.mp3"}, {1_s, "scene Screen5"}});
}

TEST_P(Title, CanStartAnewFromTheContinuePanel) {
    openContinuePanel(game, 11);
    game.forget();
    game.child.tap("BT_start.png");
    EXPECT_EQ(game.scene(), "SelectionScreen");
    // The scene has already changed by now. Waiting 2 s more shows that nothing left over from the
    // panel changes it again.
    game.wait(2_s);
    EXPECT_THAT(game.heard("scene "), SizeIs(1));
}

TEST(TitlePlay, OffersNoContinueAfterAFinishedGameNorForAStepThatDoesNotExist) {
    // A finished game stores 1, and 12 and -2 lie outside the range of steps; 5 and 11 above do
    // bring up the panel.
    for (const int youLeftAt : {1, 12, -2}) {
        SCOPED_TRACE(youLeftAt);
        Game game;
        settings().set("youLeftAt", youLeftAt);
        game.wait(untilTitleIsReady);
        game.child.tap("main_play.png");
        expectTimeline(game, {{0.4_s, "scene SelectionScreen"}});
    }
}

TEST(TitleButtons, SoundRestartsTheMusic) {
    Game game;
    game.wait(untilTitleIsReady);
    game.forget();
    ASSERT_TRUE(game.child.tap("BT_Sound.png"));
    ASSERT_TRUE(game.child.tap("BT_Mute.png"));

    EXPECT_TRUE(game.shows("BT_Sound.png"));
    // Unmuting plays the track anew instead of resuming the paused one.
    EXPECT_THAT(game.heard("music "), ElementsAre("music pause", "music play background_music.mp3"));
    EXPECT_THAT(game.heard("volume "), ElementsAre("volume 0", "volume 1"));
    EXPECT_THAT(game.heard("store "), ElementsAre("store isSound false", "store isSound true"));
}

TEST(TitleButtons, RateAndMoreGamesOpenTheirStorePagesOnce) {
    Game game;
    game.wait(untilTitleIsReady);

    game.child.tap("BT_rate-us.png");
    game.wait(0.1_s);
    // The second tap comes 0.1 s after the first, which is still being handled, so one page must
    // open and not two.
    game.child.tap("BT_rate-us.png");
    expectTimeline(game, {{0.17_s, "host showMoreApps"}});
    game.wait(1_s);
    game.child.tap("BT_Level_MoreApps.png");

    EXPECT_THAT(storePages(game), ElementsAre(game::storeGamePageURL, game::storeDeveloperPageURL));
}

TEST(TitleButtons, InfoOpensTheSocialAlert) {
    Game game;
    game.wait(untilTitleIsReady);
    game.child.tap("BT_info.png");
    EXPECT_TRUE(holds(game, "effect click.mp3"));
    EXPECT_TRUE(waitFor(game, shown("BT_facebook.png"), 1_s));
    EXPECT_FALSE(holds(game, takesTouches));
}

TEST(TitleBackKey, OpensOneExitAlertOnceTheSprinklesHaveFallen) {
    Game game;
    // The back key is pressed over and over until the sprinkles are down. The loop ends because
    // back() moves the clock on; nothing else in it does.
    for (; game.now() < 12.05_s; game.back())
        ASSERT_FALSE(game.shows("Alert_Exit")) << game.now().count();
    game.wait(0.1_s);
    game.forget();

    game.back();
    // The second press must add nothing: one alert, one click and one ad query in all.
    game.back();

    EXPECT_THAT(game.child.findAll("Alert_Exit2.png"), SizeIs(1));
    EXPECT_THAT(game.heard("effect "), ElementsAre("effect click.mp3"));
    EXPECT_THAT(game.heard("host isAvailAd"), SizeIs(1));
}

TEST(TitleVisits, TakeTurnsBetweenThePosterAndAnInterstitial) {
    Game game;
    for (int visit = 1; visit <= 4; ++visit) {
        // Starting the game counts as the first visit. Visits 1 and 3 expect one poster and no
        // interstitial, since 3 % 2 is 1 and 1 - 1 is 0; visits 2 and 4 expect the reverse.
        // Clearing the log before the next entry keeps the counts of the visits apart.
        EXPECT_THAT(game.heard("log PopupShow"), SizeIs(visit % 2)) << visit;
        EXPECT_THAT(game.heard("host loadChartboost"), SizeIs(1 - visit % 2)) << visit;
        game.forget();
        game.enter("title");
    }
}

} // namespace
} // namespace tests
