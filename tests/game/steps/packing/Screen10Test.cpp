/*
 * Follows the finished cake through three scenes: it is boxed in Screen10, its box goes onto the
 * trolley in Screen10_1, and three boxes go from the trolley into the truck in Screen10_2. Each
 * test starts at step 10 and plays on to the scene it needs. A box dropped in the wrong place
 * returns, and one moved to its target settles without the finger being lifted.
 */
#include "tests/game/steps/line/Line.h"

namespace tests {
namespace {

using testing::IsEmpty;

const std::string cake = "screen8_cake1.png";
const std::string box = "screen10_box.png";
const std::string thumbnail = "screen10_boxthumb.png";
const std::string trolley = "screen10_trolly.png";
const std::string trolleyWheel = "screen10_trolly_wheel.png";
const std::string openTruck = "screen10_truck1.png";

class Step10 : public OnEveryScreen {
protected:
    Step10() { game.enter("10"); }

    // A click is the sign that something was picked up. The finger stays down afterwards, so a
    // move can follow at once. The log is wiped first, so later heard checks reach back no further
    // than the last pick-up.
    bool picksUpAt(Vec2 point) {
        game.forget();
        game.down(point);
        return !game.heard("effect click.mp3").empty();
    }

    // spot is where the box lies on the trolley. The box starts in front of the open truck, passes
    // behind its side and comes to rest at {644, 303} with no release of the finger. The cues
    // common to the three deliveries go before the caller's own.
    void expectDelivery(Vec2 spot, std::vector<Cue> cues) {
        ASSERT_TRUE(picksUpAt(spot));
        EXPECT_TRUE(holds(game, at(box, spot)));
        EXPECT_TRUE(holds(game, stacked({openTruck, box})));
        game.move({400, 330});
        EXPECT_FALSE(holds(game, stacked({openTruck, box}))) << "it slides in behind the truck's side";
        cues.insert(cues.begin(), {{0_s, gone(hand)}, {1_s, at(box, {644, 303})}, {1_s, praise}});
        expectTimeline(game, cues);
    }
};
ON_EVERY_SCREEN(Step10);

TEST_P(Step10, BoxesTheCakeAndSendsItOn) {
    expectNote(game, 11, 620);
    expectTimeline(game, {{4.15_s, at(cake, {480, 324})},
                          {4.15_s, beltStands()},
                          {4.85_s, at(hand, {853, 520})},
                          {5.15_s, takesTouches}});
    EXPECT_FALSE(picksUpAt({963, 428})) << "the spare box stays";

    ASSERT_TRUE(picksUpAt({853, 428}));
    EXPECT_TRUE(waitFor(game, at(hand, workSpot({600, 545}, 480), 0.6), 1.5_s)) << "pointing at the cake";
    // {480, 200} matches the cake in x but is short of the target in y, so the release sends the
    // thumbnail home.
    game.move({480, 200});
    EXPECT_TRUE(holds(game, stacked({cake, thumbnail})));
    game.up();
    expectTimeline(game, {{0_s, gone(hand)}, {0.5_s, at(thumbnail, {853, 428})}, {1.5_s, takesTouches}});

    ASSERT_TRUE(picksUpAt({853, 428}));
    game.move({498, 516});
    // There were two thumbnails; the one left is the spare, since the dragged one has turned into
    // the full box.
    EXPECT_EQ(game.child.findAll(thumbnail).size(), 1);
    expectTimeline(game, {{0_s, scaled("screen9_topping_1.png", 0.5)},
                          {0_s, pinned("screen9_topping_1.png", cake, {207, 380}, {0.5, 1})},
                          {0_s, stacked({cake, "screen8_flower1_3.png", box})},
                          {0.5_s, scaled(box, 1)},
                          {1_s, pinned(box, cake, {198, 401}, {0.5, 1})},
                          {1_s, praise},
                          {1.3_s, beltRuns()},
                          {5.45_s, "scene Screen10_1"}});
    EXPECT_THAT(game.heard("store"), IsEmpty());
}

TEST_P(Step10, StacksTheBoxOnTheTrolley) {
    ASSERT_TRUE(playUntil(game, "scene Screen10_1"));
    expectNote(game, 12, 620);
    expectTimeline(game, {{0_s, moving("screen5_scroll_5.png")},
                          {0.2_s, shown("top_scroll2.png")},
                          {0.3_s, shown("base_scroll4.png")},
                          {4_s, at(box, {221, 324})},
                          {4_s, resting("screen5_scroll_5.png")},
                          {4.7_s, at(hand, {221, 556})},
                          {5_s, takesTouches}});

    ASSERT_TRUE(picksUpAt({221, 324}));
    EXPECT_FALSE(holds(game, scaled(box, 0.6)));
    dropAt(game, {300, 600});
    expectTimeline(game, {{0.5_s, at(box, {221, 324})}, {0.5_s, scaled(box, 0.6)}, {1.5_s, takesTouches}});

    ASSERT_TRUE(picksUpAt({221, 324}));
    game.move({755, 307});
    // Two boxes were already waiting on the trolley, and the dragged one makes three.
    EXPECT_EQ(game.child.findAll(box).size(), 3);
    expectTimeline(game, {{0_s, pinned(box, trolley, {295, 249})},
                          {0_s, praise},
                          {1.2_s, moving(trolleyWheel)},
                          {3.7_s, at(trolley, {876, 200})},
                          {6.2_s, "scene Screen10_2"}});
    EXPECT_THAT(game.heard("store"), IsEmpty());
    EXPECT_THAT(game.heard("effect cheer.mp3"), IsEmpty());
}

TEST_P(Step10, LoadsTheTruckFromTheTopBoxDown) {
    constexpr Vec2 top{162, 308};
    constexpr Vec2 left{83, 172};
    constexpr Vec2 right{239, 172};
    ASSERT_TRUE(playUntil(game, "scene Screen10_2"));
    expectTimeline(game, {{2_s, at(trolley, {130, 200})}, {2_s, resting(trolleyWheel)}});
    EXPECT_TRUE(holds(game, shown("note_13.png")));
    expectTimeline(game, {{2.95_s, shown(hand)}, {3.65_s, at(hand, {175, 483})}, {3.95_s, takesTouches}});
    // The lower boxes cannot be taken while one lies on top, and later the right one has to wait
    // for the left.
    EXPECT_FALSE(picksUpAt(left) || picksUpAt(right));

    ASSERT_TRUE(picksUpAt(top));
    dropAt(game, {200, 600});
    // A missed drop puts the box back on the trolley, and the hand must show up again before
    // touches return.
    expectTimeline(game, {{0.5_s, pinned(box, trolley, {295, 249})}, {1_s, shown(hand)}, {2_s, takesTouches}});
    EXPECT_EQ(game.child.findAll(box).size(), 3);

    expectDelivery(top, {{2.2_s, at(hand, {92, 339})}, {2.5_s, takesTouches}});
    EXPECT_FALSE(picksUpAt(top) || picksUpAt(right));
    expectDelivery(left, {{2.2_s, at(hand, {234, 339})}, {2.5_s, takesTouches}});
    expectDelivery(right, {{1.5_s, at("screen10_truck.png", {878, 298})}});
    expectFinale(game, {{0.95_s, "effect cheer.mp3"}}, "Screen11", {807, 544});
}

} // namespace
} // namespace tests
