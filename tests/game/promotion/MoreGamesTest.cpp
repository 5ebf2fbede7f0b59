/*
 * Follows the list of other games from the tap that opens it to the closing that gives the title
 * back. The icons are fetched while the title is up, so opening the list asks the server for
 * nothing more. When the list cannot be shown, the same button opens the developer's store page,
 * so the tests look at the popup and at the opened pages together. The last test builds the popup
 * directly, without a connection.
 */
#include "game/core/BuildSettings.h"
#include "game/promotion/RingAlert_MoreGame.h"
#include "tests/game/promotion/Promotion.h"

namespace tests {
namespace {

using game::storeDeveloperPageURL;

constexpr char panel[] = "web_moregameAlert";

class MoreGames : public Promotion {
protected:
    /// Game N has the green icon "/game/N" and the link "https://example.com/N".
    void serveGames(int count, const std::string& name = "A game") {
        std::vector<std::string> entries;
        for (int index = 0; index < count; ++index) {
            server.answer(format("/game/%d", index), {png({8, 8}, ink::green)});
            entries.push_back(entry(format("/game/%d", index), format("https://example.com/%d", index), name));
        }
        serve(moreGames, entries);
    }

    // Starts a new run each time, so a test may call it repeatedly. The title comes first because
    // the icons are fetched there, and because a poster may have to be closed before the button
    // can be tapped.
    void showList(Vec2 size = {1024, 768}) {
        launch(size);
        reachTitle();
        openMoreGames();
    }

    // Finds the tile among the game's sprites whether it is in view or not. A tile that is
    // scrolled away is thus tapped where it lies, and a test can check that nothing opens.
    void tapTile(int index) {
        std::vector<SeenSprite> tiles = game->sprites();
        std::erase_if(tiles, [](const SeenSprite& it) { return !it.picture.starts_with("game_box"); });
        ASSERT_EQ(tiles.size(), 16);
        game->tap(tiles[index].centre);
    }

    // Compares the complete log of icon requests, so an icon asked for twice or out of turn fails
    // too. The log runs on over launches, so this suits a test's first list.
    void expectIconsAskedFor(int count) {
        std::vector<std::string> icons;
        for (int index = 0; index < count; ++index)
            icons.push_back(format("/game/%d", index));
        EXPECT_EQ(server.requests("/game/"), icons);
    }
};

class MoreGamesOnScreen : public MoreGames, public testing::WithParamInterface<Vec2> {};
IN_LANDSCAPE_AND_PORTRAIT(MoreGamesOnScreen);

TEST_P(MoreGamesOnScreen, ScrollsOpensGamesAndHandsTheTitleBack) {
    launch(GetParam());
    reachTitle();
    EXPECT_FALSE(game->shows(panel) || game->shows("web_connecting")) << "the list is fetched out of sight";
    const std::vector<std::string> fetched = server.requests();
    openMoreGames();
    EXPECT_EQ(server.requests(), fetched);
    EXPECT_EQ(dimness(*game), 145);
    EXPECT_TRUE(isWhollyShown(*game, panel) && isWhollyShown(*game, "web_close"));
    EXPECT_THAT(placeIn(*game, panel, "web_close"), isLandscapeScreen() ? IsAt(788, 636) : IsAt(704, 987));

    // Three taps but one page: the corner and the tile out of view must both leave the store
    // alone.
    game->tap({2, 2});
    tapTile(1);
    tapTile(15);
    EXPECT_THAT(storePages(*game), ElementsAre("https://example.com/games/rocket-pup")) << "the last is out of view";
    game->forget();
    // Scrolling must not count as a tap on what lies under the finger. The wait comes before tile
    // 15 is tapped because its centre moves with the list.
    game->child.drag({400, 200}, {400, 600});
    game->wait(2_s);
    EXPECT_THAT(storePages(*game), IsEmpty());
    tapTile(15);
    // The link is looked up in the list file that the site serves, and `at(0)` throws if no page
    // was opened.
    EXPECT_THAT(siteFile(moreGames.path), testing::HasSubstr(storePages(*game).at(0)));
    EXPECT_FALSE(titleTakesTouches(*game));

    game->child.tap("web_close");
    expectTimeline(*game, {{0.6_s, gone("black_screen")}});
    EXPECT_TRUE(titleTakesTouches(*game));
}

TEST_F(MoreGames, OtherScenesShowTheListOnceTheTitleHasAndWhileOnline) {
    const auto opensFromSelection = [this] {
        game->enter("selection");
        game->wait(1_s);
        game->forget();
        openMoreGames();
        // Exactly one thing may come of the tap: the list, or a single visit to the developer's
        // page. Two equal values, both or neither, fail here.
        EXPECT_NE(game->shows(panel), storePages(*game) == std::vector<std::string>{storeDeveloperPageURL});
        return game->shows(panel);
    };
    launch();
    reachTitle();
    // Reaching the title is not enough: in this run the list has not yet been opened there, so the
    // button leads to the store page.
    EXPECT_FALSE(opensFromSelection());

    showList();
    ASSERT_TRUE(opensFromSelection());
    // With the list up, the back key may not leave the scene. The same key after the closing does,
    // which shows that it was the list that held it.
    game->back();
    EXPECT_EQ(game->scene(), "SelectionScreen");
    closePopup();
    game->back();
    EXPECT_EQ(game->scene(), "Splash");

    game->recorder.online = false;
    EXPECT_FALSE(opensFromSelection());
}

TEST_F(MoreGames, TheKeepsakePhotoTakesNoTapsUnderTheList) {
    // The list is opened on the title first, since other scenes show it only after that.
    showList();
    closePopup();
    game->enter("photo");
    game->wait(0.6_s);
    // The second pass, with the list closed, proves that the share button works at all. Without
    // it, the silence of the first pass would mean little.
    for (const bool listIsUp : {true, false}) {
        if (listIsUp)
            openMoreGames();
        else
            closePopup();
        ASSERT_EQ(game->shows(panel), listIsUp);
        game->forget();
        game->child.tap("BT_Share");
        game->wait(0.5_s);
        EXPECT_EQ(game->heard("host ShareImageJNI").empty(), listIsUp);
    }
}

TEST_F(MoreGames, OfALongListAHundredAreReadAndSixteenShown) {
    serveGames(120);
    showList();
    expectIconsAskedFor(16);
    EXPECT_EQ(game->heard("log URL Value appname").size(), 100);
    game->child.drag({400, 100}, {400, 700});
    game->wait(2_s);
    tapTile(15);
    EXPECT_THAT(storePages(*game), ElementsAre("https://example.com/15"));
    EXPECT_THAT(colorOf("web_icon"), LooksLike(ink::green));
}

TEST_F(MoreGames, AShortListIsNeverShown) {
    serveGames(10);
    showList();
    expectIconsAskedFor(10);
    // All ten icons arrive, but they do not fill the sixteen tiles, so the button falls back to
    // the store page.
    EXPECT_THAT(storePages(*game), ElementsAre(storeDeveloperPageURL));
}

TEST_F(MoreGames, AFailedIconStopsTheRestUntilTheNextVisit) {
    serveGames(16);
    server.answer("/game/2", {.status = 500});
    showList();
    // Icons are asked for one after another: 0 and 1 arrive, 2 fails, and 3 to 15 are not tried.
    expectIconsAskedFor(3);
    EXPECT_THAT(storePages(*game), ElementsAre(storeDeveloperPageURL));

    // Serving the games again also puts a picture back in place of the failing answer for icon 2.
    serveGames(16);
    game->enter("title");
    reachTitle();
    openMoreGames();
    EXPECT_TRUE(game->shows(panel));
    // The new visit begins again at icon 0 instead of going on from the failed one, which makes 19
    // requests and not 3 + 14.
    EXPECT_EQ(server.requests("/game/").size(), 3 + 16);
}

TEST_F(MoreGames, AnyNameStaysReadableAndOnItsTile) {
    // The names hold printf directives, bytes that are not UTF-8, JSON escapes for control
    // characters, far more letters than fit, and a two-byte letter after 201 single bytes.
    for (const std::string& name : {std::string("%s%n%s%n"), std::string("bad \xff\xc3 \\u0007\\n"),
                                    std::string(3'000, 'W'), "x" + format("%0200d", 0) + "é"}) {
        serveGames(16, name);
        showList();
        // Six bytes are enough to see that the name is logged as it is: "%s%n%s" is not expanded,
        // and the second name's six end with its two invalid bytes.
        EXPECT_THAT(game->heard("log URL Value appname is0: " + name.substr(0, 6)), testing::SizeIs(1));

        // A tile is drawn as its box, its icon and its name.
        const Canvas canvas = stage().paint();
        const auto tile = std::ranges::find(canvas.quads(), "game_box.png", &Quad::pictureName);
        ASSERT_NE(tile, canvas.quads().end());
        const Rect lettering = tile[2].bounds();
        EXPECT_TRUE(tile->bounds().contains(lettering.min) && tile->bounds().contains(lettering.max));
        // Lettering shrunk to almost nothing would lie on the tile as well, so the height needs a
        // lower bound.
        EXPECT_GE(lettering.size().y, 16);
    }
}

TEST(MoreGamesOffline, SaysSoAndHandsBackAtOnce) {
    Game offline;
    offline.wait(untilTitleIsReady);
    // The mode has to be set before the popup is built: its constructor already acts on it, as the
    // message and the signal are checked without any frame in between.
    game::globals.AlertIndex_MoreGame = game::MoreGamesMode::Open;
    game::RingAlert_MoreGame popup;
    EXPECT_THAT(offline.heard("message"), ElementsAre("message No connection to store"));
    EXPECT_EQ(popup.inDrawingOrder().size(), 1);
    EXPECT_EQ(game::globals.RingIndex, game::PopupSignal::Closed);
}

} // namespace
} // namespace tests
