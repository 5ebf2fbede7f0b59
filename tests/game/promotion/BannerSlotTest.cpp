/*
 * Plays a running game and watches the advertising strip: which house banner it shows as time
 * passes, what a tap on it opens and when it yields to the host's own banner. The place in the
 * rotation outlives a change of scene and a spell under the network banner, so the tests check
 * which banner comes next as well as when.
 */
#include "game/core/BuildSettings.h"
#include "game/core/NativeEntryPoints.h"
#include "tests/support/Popups.h"

namespace tests {
namespace {

using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 strip{512, 45};

using BannerSlot = OnEveryScreen;
IN_LANDSCAPE_AND_PORTRAIT(BannerSlot);

TEST_P(BannerSlot, OfflineTheHouseBannersTakeTurnsAndOpenTheirGames) {
    game.enter("1");
    game.wait(1_s);
    EXPECT_TRUE(game.shows(isLandscapeScreen() ? "block_landscape.png" : "block_portraint.png"));
    EXPECT_THAT(game.child.find("banner_ad_").value().centre, IsAt(512, isLandscapeScreen() ? 50 : 37.5));
    EXPECT_TRUE(game.shows("BT_get_it"));
    // Each tap lands on the banner before `next`, so the links opened begin with the first
    // banner's. The tap at {512, 700} is off the strip and must add none.
    for (const char* next : {"banner_ad_2", "banner_ad_3", "banner_ad_1"}) {
        const Seconds tapped = game.now();
        game.tap(strip);
        game.tap({512, 700});
        // Tops each step up to 6 s, whatever time the two taps took, so the looks stay one turn
        // apart.
        game.wait(6_s - (game.now() - tapped));
        EXPECT_EQ(game.child.findAll("banner_ad_").size(), 1);
        EXPECT_TRUE(game.shows(next));
    }
    const std::string open = "open ";
    EXPECT_THAT(game.heard(open),
                ElementsAre(open + houseBannerGameURL1, open + storeGamePageURL, open + houseBannerGameURL3));
}

TEST(BannerRotation, GoesOnInTheNextSlotAndRestsWhileTheSlotIsOff) {
    Game game;
    game.enter("1");
    game.wait(4_s);

    game.enter("2");
    game.forget();
    game.wait(10_s);
    EXPECT_EQ(game.heard("host hideAd").size(), 100);
    EXPECT_FALSE(game.shows("block_") || game.shows("banner_ad_") || game.shows("BT_get_it"));
    game.tap(strip);
    EXPECT_THAT(game.heard("open"), IsEmpty());

    game.enter("1");
    // The 4 s already spent in scene 1 count and the 10 s in scene 2 do not: 4 + 2 makes the 6 s
    // of a turn.
    expectTimeline(game, {{2_s, shown("banner_ad_2")}});
}

TEST(BannerRotation, GivesWayToTheNetworkBannerWhileTheHostHasOne) {
    Game game;
    game.enter("1");
    game.recorder.online = true;
    game.forget();
    game.wait(7_s);
    EXPECT_EQ(game.heard("host showAd").size(), 70);
    EXPECT_TRUE(game.shows("block_") && !game.shows("banner_ad_"));
    game.tap(strip);
    EXPECT_THAT(game.heard("open"), IsEmpty());

    Java_org_brasswick_cpp_AppActivity_HideBannerAd(nullptr, nullptr);
    // The 7 s under the network banner are longer than a turn, yet the first banner still has its
    // own turn to come.
    expectTimeline(game, {{0.07_s, shown("banner_ad_1")}, {5.97_s, shown("banner_ad_2")}});
    Java_org_brasswick_cpp_AppActivity_ShowBannerAd(nullptr, nullptr);
    game.wait(0.1_s);
    EXPECT_FALSE(game.shows("banner_ad_"));
}

} // namespace
} // namespace tests
