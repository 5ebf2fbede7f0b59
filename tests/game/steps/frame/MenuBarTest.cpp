/*
 * Plays the menu row of the step scenes: the slide of its buttons, the sound switch, the way home
 * and the store button. The tests act by tapping and read the result from recorded calls, from the
 * pictures on the screen and from the stored settings. Home and Sound can be tapped only once they
 * have slid out, so most tests go through slideOutMenu first.
 */
#include "engine/storage/Settings.h"
#include "game/core/BuildSettings.h"
#include "tests/support/Cooking.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The last wait outlasts the slide, which ends by 0.2 s, so Home and Sound are in place for the
// caller. A failed ASSERT_TRUE returns from this helper only; the test that called it goes on.
void slideOutMenu(Game& game, const std::string& step) {
    game.enter(step);
    ASSERT_TRUE(waitFor(game, takesTouches));
    game.child.tap("BT_Menu.png");
    game.wait(0.3_s);
}

class MenuButton : public OnEveryScreen {};
ON_EVERY_SCREEN(MenuButton);

TEST_P(MenuButton, SlidesHomeAndSoundOutAndInAndIgnoresADoubleTap) {
    // The menu's row depends on the step: 710 in step 2, 620 in the others. Home and Sound must
    // come to rest on that same row.
    for (const auto& [step, row] : {std::pair{"1", 620.f}, {"2", 710}, {"3", 620}, {"4", 620}}) {
        SCOPED_TRACE(step);
        game.enter(step);
        ASSERT_TRUE(waitFor(game, takesTouches));
        EXPECT_TRUE(holds(game, at("BT_Level_MoreApps.png", {956, row})));
        EXPECT_FALSE(game.shows("BT_Home.png") || game.shows("BT_Sound.png") || game.shows(nextButton));

        game.tap({68, row});
        expectTimeline(game, {{0_s, "effect click.mp3"},
                              {0_s, stacked({"BT_Sound.png", "BT_Home.png", "BT_Menu.png"})},
                              {0.2_s, at("BT_Home.png", {168, row})},
                              {0.2_s, at("BT_Sound.png", {268, row})}});

        game.forget();
        game.tap({68, row});
        // Comes while the buttons are sliding back in. An accepted second tap would add another
        // click to the one counted below.
        game.tap({68, row});
        expectTimeline(game, {{0.17_s, gone("BT_Home.png")}, {0.17_s, gone("BT_Sound.png")}});
        EXPECT_THAT(game.heard("effect "), SizeIs(1));
    }
}

TEST(SoundButton, MutesEveryLaterSceneAndResumesTheMusicWhereItWas) {
    Game game;
    // Drops what the launch recorded, so that the empty music list below speaks for the change of
    // scene alone.
    game.forget();
    slideOutMenu(game, "3");
    EXPECT_THAT(game.heard("music "), IsEmpty()) << "a new scene leaves the music running";

    ASSERT_TRUE(game.child.tap("BT_Sound.png"));
    EXPECT_TRUE(holds(game, "music pause"));
    EXPECT_TRUE(holds(game, "volume 0"));
    EXPECT_TRUE(holds(game, "store isSound false"));
    EXPECT_TRUE(game.shows("BT_Mute.png"));

    // The mute has to outlive the change of scene: step 4 must offer BT_Mute.png at once.
    slideOutMenu(game, "4");
    game.forget();
    ASSERT_TRUE(game.child.tap("BT_Mute.png"));
    EXPECT_THAT(game.heard(""), ElementsAre("effect click.mp3", "music resume", "volume 1", "store isSound true"));
    EXPECT_TRUE(game.shows("BT_Sound.png"));
}

TEST(SoundButton, StartsTheMusicOfAGameThatWasLaunchedMuted) {
    const TemporaryFolder data;
    {
        // The inner block ends this game before the next one starts on the same folder.
        Game earlier({.data = data.path});
        slideOutMenu(earlier, "3");
        earlier.child.tap("BT_Sound.png");
    }
    Game game({.data = data.path});
    slideOutMenu(game, "3");
    EXPECT_THAT(game.heard("music play"), IsEmpty());

    ASSERT_TRUE(game.child.tap("BT_Mute.png"));
    // Music that was never started in this game cannot be resumed, so a play is expected here and
    // not a resume.
    EXPECT_TRUE(holds(game, "music play background_music.mp3"));
}

TEST(HomeButton, StopsTheEffectsAndOpensTheSelectionWithoutAsking) {
    Game game;
    slideOutMenu(game, "3");
    game.forget();
    game.child.tap("BT_Home.png");
    // Asking for "effect" without a space finds "effects stop" too. The stop has to come first, or
    // it would cut off the click.
    EXPECT_THAT(game.heard("effect"), ElementsAre("effects stop", "effect click.mp3"));
    EXPECT_EQ(game.scene(), "SelectionScreen");
    EXPECT_EQ(settings().getInt("youLeftAt"), 3);
}

TEST(MoreGamesButton, OpensTheStoreWhileThereIsNoListToShow) {
    Game game;
    game.enter("3");
    ASSERT_TRUE(waitFor(game, takesTouches));
    for (const bool online : {false, true}) {
        game.recorder.online = online;
        game.forget();
        game.child.tap("BT_Level_MoreApps.png");
        EXPECT_TRUE(holds(game, format("host showMoreApps %s", game::storeDeveloperPageURL)));
        // The tap leaves the step as it was, which lets the second round go on in the same scene.
        EXPECT_TRUE(holds(game, takesTouches));
    }
}

} // namespace
} // namespace tests
