/*
 * Plays through the alerts of the title, of a step and of the last step, each in landscape and in
 * portrait. The fixtures bring a game to the point where the alert is open or about to open, and
 * the tests then tap its buttons, often twice or in quick succession. They check where the buttons
 * are, how long the alert takes to go, which taps are ignored and whether the scene below takes
 * touches again.
 */
#include "game/core/BuildSettings.h"
#include "game/core/NativeEntryPoints.h"
#include "tests/support/Cooking.h"
#include "tests/support/Popups.h"

namespace tests {
namespace {

using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;

class Alert : public OnEveryScreen {
protected:
    void expectLayout(const char* alert, const std::map<std::string, Vec2>& buttons) {
        // The layout is right only once the alert has come to rest, so callers wait before they
        // check it.
        EXPECT_EQ(dimness(game), 180);
        EXPECT_THAT(game.child.find(alert).value().centre, IsAt(512, 384));
        for (const auto& [button, place] : buttons) {
            EXPECT_THAT(placeIn(game, alert, button), IsAt(place.x, place.y)) << button;
            EXPECT_TRUE(isWhollyShown(game, button)) << button;
        }
    }

    void pressBack() {
        game.back();
        // Half a second lets the alert settle, and what it recorded on opening is dropped so that
        // tests see only the effects of their own taps.
        game.wait(0.5_s);
        game.forget();
    }
};

class TitleAlert : public Alert {
protected:
    TitleAlert() { game.wait(untilTitleIsReady); }
};
IN_LANDSCAPE_AND_PORTRAIT(TitleAlert);

TEST_P(TitleAlert, ExitNoHandsTheTitleBackOnce) {
    pressBack();
    expectLayout("Alert_Exit2.png", {{"BT_Yes", {170, 85}}, {"BT_No", {330, 85}}});
    // With the alert open, a second back press neither closes it nor puts another on top.
    game.back();
    EXPECT_FALSE(titleTakesTouches(game));
    EXPECT_EQ(game.child.findAll("Alert_Exit").size(), 1);

    game.child.tap("BT_No");
    // Yes comes right after No, while the alert is on its way out, and must not end the game: one
    // click is heard and the title returns.
    game.child.tap("BT_Yes");
    expectTimeline(game, {{0.18_s, gone("Alert_Exit")}});
    EXPECT_THAT(game.heard("effect"), ElementsAre("effect click.mp3"));
    EXPECT_FALSE(game.hasEnded());
    EXPECT_TRUE(titleTakesTouches(game));
}

TEST_P(TitleAlert, ExitYesEndsTheGameEvenWhileTheAlertBounces) {
    // pressBack() would wait until the alert is still, so the key is pressed directly and Yes is
    // tapped with no time in between.
    game.back();
    game.child.tap("BT_Yes");
    EXPECT_TRUE(game.hasEnded());
    EXPECT_THAT(game.heard("host load"), IsEmpty());
}

TEST_P(TitleAlert, ExitYesLeavesTheEndToAHostWithAnInterstitial) {
    // From this call on the game takes it that the host has an interstitial. Yes then asks the
    // host to show it with closeApp set and does not end the game itself.
    Java_org_brasswick_cpp_AppActivity_AvailAd(nullptr, nullptr);
    pressBack();
    game.child.tap("BT_Yes");
    game.child.tap("BT_Yes");
    game.child.tap("BT_No");
    game.wait(1_s);
    // Three taps give one click, so the alert takes nothing more after the first Yes.
    EXPECT_THAT(game.heard("effect"), ElementsAre("effects stop", "effect click.mp3"));
    EXPECT_THAT(game.heard("host"), testing::IsSupersetOf({"host setValueForCheckScreen closeApp", "host loadAdmob"}));
    EXPECT_TRUE(game.shows("Alert_Exit") && !game.hasEnded());
}

TEST_P(TitleAlert, SocialOpensItsPagesOneAtATimeAndHandsTheTitleBack) {
    game.child.tap("BT_info");
    // The alert is still popping in at 1.15 seconds, so the two taps below must do nothing. After
    // 0.15 seconds more it is in place.
    game.wait(1.15_s);
    EXPECT_EQ(game.heard("effect popup_open.mp3").size(), 1);
    game.forget();
    game.child.tap("BT_facebook");
    game.child.tap("web_close");
    game.wait(0.15_s);
    EXPECT_THAT(game.heard("effect"), IsEmpty()) << "it takes no taps while it pops in";
    expectLayout("social_media_alert", {{"BT_facebook", {122, 135}},
                                        {"BT_twitter", {247, 135}},
                                        {"BT_youtube", {372, 135}},
                                        {"privacy.png", {247, 55}},
                                        {"web_close", {475, 322}}});

    for (const auto& [button, page] : {std::pair{"BT_facebook", facebookPageURL},
                                       {"BT_twitter", twitterPageURL},
                                       {"BT_youtube", videoChannelURL},
                                       {"privacy.png", privacyPolicyURL}}) {
        game.child.tap(button);
        // Close is tapped while the page is still 0.43 seconds away. It must be ignored, or the
        // next button in the list would be gone.
        game.child.tap("web_close");
        expectTimeline(game, {{0.43_s, std::string("open ") + page}});
    }
    EXPECT_EQ(game.heard("open").size(), 4);
    EXPECT_FALSE(titleTakesTouches(game));

    game.child.tap("web_close");
    // The dark layer goes half a second after the alert, and the title takes touches only once
    // both have gone.
    expectTimeline(game, {{1.37_s, gone("social_media_alert")}, {1.87_s, gone("black_screen")}});
    EXPECT_TRUE(titleTakesTouches(game));
}

class StepAlert : public Alert {
protected:
    StepAlert() {
        game.enter("2");
        // The note that opens the step has gone after 5 seconds, so it no longer swallows the back
        // press.
        game.wait(12_s);
        pressBack();
    }

    // Serves as the test of whether the step takes taps. It changes the scene when it does,
    // because the menu is left open.
    bool menuOpens() {
        game.child.tap("BT_Menu");
        game.wait(0.1_s);
        return game.shows("BT_Home");
    }
};
IN_LANDSCAPE_AND_PORTRAIT(StepAlert);

TEST_P(StepAlert, ExitStaysForRatingAndHandsTheStepBack) {
    expectLayout("Alert_Exit.png", {{"BT_not_now", {170, 85}}, {"BT_rate-us", {330, 85}}, {"web_close", {468, 325}}});
    game.child.tap("BT_rate-us");
    // The alert stays open for a rating, so each of the two taps opens the store page.
    game.child.tap("BT_rate-us");
    EXPECT_THAT(storePages(game), ElementsAre(storeGamePageURL, storeGamePageURL));
    EXPECT_FALSE(menuOpens());

    game.child.tap("web_close");
    expectTimeline(game, {{0.22_s, gone("Alert_Exit")}});
    EXPECT_TRUE(menuOpens());
}

TEST_P(StepAlert, ExitLeavesForTheFlavoursAtOnce) {
    game.child.tap("BT_not_now");
    // No time passes after the tap, so the scene must change within it.
    EXPECT_EQ(game.scene(), "SelectionScreen");
    EXPECT_THAT(game.heard("effect"), ElementsAre("effects stop", "effect click.mp3"));
    EXPECT_FALSE(game.shows("Alert_Exit"));
    EXPECT_TRUE(game.child.finishScene());
}

class LastAlert : public Alert {
protected:
    LastAlert() {
        game.enter("11");
        game.wait(18_s);
    }
};
IN_LANDSCAPE_AND_PORTRAIT(LastAlert);

TEST_P(LastAlert, ResetsTheProgressOffersARatingAndLeadsHome) {
    // The times count from 18 seconds into step 11. Storing 1 resets the progress, since a saved
    // game is taken up only from step 2 on.
    expectTimeline(game, {{1_s, "store youLeftAt 1"},
                          {1_s, "effect win_contest_music.mp3"},
                          {1_s, solid("Alert_Last_Screen")},
                          {2.1_s, shown("BT_Home")},
                          {2.1_s, shown("BT_Rate")}});
    game.wait(0.2_s);
    game.forget();
    // The button is on show already but does not take taps yet, so it must neither click nor
    // leave.
    game.child.tap("BT_Home");
    EXPECT_THAT(game.heard("effect"), IsEmpty()) << "it takes no taps for a second and a half";
    game.wait(2_s);
    EXPECT_THAT(game.heard("host load"), ElementsAre("host loadChartboost"));
    expectLayout("Alert_Last_Screen", {{"BT_Home", {250, 100}}, {"BT_Rate", {583, 100}}});

    game.child.tap("BT_Rate");
    game.wait(0.5_s);
    // This second tap on the rating button comes too soon, and the third comes after Home has been
    // tapped. That is why three taps leave a single store page at the end.
    game.child.tap("BT_Rate");
    expectTimeline(game, {{0.72_s, "host showMoreApps"}});

    game.child.tap("BT_Home");
    game.child.tap("BT_Rate");
    expectTimeline(game, {{1.28_s, "scene Splash"}});
    EXPECT_THAT(storePages(game), ElementsAre(storeGamePageURL));
}

TEST_P(LastAlert, TakesThePlaceOfAnExitAlertThatIsStillOpen) {
    pressBack();
    // Both places are noted now, because the buttons will have gone with their alert when these
    // spots are tapped.
    const Vec2 notNow = game.child.find("BT_not_now").value().centre;
    const Vec2 close = game.child.find("web_close").value().centre;
    // Half a second has passed in pressBack(), so this is the same moment, one second on, at which
    // the last alert opens undisturbed.
    expectTimeline(game, {{0.5_s, shown("Alert_Last_Screen")}, {0.5_s, gone("Alert_Exit.png")}});
    // A second dark layer would mean that the old alert had left its own behind.
    EXPECT_EQ(game.child.findAll("black_screen").size(), 1);

    game.wait(1.5_s);
    // Tapping where the old buttons were must not trigger them, and the back key must not open the
    // exit alert over this one.
    for (const auto& [button, place] : {std::pair{"close", close}, {"not now", notNow}}) {
        game.tap(place);
        game.wait(0.5_s);
        game.back();
        game.wait(0.1_s);
        EXPECT_THAT(game.heard("scene"), IsEmpty()) << button;
        EXPECT_FALSE(game.shows("Alert_Exit")) << button;
        EXPECT_FALSE(holds(game, takesTouches)) << button;
    }
    game.child.tap("BT_Home");
    game.wait(1.5_s);
    EXPECT_EQ(game.scene(), "Splash");
}

} // namespace
} // namespace tests
