/*
 * Stops a step of the line at a chosen moment and checks whether Home and the back key leave it
 * then. SetUp plays up to the moment, each test tries one way out, and expectToHaveLeft checks
 * either that the step is still there or that it has gone and fallen silent. The two ways have
 * separate answers because a moment can allow one and refuse the other.
 */
#include "tests/game/steps/line/Line.h"

namespace tests {
namespace {

using testing::IsEmpty;

/// A moment at which the child has had enough.
struct Moment {
    std::string name;
    std::string step;
    Sign sign;
    bool homeWorks;
    bool backWorks;
};

// PrintToStringParamName builds the test names from this output, so a name must be unique and
// consist of letters and digits.
void PrintTo(const Moment& moment, std::ostream* out) {
    *out << moment.name;
}

class LeavingTheLine : public testing::TestWithParam<Moment> {
protected:
    void SetUp() override {
        game.enter(GetParam().step);
        // The menu is slid out before the play begins, so that Home is there to be tapped when the
        // moment comes.
        press(game, "BT_Menu.png");
        game.up();
        ASSERT_TRUE(playUntil(game, GetParam().sign));
        game.wait(0.6_s);
    }

    void expectToHaveLeft(bool left) {
        ASSERT_EQ(game.scene(), left ? "SelectionScreen" : "Screen" + GetParam().step);
        if (!left)
            return;
        // Drops the sounds of leaving itself. A sequence still running would be heard within the
        // ten seconds that follow.
        game.forget();
        game.wait(10_s);
        EXPECT_THAT(game.loops, IsEmpty());
        EXPECT_THAT(game.heard("effect"), IsEmpty()) << "the step goes on unseen";
    }

    Game game;
};

TEST_P(LeavingTheLine, ByHome) {
    ASSERT_TRUE(game.child.tap("BT_Home.png"));
    expectToHaveLeft(GetParam().homeWorks);
}

TEST_P(LeavingTheLine, ByTheBackKey) {
    game.back();
    // The tap on BT_not_now.png is what leaves the step. Where the key is refused, no such button
    // may be there to tap.
    EXPECT_EQ(game.child.tap("BT_not_now.png"), GetParam().backWorks);
    expectToHaveLeft(GetParam().backWorks);
}

// While a board is open Home is refused, but the back key works.
INSTANTIATE_TEST_SUITE_P(
    Moments, LeavingTheLine,
    testing::Values(Moment{"PotPours", "5", "loop pour_milk.mp3", false, false},
                    Moment{"FirstMouldRides", "5", shown("screen5_cake1_mold_back.png"), false, false},
                    Moment{"FillingIsAboutToStart", "5", shown(leverDown), true, true},
                    Moment{"MouldFills", "5", "loop water_from_pipe.mp3", true, true},
                    Moment{"SecondMouldRides", "5", shown("screen5_cake2_mold_back.png"), true, true},
                    Moment{"OvenBakes", "6", "effect Tick.mp3", false, false},
                    Moment{"WheelCreaks", "7", "loop handle_chair.mp3", false, false},
                    Moment{"CreamFlows", "7", "loop water_from_pipe.mp3", false, false},
                    Moment{"PipingBoardIsOpen", "7", shown(board), false, true},
                    Moment{"FlowerBoardIsOpen", "8", shown("screen8_flower_thumb"), false, true}),
    testing::PrintToStringParamName());

} // namespace
} // namespace tests
