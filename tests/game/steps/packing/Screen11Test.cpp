#include "tests/game/steps/line/Line.h"

namespace tests {
namespace {

const std::string truck = "screen10_truck.png";
const std::string exitAlert = "Alert_Exit.png";
const std::string lastAlert = "Alert_Last_Screen.png";

class Step11 : public OnEveryScreen {
protected:
    Step11() { game.enter("11"); }
};
ON_EVERY_SCREEN(Step11);

TEST_P(Step11, DrivesToThePartyByItself) {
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

TEST_P(Step11, HeedsTheBackKeyOnlyOnceTheTruckHasArrived) {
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
