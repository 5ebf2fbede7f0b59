/*
 * Covers the last drive, which runs without the player: the road scrolls from 3 s to 17 s, the
 * truck comes to rest, and the closing alert appears at 19 s. The tests look at the same ride from
 * three sides: its timetable, the road panels with their textures, and the back key.
 */
#include "engine/render/TextureCache.h"
#include "tests/game/steps/line/Line.h"

#include <map>

namespace tests {
namespace {

const std::string truck = "screen10_truck.png";
const std::string exitAlert = "Alert_Exit.png";
const std::string lastAlert = "Alert_Last_Screen.png";
const std::string road = "screen_11_bg";

/// How much of the screen's width the road leaves bare, in points of the design grid.
float bareWidth(const Game& game) {
    std::vector<SeenSprite> panels = game.child.findAll(road);
    // Sorting by centre lets one pass from left to right add up the gaps. Panels over -100 to 500
    // and 510 to 1100 leave 10 bare; with no panels the result is the full 1024.
    std::ranges::sort(panels, {}, [](const SeenSprite& it) { return it.centre.x; });
    float coveredTo = 0;
    float bare = 0;
    for (const SeenSprite& panel : panels) {
        bare += std::max(panel.centre.x - panel.size.x / 2 - coveredTo, 0.f);
        coveredTo = std::max(coveredTo, panel.centre.x + panel.size.x / 2);
    }
    return bare + std::max(1024 - coveredTo, 0.f);
}

class Step11 : public OnEveryScreen {
protected:
    Step11() { game.enter("11"); }
};
ON_EVERY_SCREEN(Step11);

TEST_P(Step11, DrivesToThePartyByItself) {
    // The road moves 6657 units in the 14 s up to 17 s. At 10 s it has done half of that, 3328.5,
    // which takes panel 3 from 3840 to 511.5.
    expectTimeline(game, {{0_s, "host hideAd"},
                          {0_s, "loop truck.mp3"},
                          {3_s, anchoredAt(truck, {0.5, 0}, {5, 155})},
                          {3_s, moving("screen_11_bg1.png")},
                          {5.96_s, anchoredAt(truck, {0.5, 0}, {485, 155})},
                          {10_s, at("screen_11_bg3.png", {3840 - 6657 / 2.f, 384})},
                          {17_s, resting("screen_11_bg5.png")},
                          {17_s, resting(truck)},
                          {17_s, resting("screen10_truck2.png")},
                          {17_s, "effects stop"},
                          {17_s, "effect cheer.mp3"},
                          {17_s, takesTouches},
                          {19_s, shown(lastAlert)},
                          {19_s, "store youLeftAt 1"}});
    EXPECT_TRUE(holds(game, at("screen_11_bg5.png", {6912 - 6657, 384})));
    EXPECT_FALSE(game.shows("BT_Menu.png") || game.shows("BT_Level_MoreApps.png"));
}

TEST_P(Step11, ShowsTheWholeRoadWhileHoldingOnlyThePanelsNearTheScreen) {
    // Weak pointers record the textures without keeping them alive; with shared ones the expiry
    // check at the end would fail.
    std::map<std::string, std::weak_ptr<Texture>> seen;
    game.wait(0.25_s); // the fade from the title
    for (const Seconds end = game.now() + 17_s; game.now() < end; game.wait(frameInterval)) {
        ASSERT_LT(bareWidth(game), 0.01f) << "at " << game.now().count() << " s";
        const auto panels =
            std::ranges::count_if(game.sprites(), [](const auto& it) { return it.picture.starts_with(road); });
        ASSERT_LE(panels, 2) << "at " << game.now().count() << " s";
        for (const SeenSprite& panel : game.child.findAll(road))
            seen.try_emplace(panel.picture, textures().get(panel.picture));
    }
    ASSERT_EQ(seen.size(), 5u);
    for (const auto& [picture, texture] : seen)
        EXPECT_EQ(texture.expired(), picture != road + "5.png") << picture;
}

TEST_P(Step11, HeedsTheBackKeyOnlyOnceTheTruckHasArrived) {
    // The truck arrives at 17 s, so the first press at 16.9 s falls just before that and the
    // second at 17.1 s just after. The alert is closed at 18.9 s, 0.1 s before the end is due.
    game.wait(16.9_s);
    game.back();
    EXPECT_FALSE(game.shows(exitAlert));
    game.wait(0.2_s);
    game.back();
    game.wait(1.8_s);
    ASSERT_TRUE(game.child.tap("web_close.png"));

    // The end comes while the alert is closing, and the alert makes way for it without handing touches back.
    game.wait(0.5_s);
    game.back();
    game.wait(0.1_s);
    EXPECT_TRUE(game.shows(lastAlert) && !game.shows(exitAlert));
    EXPECT_TRUE(game.child.finishScene());
    EXPECT_EQ(game.scene(), "Splash");
}

} // namespace
} // namespace tests
