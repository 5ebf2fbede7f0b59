/*
 * Tests the choice of the cake: what a tap stores, how the scene hands over to step 2, and the
 * ways back to the title. The tap stores selectedFruit at once, while youLeftAt follows with the
 * change of scene, and leaving between the two is tested as well.
 */
#include "tests/support/Cooking.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Flavour {
    int number;
    const char* cake;
    Vec2 plate;
    Vec2 label;
};

constexpr Flavour flavours[] = {
    {1, "selection_cake_blueberry.png", {311, 442}, {329, 357}},
    {2, "selection_cake_banana.png", {713, 442}, {689, 357}},
    {3, "selection_cake_vanilla.png", {153, 170}, {135, 85}},
    {4, "selection_cakestraberry.png", {510, 170}, {506, 85}},
    {5, "selection_cake_kiwi.png", {870, 170}, {871, 85}},
};

// Touches come back 0.25 s after entry, so 0.3 s is enough to wait. The log is cleared last,
// leaving just what the test itself causes.
void enterSelection(Game& game) {
    game.enter("selection");
    game.wait(0.3_s);
    game.forget();
}

class Selection : public OnEveryScreen {};
ON_EVERY_SCREEN(Selection);

TEST_P(Selection, StoresTheFirstCakeTappedAndOpensStep2) {
    for (const auto& [number, cake, plate, label] : flavours) {
        SCOPED_TRACE(cake);
        enterSelection(game);
        EXPECT_TRUE(holds(game, at("selection_plate.png", plate)));
        EXPECT_TRUE(holds(game, at(format("label%d.png", number), label)));
        game.tap({512, 720});
        EXPECT_THAT(game.heard("effect "), IsEmpty()) << "beside the cakes";

        game.tap(plate + Vec2{0, 60});
        // number counts from 1, so as an index it names the next cake, and % 5 leads from cake 5
        // back to the first. This second tap must change nothing.
        game.child.tap(flavours[number % 5].cake);

        expectTimeline(game, {{0.47_s, "scene Screen2"}});
        EXPECT_THAT(game.heard("effect "), ElementsAre("effect particle.mp3"));
        EXPECT_THAT(game.heard("store "), ElementsAre(format("store selectedFruit %d", number), "store youLeftAt 2"));
        EXPECT_THAT(game.heard("host load"), IsEmpty());
    }
}

TEST(SelectionScene, AsksForAnInterstitialAndLetsEachCakeBreatheInTurn) {
    Game game;
    game.forget();
    game.enter("selection");
    EXPECT_THAT(game.heard("host "), ElementsAre("host hideAd", "host loadAdmob"));

    // The cues need not be in time order. Cake 1 is due at 0.97 of its size at 3 s, and the others
    // follow 2 s apart, up to cake 5 at 11 s.
    std::vector<Cue> cues{{0.25_s, takesTouches}, {0.125_s, at("BT_Menu.png", {68, 695})}};
    for (const Flavour& flavour : flavours)
        cues.push_back({2_s * flavour.number + 1_s, scaled(flavour.cake, 0.97)});
    expectTimeline(game, cues);
    EXPECT_FALSE(game.shows(nextButton));
}

TEST(SelectionScene, HomeReturnsToTheTitle) {
    Game game;
    enterSelection(game);
    game.child.tap("BT_Menu.png");
    game.wait(0.3_s);
    game.child.tap("BT_Home.png");
    EXPECT_EQ(game.scene(), "Splash");
}

TEST(SelectionScene, TheBackKeyLeavesSilentlyAndCallsOffTheHandOver) {
    Game game;
    enterSelection(game);
    game.child.tap("selection_cake_kiwi.png");
    // 0.4 s is just short of the 0.47 s hand-over, so the back key has to cancel a change that is
    // already pending.
    game.wait(0.4_s);

    game.back();
    game.back();
    game.wait(1_s);

    EXPECT_THAT(game.heard("scene "), ElementsAre("scene Splash"));
    EXPECT_THAT(game.heard("store "), ElementsAre("store selectedFruit 5"));
    EXPECT_THAT(game.heard("effect click.mp3"), IsEmpty());
}

} // namespace
} // namespace tests
