/*
 * Runs whole games on temporary data folders and checks what they do at launch, on going to the
 * background and on coming back. The evidence is the lines that a game records about music,
 * volume, effects and stored values; forget() clears them, so that a test sees only what its next
 * steps cause. Games that share a folder run one after the other, which makes the second a later
 * launch.
 */
#include "engine/storage/Settings.h"
#include "tests/support/Cooking.h"
#include "tests/support/Popups.h"
#include "tests/support/Process.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Launch, StoresTheDefaultsOnTheFirstRunOnly) {
    const TemporaryFolder data;
    {
        const Game game({.data = data.path});
        EXPECT_THAT(game.heard("store "),
                    ElementsAre("store getPosterTurnIndex 1", "store isSound true", "store isFirstTime true"));
        EXPECT_THAT(game.heard("music "), ElementsAre("music play background_music.mp3"));
        settings().set("isSound", false);
    }
    const Game game({.data = data.path});
    EXPECT_THAT(game.heard("store "), IsEmpty());
    EXPECT_THAT(game.heard("music "), ElementsAre("music pause"));
    EXPECT_THAT(game.heard("volume "), ElementsAre("volume 0"));
}

TEST(Launch, KeepsTheSavedGameBesideAStoredValueOfAnotherType) {
    const TemporaryFolder data;
    // The 1.5 is of a type that settings do not hold. If it cost the whole file, the defaults
    // would be stored again and the alert that offers to continue would not open.
    writeFile(data.path / "settings.json", R"({"isFirstTime": true, "isSound": false, "youLeftAt": 5, "x": 1.5})");
    Game game({.data = data.path});
    EXPECT_THAT(game.heard("store "), IsEmpty()) << "no first run";
    EXPECT_THAT(game.heard("music "), ElementsAre("music pause"));
    game.wait(untilTitleIsReady);
    game.child.tap("main_play.png");
    EXPECT_TRUE(waitFor(game, shown("continue_alert.png"), 2_s));
}

TEST(Launch, CountsOnlyAWiderThanHighScreenAsLandscape) {
    // 801 by 800 is the narrowest landscape here, and a square counts as portrait.
    for (const auto& [size, line] :
         {std::pair{Vec2{801, 800}, "log Landscape"}, {{800, 800}, "log Portrait"}, {{600, 800}, "log Portrait"}})
        EXPECT_THAT(Game({.size = size}).heard(line), ElementsAre(line)) << size.x;
}

TEST(Background, HoldsAPourStillAndBringsBackTheMusicButNoEffect) {
    Game game;
    game.enter("2");
    carry(game, "scene1_jug.png", {508, 315});
    game.wait(2_s);
    game.forget();

    game.background();
    // These 20 seconds must not count towards the pour, whose praise is due 3.6 seconds after the
    // return.
    game.wait(20_s);
    game.back();
    game.foreground();

    // The list is exact: the back press in the background adds no line, and the effects are paused
    // but not resumed.
    EXPECT_THAT(game.heard(""), ElementsAre("music pause", "effects pause", "music resume"));
    expectTimeline(game, {{3.6_s, praise}});
    EXPECT_THAT(game.loops, IsEmpty());
}

TEST(Background, SendsHomeWhatTheFingerHeld) {
    Game game;
    game.enter("2");
    ASSERT_TRUE(waitFor(game, takesTouches));
    grab(game, "scene1_jug.png");
    game.move({800, 600});

    game.background();
    game.foreground();

    // The jug was held at 800, 600 and must be back in its place half a second later, before
    // touches are taken again.
    expectTimeline(game, {{0.5_s, at("scene1_jug.png", {831, 184})}, {0.6_s, takesTouches}});
}

TEST(Foreground, FollowsTheStoredSoundSwitch) {
    const TemporaryFolder data;
    {
        const Game firstRun({.data = data.path});
        settings().set("isSound", false);
    }
    Game game({.data = data.path});
    // The order matters. The game was launched with the sound off, so no music has been started:
    // switching it on first has to play the track, and only the next return can resume it.
    for (const auto& [isSound, music] : {std::pair{false, "music pause"},
                                         {true, "music play background_music.mp3"},
                                         {true, "music resume"},
                                         {false, "music pause"}}) {
        settings().set("isSound", isSound);
        game.background();
        game.forget();
        game.foreground();
        EXPECT_THAT(game.heard(""), ElementsAre(music));
    }
}

} // namespace
} // namespace tests
