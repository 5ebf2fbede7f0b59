/*
 * Takes the web poster through launches of the game: the slide-in, the link it opens, the turn
 * among five slots, the cache and the popups it gives way to. The data folder and the server's log
 * outlive a run, so what one run stores decides what the next one shows. Closing the poster stores
 * that its slot is cached and passes the turn on, so tests that need the first slot again set the
 * turn back afterwards. Held answers let the title get ready while a download is still out.
 */
#include "game/core/GameGlobals.h"
#include "tests/game/promotion/Promotion.h"

namespace tests {
namespace {

using WebPosterOnScreen = PromotionWith<Vec2>;
IN_LANDSCAPE_AND_PORTRAIT(WebPosterOnScreen);

TEST_P(WebPosterOnScreen, SlidesInOpensItsGameAndHandsTheTitleBack) {
    launch(GetParam());
    const bool landscape = isLandscapeScreen();
    const std::string poster = landscape ? "web_poster1.png" : "web_posterPortrait.png";
    // The poster swings 30 above and 30 below its resting place before it settles at 384, half of
    // 768. The three steps add up to the 0.8 s of the slide-in.
    for (const auto& [duration, y] : {std::pair{0.4_s, 414}, {0.2_s, 354}, {0.2_s, 384}}) {
        game->wait(duration);
        EXPECT_THAT(game->child.find(poster).value().centre, IsAt(512, y));
    }
    EXPECT_THAT(server.requests("/pictures/poster"),
                ElementsAre(landscape ? "/pictures/poster_1_landscape.png" : "/pictures/poster_1_portrait.png"));

    game->wait(untilTitleIsReady);
    EXPECT_EQ(dimness(*game), 145);
    EXPECT_TRUE(isWhollyShown(*game, poster) && isWhollyShown(*game, "web_close"));
    EXPECT_THAT(placeIn(*game, poster, "web_close"), landscape ? IsAt(885, 655) : IsAt(655, 885));
    game->tap({2, 2});
    game->tap({512, 384});
    EXPECT_THAT(storePages(*game), ElementsAre("https://example.com/games/splashy-whale"));
    EXPECT_FALSE(titleTakesTouches(*game));

    // What is heard from here on comes from the closing, so both settings are seen to be stored
    // then and not when the poster came up.
    game->forget();
    game->child.tap("web_close");
    game->tap({512, 384});
    game->child.tap("web_close");
    EXPECT_THAT(game->heard("effect"), ElementsAre("effect click.mp3")) << "a closing poster takes no taps";
    EXPECT_THAT(game->heard("store"),
                ElementsAre("store isWebPosterLoadedInCache1 true", "store getPosterTurnIndex 2"));
    expectTimeline(*game, {{0.93_s, gone("black_screen")}});
    EXPECT_TRUE(titleTakesTouches(*game));
}

TEST_P(WebPosterOnScreen, TheFiveTakeTurnsAndAreDownloadedOnce) {
    // Six launches for five slots: the sixth returns to the first poster, and with five downloads
    // in all it must have come from the cache.
    for (const char* name :
         {"splashy-whale", "rocket-pup", "dino-picnic", "kitty-scoops", "busy-bee-garden", "splashy-whale"}) {
        launch(GetParam());
        game->wait(1_s);
        game->child.tap("web_poster");
        EXPECT_THAT(storePages(*game), ElementsAre(std::string("https://example.com/games/") + name));
        closePopup();
    }
    EXPECT_EQ(server.requests("/pictures/poster").size(), 5);
}

class WebPoster : public Promotion {
protected:
    WebPoster() {
        server.answer("/red.png", {png({8, 8}, ink::red)});
        // Both entries are for the first slot, and the last one counts. No picture is served for
        // the other, so taking that one would leave the poster out.
        serve(posters,
              {entry("/other.png", "https://example.com/other"), entry("/red.png", "https://example.com/red")});
    }

    /// Leaves the red poster in the first slot's cache, with that slot's turn next.
    void cacheRedPoster(Vec2 size = {1024, 768}) {
        launch(size);
        game->wait(1_s);
        closePopup();
        // Has to come after the closing, which itself stores turn 2.
        settings().set("getPosterTurnIndex", 1);
    }

    // Leaves the poster open. Neither the cached flag nor the turn is stored then, so a test can
    // go on from the same state.
    void expectPosterAtNextLaunch(Pixel color, const std::string& link) {
        launch();
        game->wait(1_s);
        EXPECT_THAT(colorOf("web_poster"), LooksLike(color));
        game->child.tap("web_poster");
        EXPECT_THAT(storePages(*game), ElementsAre(link));
    }
};

TEST_F(WebPoster, IsOnlyTakenFromTheCacheOnceItHasBeenClosed) {
    // This poster is not closed, so cacheRedPoster() has to download it a second time. The launch
    // after that takes it from the cache, and the count stays at 2.
    expectPosterAtNextLaunch(ink::red, "https://example.com/red");
    cacheRedPoster();
    EXPECT_EQ(server.requests("/red.png").size(), 2);
    expectPosterAtNextLaunch(ink::red, "https://example.com/red");
    EXPECT_EQ(server.requests("/red.png").size(), 2);
}

TEST_F(WebPoster, NeverShowsOneGameAndOpensAnother) {
    cacheRedPoster();
    serve(posters, {entry("/blue.png", "https://example.com/blue")});
    // The new link is stored although its picture fails, so the flag must turn false, or the
    // cached red picture would open the blue game. In the second round the stored link already
    // equals the listed one, and that alone must not make the old picture pass for the new.
    for (int failedDownload = 1; failedDownload <= 2; ++failedDownload) {
        launch();
        game->wait(1_s);
        EXPECT_FALSE(game->shows("web_poster"));
        EXPECT_FALSE(settings().getBool("isWebPosterLoadedInCache1"));
        EXPECT_EQ(settings().getString("webPosterGameLink1"), "https://example.com/blue");
        // A failed download passes the turn on to slot 2, so it is set back for the next launch.
        settings().set("getPosterTurnIndex", 1);
    }
    server.answer("/blue.png", {png({8, 8}, ink::blue)});
    expectPosterAtNextLaunch(ink::blue, "https://example.com/blue");
}

TEST_F(WebPoster, ABrokenCacheFileEmptiesTheWholeCache) {
    cacheRedPoster();
    // Nothing was saved for slot 5. Its flag is there to show that the whole cache is emptied and
    // not just the slot with the broken file.
    settings().set("isWebPosterLoadedInCache5", true);
    writeFile(data.path / "webPoster1.png", "rubbish");
    launch();
    game->wait(untilTitleIsReady);
    EXPECT_FALSE(game->shows("web_poster"));
    EXPECT_FALSE(settings().getBool("isWebPosterLoadedInCache5"));
    EXPECT_TRUE(titleTakesTouches(*game));
    // The turn is not set back here: the first slot has kept it, and its poster is downloaded
    // afresh.
    expectPosterAtNextLaunch(ink::red, "https://example.com/red");
}

// The start of the file would still decode, so it is the size that has to make it count as broken.
// The flag and the fresh download are then the same as for a file of rubbish.
TEST_F(WebPoster, AHugeCacheFileIsNotReadAndCountsAsBroken) {
    cacheRedPoster();
    // The poster is still whole at its start, and the gigabyte after it takes no room on the disk.
    resize_file(data.path / "webPoster1.png", uintmax_t(1) << 30);
    launch();
    game->wait(untilTitleIsReady);
    EXPECT_FALSE(game->shows("web_poster"));
    EXPECT_FALSE(settings().getBool("isWebPosterLoadedInCache1"));
    expectPosterAtNextLaunch(ink::red, "https://example.com/red");
}

TEST_F(WebPoster, ASlotWithNothingToShowGivesTheNextOneItsTurn) {
    server.answer(posters.path, {R"({"banner1": [)" + entry("/missing.png", "https://example.com/missing") +
                                 R"(], "banner3": [)" + entry("/red.png", "https://example.com/red") + "]}"});
    // The first slot's picture is not found, and the second is not listed.
    for (const int turn : {2, 3}) {
        launch();
        game->wait(1_s);
        EXPECT_FALSE(game->shows("web_poster"));
        EXPECT_EQ(settings().getInt("getPosterTurnIndex"), turn);
    }
    // Each failing launch moved on by one slot, from 1 to 2 and from 2 to 3, so the third launch
    // is the one to show the red poster of slot 3.
    expectPosterAtNextLaunch(ink::red, "https://example.com/red");
}

TEST_F(WebPoster, AStoredTurnOutsideOneToFiveIsTheFirst) {
    // 0 and 6 lie just outside the range. The two limits of int would overflow if one were added
    // or subtracted before the range is checked.
    for (const int turn : {0, 6, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(turn);
        launch();
        settings().set("getPosterTurnIndex", turn);
        expectPosterAtNextLaunch(ink::red, "https://example.com/red");
        closePopup();
        // The stored value was taken as 1 and not merely corrected on screen, since closing the
        // poster leads on to 2.
        EXPECT_EQ(settings().getInt("getPosterTurnIndex"), 2);
    }
}

TEST_F(Promotion, AMegabyteLongStoreLinkIsNotUsedAndTheSavedStepIsKept) {
    // The picture is one that the site has, so the link of more than 1,048,576 characters is all
    // that keeps the poster away.
    serve(posters, {entry("/pictures/poster_1_landscape.png", "https://example.com/" + std::string(1 << 20, 'x'))});
    launch();
    game->wait(1_s);
    EXPECT_FALSE(game->shows("web_poster"));
    // Entering scene 3 leaves a step to go on with. The next run must still offer it, which shows
    // that the long link has not spoilt the settings.
    game->enter("3");
    game->wait(1_s);
    launch();
    game->wait(untilTitleIsReady);
    game->child.tap("main_play.png");
    EXPECT_TRUE(waitFor(*game, shown("continue_alert.png"), 2_s));
    // A stored link would make the file over a megabyte long.
    EXPECT_LT(file_size(data.path / "settings.json"), 4096);
}

TEST_F(WebPoster, IsFetchedAgainWhenTheScreenHasTurned) {
    // Each run's screen is turned against the one before, so the cached poster does not fit and is
    // downloaded again, three times in all. The launch after the loop has the same landscape
    // screen as the third run and adds no download.
    for (const Vec2 size : {Vec2{1024, 768}, Vec2{768, 1024}, Vec2{1024, 768}}) {
        cacheRedPoster(size);
        // The served picture is square, so the shape of the saved one comes from the poster as it
        // was shown on that screen.
        const Vec2 saved = Image::decode(files().read("webPoster1.png")).value().size();
        EXPECT_EQ(saved.x > saved.y, size.x > size.y);
    }
    EXPECT_EQ(server.requests("/red.png").size(), 3);
    expectPosterAtNextLaunch(ink::red, "https://example.com/red");
    EXPECT_EQ(server.requests("/red.png").size(), 3);
}

TEST_F(WebPoster, ClosedWhileItSlidesInItIsStillSavedAndTheIntroKeepsTouchesOff) {
    launch();
    // Half a second is within the 0.8 s slide-in, at whose end the picture is usually saved. Here
    // the closing has to see to that.
    game->wait(0.5_s);
    closePopup();
    EXPECT_FALSE(game->shows("web_poster"));
    EXPECT_THAT(pixelAt(Image::decode(files().read("webPoster1.png")).value(), {1, 1}), LooksLike(ink::red));
    EXPECT_TRUE(settings().getBool("isWebPosterLoadedInCache1"));
    // The intro is still playing, so closing the poster may not turn the title's touches on early.
    EXPECT_FALSE(titleTakesTouches(*game));
}

TEST_F(WebPoster, IsNotCountedAsCachedWhenItsFileCannotBeWritten) {
    // The slide-in ends, and the picture is saved, 0.8 s after it has begun.
    for (const bool isClosedDuringTheSlideIn : {false, true}) {
        launch();
        game->wait(0.5_s);
        {
            // Lasts to the end of the block, so that the disk has room again before the settings
            // are looked at and changed.
            const FullDisk fullDisk;
            // The poster is closed either at 1 s, when saving at the end of the slide-in has
            // already failed, or at 0.5 s, when the closing itself has to save and fails.
            game->wait(isClosedDuringTheSlideIn ? 0_s : 0.5_s);
            closePopup();
        }
        EXPECT_FALSE(settings().getBool("isWebPosterLoadedInCache1"));
        settings().set("getPosterTurnIndex", 1);
    }
    EXPECT_FALSE(exists(data.path / "webPoster1.png"));
    // A failed write may not leave its unfinished .new file behind either.
    for (const auto& file : std::filesystem::directory_iterator(data.path))
        EXPECT_THAT(file.path().string(), testing::Not(testing::EndsWith(".new")));
    expectPosterAtNextLaunch(ink::red, "https://example.com/red");
}

TEST_F(Promotion, ClosedDuringTheIntroLeavesTheTitleToTheMoreGamesOpenedAfterIt) {
    launch();
    game->wait(1_s);
    closePopup();
    // Counted from the start of the run, so the list opens at 10.2 s however long the closing
    // took. That is after the intro but before the title is ready.
    game->wait(10.2_s - game->now());
    openMoreGames();
    ASSERT_TRUE(game->shows("web_moregameAlert"));
    game->wait(untilTitleIsReady - game->now());
    game->back();
    EXPECT_FALSE(game->shows("Alert_Exit")) << "the title's menu is still off";
    // The title became ready while the list was up. It may not take touches by itself then, but
    // has to wait for the list to close.
    EXPECT_FALSE(titleTakesTouches(*game));
    closePopup();
    EXPECT_TRUE(titleTakesTouches(*game));
}

TEST_F(Promotion, KeepsTheTitleOffUnderThePosterAsTheIntroEnds) {
    launch();
    game->wait(9.9_s);
    ASSERT_TRUE(game->shows("web_poster"));
    // Touches are tried in each frame around the intro's end, since a gap of a single frame would
    // be enough for one to get through.
    for (; game->now() < 10.3_s; game->wait(frameInterval)) {
        stage().touchDown({2, 2});
        stage().touchUp();
        ASSERT_THAT(game->heard("log Began"), IsEmpty()) << game->now().count();
    }
}

TEST_F(Promotion, KeepsTheTitleWaitingWhenTheHiddenMoreGamesListFailsUnderIt) {
    // The failure is held back until release(), so that it can arrive while the poster is up and
    // the title is otherwise ready.
    server.answer(moreGames.path, {.status = 500, .delivery = Held});
    launch();
    game->waitsForAnswers = false;
    ASSERT_TRUE(eventually([&] {
        game->wait(frameInterval);
        return game->shows("web_poster");
    }));
    game->wait(untilTitleIsReady);
    server.release();
    game->waitsForAnswers = true;
    game->wait(1_s);
    // Makes sure that the failure did arrive within that second. Otherwise the check on the title
    // would pass without having tested anything.
    ASSERT_EQ(game->heard("log onHttpRequestCompleted - Response failed").size(), 1);
    EXPECT_FALSE(titleTakesTouches(*game));
    closePopup();
    EXPECT_TRUE(titleTakesTouches(*game));
}

TEST_F(Promotion, LeavesTheTitleToAnAlertWhenTheHiddenMoreGamesListFailsUnderIt) {
    // With no poster list there is no poster to hold the title. This failure is logged as well,
    // which is why two are expected at the end.
    server.answer(posters.path, {.status = 404});
    server.answer(moreGames.path, {.status = 500, .delivery = Held});
    launch();
    game->waitsForAnswers = false;
    // The first failure has to be in before the title is used, so that the second one can only be
    // the list that is still held.
    ASSERT_TRUE(eventually([&] {
        game->wait(frameInterval);
        return !game->heard("log onHttpRequestCompleted - Response failed").empty();
    }));
    game->wait(untilTitleIsReady);
    // Brings up the exit alert, which from now on has the title's touches. The failure that comes
    // next may not give them back, and closing the alert must.
    game->back();
    server.release();
    game->waitsForAnswers = true;
    game->wait(1_s);
    ASSERT_EQ(game->heard("log onHttpRequestCompleted - Response failed").size(), 2);
    EXPECT_FALSE(titleTakesTouches(*game));
    game->child.tap("BT_No");
    game->wait(0.5_s);
    EXPECT_TRUE(titleTakesTouches(*game));
}

class SlowWebPoster : public WebPoster {
protected:
    void SetUp() override {
        server.answer("/red.png", {.body = png({8, 8}, ink::red), .delivery = Held});
        launch();
        deliverUntilAskedFor("/red.png");
        // The server holds the picture, so the game must stop waiting for answers, or its time
        // could not go on to the title.
        game->waitsForAnswers = false;
        game->wait(untilTitleIsReady);
    }

    void letItArrive() {
        // The release comes before the game waits for answers again, as a held answer would not
        // arrive. The second after it gives a poster time to show itself, if it is going to.
        server.release();
        game->waitsForAnswers = true;
        game->wait(1_s);
    }
};

TEST_F(SlowWebPoster, IsNotShownOnceTheChildHasPressedPlay) {
    // With a saved game, Play does not leave the title at once. The poster thus arrives on the
    // very scene where it would have been shown.
    settings().set("youLeftAt", 5);
    game->child.tap("main_play.png");
    letItArrive();
    EXPECT_EQ(game->scene(), "Splash");
    EXPECT_FALSE(game->shows("web_poster"));
}

/// Whether the poster is cached, and whether there is a saved game to go on with.
class WebPosterAfterPlay : public WebPoster, public testing::WithParamInterface<std::tuple<bool, bool>> {};
INSTANTIATE_TEST_SUITE_P(CachedOrNotWithAndWithoutASavedGame, WebPosterAfterPlay,
                         testing::Combine(testing::Bool(), testing::Bool()));

TEST_P(WebPosterAfterPlay, IsNeitherFetchedNorShownOnceTheChildHasPressedPlay) {
    const auto [isCached, hasSavedGame] = GetParam();
    if (isCached)
        cacheRedPoster();
    // One download if the poster is cached and none if not. The count at the end is compared with
    // this, so one check does for both.
    const size_t downloads = server.requests("/red.png").size();
    // The list is held here and not the picture, so that Play comes before the game can know which
    // poster to fetch.
    serve(posters, {entry("/red.png", "https://example.com/red")}, Held);
    launch();
    deliverUntilAskedFor(posters.path);
    game->waitsForAnswers = false;
    game->wait(untilTitleIsReady);
    settings().set("youLeftAt", hasSavedGame ? 5 : 0);
    game->child.tap("main_play.png");
    // Without a saved game the title is left 0.4 s after Play: the list comes before.
    server.release();
    game->waitsForAnswers = true;
    // Looks at each frame, as a poster that came up and went again would be missed by one look at
    // the end.
    for (const Seconds end = game->now() + 1_s; game->now() < end; game->wait(frameInterval))
        ASSERT_FALSE(game->shows("web_poster")) << game->now().count();
    EXPECT_EQ(game->scene(), hasSavedGame ? "Splash" : "SelectionScreen");
    EXPECT_EQ(server.requests("/red.png").size(), downloads);
    // The unused slot stays as it was: the flag keeps its value and the turn is still 1.
    EXPECT_EQ(settings().getBool("isWebPosterLoadedInCache1"), isCached);
    EXPECT_EQ(settings().getInt("getPosterTurnIndex"), 1);
    EXPECT_THAT(storePages(*game), IsEmpty());
}

// One popup that can be open when the poster arrives. Opening and closing are functions, so that
// each popup brings its own buttons and the time its movements need.
struct OtherPopup {
    std::string name;
    std::function<void(Game&)> open;
    std::string picture;
    std::function<void(Game&)> close;

    friend void PrintTo(const OtherPopup& it, std::ostream* out) { *out << it.name; }
};

class WebPosterUnder : public SlowWebPoster, public testing::WithParamInterface<OtherPopup> {};

TEST_P(WebPosterUnder, WaitsForALaterVisitAndLeavesTheTitleToThatPopup) {
    const auto& [name, open, picture, close] = GetParam();
    open(*game);
    // The poster comes in under the open popup. It must not appear then, nor when the popup
    // closes, and the popup alone gives the title back.
    letItArrive();
    EXPECT_TRUE(game->shows(picture));
    EXPECT_FALSE(game->shows("web_poster"));
    close(*game);
    EXPECT_FALSE(game->shows(picture));
    EXPECT_TRUE(titleTakesTouches(*game));
    EXPECT_EQ(settings().getInt("getPosterTurnIndex"), 1) << "the poster keeps its turn";
    expectPosterAtNextLaunch(ink::red, "https://example.com/red");
}

/// Taps a button, and lets what it starts play out.
std::function<void(Game&)> tapping(const std::string& button, Seconds duration) {
    // Copies the button's name and the duration, as the function is kept in a table after the
    // arguments have gone.
    return [=](Game& game) {
        game.child.tap(button);
        game.wait(duration);
    };
}

const OtherPopup otherPopups[] = {
    {"ExitAlert", [](Game& game) { game.back(); }, "Alert_Exit", tapping("BT_No", 0.5_s)},
    {"SocialAlert", tapping("BT_info", 1.5_s), "social_media_alert", tapping("web_close", 2_s)},
    {"MoreGames",
     [](Game& game) {
         // The fixture has stopped waiting for answers, so the icons may still be on their way
         // when the title is ready. Tapping before they are all in would open the store page
         // instead of the list.
         ASSERT_TRUE(eventually([&] {
             game.wait(frameInterval);
             return ::game::globals.isLoadedAllImageFromServer;
         }));
         tapping("BT_Level_MoreApps", 0.75_s)(game);
     },
     "web_moregameAlert", tapping("web_close", 1.1_s)},
};
INSTANTIATE_TEST_SUITE_P(Popups, WebPosterUnder, testing::ValuesIn(otherPopups), testing::PrintToStringParamName());

} // namespace
} // namespace tests
