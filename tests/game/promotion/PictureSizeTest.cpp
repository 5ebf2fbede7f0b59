/*
 * Checks that downloaded pictures are kept at the size they are shown and not at the size they are
 * sent, and that decoding a large poster does not hold up the frames. Oversized pictures are
 * served, and the sizes are then read from the sprite or from the shared globals.
 */
#include "game/core/GameGlobals.h"
#include "tests/game/promotion/Promotion.h"

namespace tests {
namespace {

using game::globals;
using game::WebPopupState;

struct Screen {
    Vec2 size;
    /// The poster's placeholder times minScale, to whole pixels.
    Vec2 shownPoster;
};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.size.x << 'x' << screen.size.y;
}

using LargePoster = PromotionWith<Screen>;
// The smaller ratio to 1024 x 768 counts. For 1920 x 1080 the ratios are 1.875 and 1.40625, so 920
// x 690 becomes 1293.75 x 970.3, rounded up to 1294 x 971.
INSTANTIATE_TEST_SUITE_P(Screens, LargePoster,
                         testing::Values(Screen{{1024, 768}, {920, 690}}, Screen{{1920, 1080}, {1294, 971}}),
                         [](const auto& screen) { return format("Width%g", screen.param.size.x); });

TEST_P(LargePoster, IsDecodedAsideWhileTheFramesGoOnAndKeptAtTheSizeItIsShown) {
    server.answer("/large.jpg", {harness::progressiveJpeg(halves({4096, 4096}, ink::red, ink::blue))});
    serve(posters, {entry("/large.jpg", "https://example.com/large")});
    launch(GetParam().size);
    game->waitsForAnswers = false;
    deliverUntilAskedFor("/large.jpg");
    http().deliverAll();
    // No frame has run since the answer was handed over, so the poster cannot be up yet.
    EXPECT_NE(globals.isWebPosterLoaded, WebPopupState::PosterOnScreen) << "the answer is in, and still decoding";
    // How many frames the decoding takes depends on the machine, so the test goes on one frame at
    // a time until the poster is there.
    ASSERT_TRUE(eventually([&] {
        game->wait(frameInterval);
        return globals.isWebPosterLoaded == WebPopupState::PosterOnScreen;
    }));

    game->waitsForAnswers = true;
    game->wait(1_s);
    const SeenSprite poster = game->child.find("web_poster").value();
    EXPECT_EQ(poster.pictureSize, GetParam().shownPoster);
    const Image shot = game->shot();
    const Vec2 toScreen = stage().visibleSize / Vec2{1024, 768};
    // A quarter of the width to either side of the centre is the middle of each colour, away from
    // the seam that scaling may blur.
    const Vec2 quarter{poster.size.x / 4, 0};
    EXPECT_THAT(pixelAt(shot, (poster.centre - quarter) * toScreen), LooksLike(ink::red));
    EXPECT_THAT(pixelAt(shot, (poster.centre + quarter) * toScreen), LooksLike(ink::blue));
}

TEST_F(Promotion, IconsAreKeptNoLargerThanTheyAreShownAndSmallOnesAsTheyAre) {
    server.answer("/large.png", {halves({1024, 1024}, ink::green, ink::green).encode(ImageFormat::Png)});
    server.answer("/small.png", {png({8, 8}, ink::green)});
    // Sixteen entries fill the list, as a shorter one is not shown. Entry 1 differs, to show that
    // a small picture is not enlarged.
    std::vector<std::string> games(16, entry("/large.png", "https://example.com/large"));
    games[1] = entry("/small.png", "https://example.com/small");
    serve(moreGames, games);
    serve(newGame, {entry("/large.png", "https://example.com/new")});
    launch();
    reachTitle();
    ASSERT_TRUE(globals.isLoadedAllImageFromServer && globals.isNewGameTextureLoaded);
    EXPECT_EQ(globals.webTexture[0]->size, (Vec2{113, 113})) << "as the list pops in, 1.1 times its size";
    EXPECT_EQ(globals.webTexture[1]->size, (Vec2{8, 8}));
    EXPECT_EQ(globals.webNewGameTexture->size, (Vec2{110, 110}));
    EXPECT_THAT(colorOf("web_new_game_icon"), LooksLike(ink::green));
}

} // namespace
} // namespace tests
