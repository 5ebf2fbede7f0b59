/*
 * Checks the selection board that steps 7, 8 and 9 share: where its five thumbnails sit, which
 * choice counts, how it dims the screen and what it blocks while open. The tests reach the board
 * by playing the real steps, so a choice is judged by the pictures that later appear.
 */
#include "tests/game/steps/line/Line.h"

namespace tests {
namespace {

using testing::IsEmpty;

const std::string cake = "screen8_cake1.png";
const std::string dim = "black_iamge.png";

// Being shown is not enough for the dim picture: it must fill the 1024 by 768 design grid around
// {512, 384}, give or take a tenth of a unit. When the picture is absent the optional is empty,
// and the sign is false before anything is dereferenced.
Sign dimsTheWholeScreen() {
    return {"dims the whole screen", [](const Game& game, Seconds) {
                const std::optional<SeenSprite> it = game.child.find(dim);
                const auto near = [](Vec2 a, Vec2 b) {
                    return std::abs(a.x - b.x) < 0.1f && std::abs(a.y - b.y) < 0.1f;
                };
                return it && near(it->centre, {512, 384}) && near(it->size, {1024, 768});
            }};
}

class SelectionBoard : public OnEveryScreen {};
ON_EVERY_SCREEN(SelectionBoard);

TEST_P(SelectionBoard, PutsEveryChoiceOnTheCakeThatIsBoxed) {
    game.enter("7");
    // The boards are listed in the order the game opens them, because playUntil moves forward to
    // each one. The number picked here returns in the picture names below: ribbon 3 becomes
    // screen8_ribbon3_1 to _3, and sprinkles 5 becomes screen9_sprinkles_5.
    for (const auto& [thumbnails, choice] : {std::pair{"screen7_deco_thumb", 2},
                                             {"screen8_ribbon_thumb", 3},
                                             {"screen8_flower_thumb", 4},
                                             {"screen9_sprinkles_thumb", 5},
                                             {"screen9_topping_thumb", 3}}) {
        ASSERT_TRUE(playUntil(game, shown(thumbnails)));
        game.wait(0.6_s);
        for (int number = 1; const Vec2 place : {Vec2{126, 335}, {355, 335}, {236, 219}, {126, 101}, {355, 101}})
            EXPECT_TRUE(holds(game, pinned(format("%s%d.png", thumbnails, number++), board, place)));
        game.child.tap(format("%s%d.png", thumbnails, choice));
    }
    ASSERT_TRUE(playUntil(game, "scene Screen10"));
    ASSERT_TRUE(waitFor(game, at(cake, {480, 324})));

    struct Layer {
        std::string picture;
        Vec2 place;
        Vec2 anchor{0.5, 0.5};
    };
    std::vector<std::string> fromTheBack{cake};
    // Listed from back to front, since the same order feeds the stacking check. Places are
    // relative to the cake; an entry without an anchor is placed by its middle.
    for (const auto& [picture, place, anchor] : {Layer{"screen8_deco2.png", {202, 173}},
                                                 {"screen9_sprinkles_5.png", {210, 334}, {0.5, 1}},
                                                 {"screen9_topping_3.png", {207, 449}, {0.5, 1}},
                                                 {"screen8_ribbon3_1.png", {204, 50}},
                                                 {"screen8_ribbon3_2.png", {204, 158}},
                                                 {"screen8_ribbon3_3.png", {204, 245}},
                                                 {"screen8_flower4_1.png", {288, 96}},
                                                 {"screen8_flower4_2.png", {100, 166}},
                                                 {"screen8_flower4_3.png", {287, 248}}}) {
        EXPECT_TRUE(holds(game, pinned(picture, cake, place, anchor)));
        fromTheBack.push_back(picture);
    }
    EXPECT_TRUE(holds(game, stacked(fromTheBack)));
}

TEST_P(SelectionBoard, TakesOneChoiceEvenWhileItIsStillGrowing) {
    game.enter("7");
    ASSERT_TRUE(playUntil(game, shown(board)));
    game.wait(0.4_s);
    game.child.tap("screen7_deco_thumb2.png");
    // The end of the opening gives touches back while the board closes.
    ASSERT_TRUE(waitFor(game, takesTouches, 0.2_s));
    // This tap is taken and returns true, yet choice 2 must stand: the cream and the decoration
    // that follow both carry number 2.
    ASSERT_TRUE(game.child.tap("screen7_deco_thumb5.png"));

    ASSERT_TRUE(playUntil(game, shown("screen7_cream")));
    EXPECT_TRUE(holds(game, shown("screen7_cream2_1.png")));
    ASSERT_TRUE(playUntil(game, shown("screen8_deco")));
    EXPECT_TRUE(holds(game, shown("screen8_deco2.png")));
}

TEST_P(SelectionBoard, DimsTheWholeScreenWhileItGrowsAndShrinks) {
    game.enter("9");
    expectNote(game, 10, 710);
    ASSERT_TRUE(waitFor(game, shown(dim)));
    EXPECT_TRUE(holds(game, dimsTheWholeScreen()));

    game.wait(0.6_s);
    game.child.tap("screen9_sprinkles_thumb3.png");
    // Halfway through the half second of closing, the dimming must still be full size although the
    // board is shrinking.
    game.wait(0.25_s);
    EXPECT_TRUE(holds(game, shown(board)));
    EXPECT_TRUE(holds(game, dimsTheWholeScreen()));
    expectTimeline(game, {{0.25_s, gone(board)}, {0.25_s, gone(dim)}});
}

TEST_P(SelectionBoard, BlocksTheMenuButNotTheBackKey) {
    game.enter("8");
    press(game, "BT_Menu.png");
    game.up();
    ASSERT_TRUE(waitFor(game, at("BT_Sound.png", {268, 710})));
    press(game, "screen8_machine1.png");
    ASSERT_TRUE(waitFor(game, takesTouches));

    // Clearing the log keeps the earlier clicks out of the check for silence. tap returns true for
    // the blocked buttons too, so the proof is the empty log and the unchanged scene.
    game.forget();
    for (const char* button : {"BT_Home.png", "BT_Sound.png", "BT_Menu.png", "BT_Level_MoreApps.png"})
        ASSERT_TRUE(game.child.tap(button));
    EXPECT_THAT(game.heard("effect"), IsEmpty());
    EXPECT_EQ(game.scene(), "Screen8");

    game.back();
    EXPECT_TRUE(holds(game, stacked({"BT_Menu.png", "black_iamge.png", board, "Alert_Exit.png"})));
    // This thumbnail lies under the exit alert. Had the tap reached it, the board would be gone a
    // second later.
    game.child.tap("screen8_ribbon_thumb1.png");
    game.child.tap("web_close.png");
    game.wait(1_s);
    EXPECT_TRUE(holds(game, scaled(board, 1))) << "it still waits for a choice";
    EXPECT_TRUE(game.child.finishScene());
    EXPECT_EQ(game.scene(), "Screen9");
}

} // namespace
} // namespace tests
