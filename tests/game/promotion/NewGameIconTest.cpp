/*
 * Follows the icon of one promoted game on the title, from its download to the page it opens. The
 * fixture answers the poster list with 404, so that no poster lies over the title when the icon is
 * tapped. Further visits within a run show whether the icon is kept or fetched again.
 */
#include "tests/game/promotion/Promotion.h"

namespace tests {
namespace {

constexpr char frame[] = "web_New_Game_Frame";

class NewGameIcon : public Promotion {
protected:
    NewGameIcon() {
        server.answer(posters.path, {.status = 404});
        server.answer("/new/blue.png", {png({8, 8}, ink::blue)});
        // The last entry is the one that counts. The first one's picture is not served, and a
        // request for it would show up in the log.
        serve(newGame,
              {entry("/new/old.png", "https://example.com/old"), entry("/new/blue.png", "https://example.com/new")});
    }

    void visitTitle() {
        game->enter("title");
        reachTitle();
    }
};

TEST_F(NewGameIcon, ShowsTheLastListedGameAndOpensItOnceTheTitleIsReady) {
    launch();
    game->wait(11_s);
    // The tap has to find the icon while the title already takes touches, or the empty list of
    // pages would prove nothing. The icon itself responds later than the title does.
    ASSERT_TRUE(titleTakesTouches(*game) && game->child.tap(frame));
    EXPECT_THAT(storePages(*game), IsEmpty());

    game->wait(1.5_s);
    EXPECT_THAT(game->child.find(frame)->centre, IsAt(950, 666.5));
    EXPECT_THAT(colorOf("web_new_game_icon"), LooksLike(ink::blue));
    game->child.tap(frame);
    EXPECT_THAT(storePages(*game), ElementsAre("https://example.com/new"));
}

TEST_F(NewGameIcon, IsKeptForTheRestOfTheRun) {
    launch();
    reachTitle();
    visitTitle();
    game->recorder.online = false;
    visitTitle();
    EXPECT_THAT(colorOf("web_new_game_icon"), LooksLike(ink::blue));
    EXPECT_THAT(server.requests("/new/"), ElementsAre("/new/blue.png"));
    EXPECT_EQ(server.requests(newGame.path).size(), 1);
}

TEST_F(NewGameIcon, AfterPlayItWaitsForTheNextPosterVisit) {
    // Unlike launch(), this leaves `online` at its default, so that the run begins without a
    // connection.
    game.emplace(Game::Options{.server = server.url()});
    reachTitle();
    game->tap({950, 666});
    EXPECT_THAT(storePages(*game), IsEmpty());
    ASSERT_TRUE(game->child.finishScene());
    EXPECT_THAT(server.requests(), IsEmpty()) << "nothing is asked for while offline";

    game->recorder.online = true;
    // Regaining the connection is not enough on this visit, the first after play. It takes one
    // more visit for the icon to appear.
    visitTitle();
    EXPECT_FALSE(game->shows(frame));
    EXPECT_EQ(server.requests("/pictures/icon").size(), 1) << "the more-games icons stop as well";
    visitTitle();
    EXPECT_TRUE(game->shows(frame));
}

} // namespace
} // namespace tests
