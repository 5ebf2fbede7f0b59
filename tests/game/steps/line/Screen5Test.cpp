/*
 * Plays step 5 from its note to Next: the pot is poured into the hopper, then the lever fills
 * three moulds that the belt brings one after another. Each timeline counts from the moment at
 * which the one before it left the game, so a change in one length shows up in the checks after
 * it. expectFilling covers one mould from the start of its ride to the praise. The shorter tests
 * try a pot dropped too early and a lever pulled at the wrong time.
 */
#include "tests/game/steps/line/Line.h"

namespace tests {
namespace {

const std::string pot = "scene1_pot_2.png";
const std::string hopper = "screen5_machine_back.png";
const std::string hopperBatter = "screen5_machine_flour.png";
const std::string hopperFront = "screen5_machine_front.png";
// Only the beginning of the name, as the stream is an animation of several pictures.
const std::string pourStream = "screen5_flour_animation";

/// The pot's stream falls between the hopper's halves, and the part of it that is drawn over the front, so that it
/// can fill the pot's mouth, ends above the bowl's rim, which runs across the middle of the front, where the part
/// inside begins.
Sign pouredInsideTheHopper() {
    return {"poured inside the hopper", [](const Game& game, Seconds) {
                const std::vector<SeenSprite> seen = game.child.findAll("");
                const auto front = std::ranges::find(seen, hopperFront, &SeenSprite::picture);
                const auto isStream = [](const SeenSprite& it) { return it.picture.starts_with(pourStream); };
                // The sprites are in drawing order, so a stream found before the front is drawn
                // behind it and one found after is drawn over it.
                const auto inside = std::ranges::find_if(seen.begin(), front, isStream);
                const auto over = std::ranges::find_if(front, seen.end(), isStream);
                // All three pieces must exist before their places are compared.
                if (front == seen.end() || inside == front || over == seen.end())
                    return false;
                // Heights grow upwards, so this is the lower end of the part drawn over the front.
                // With that part centred at 660 and 100 high the cut is at 610: the front's middle
                // must not be above it, and the part inside must have its top there.
                const float cut = over->centre.y - over->size.y / 2;
                return cut >= front->centre.y && std::abs(inside->centre.y + inside->size.y / 2 - cut) < 0.01f &&
                       std::abs(inside->centre.x - over->centre.x) < 0.01f &&
                       std::ranges::count_if(front, seen.end(), isStream) == 1;
            }};
}

class Step5 : public OnEveryScreen {
protected:
    Step5() { game.enter("5"); }

    // Expects the mould's ride to be starting. The station differs from mould to mould, while the
    // times are the same for all three.
    void expectFilling(int number, Vec2 station) {
        const std::string back = format("screen5_cake%d_mold_back.png", number);
        const std::string front = format("screen5_cake%d_mold_front.png", number);
        const std::string batter = format("screen5_cake%d_poring.png", number);
        ASSERT_TRUE(waitFor(game, beltRuns()));
        // Time zero is the frame in which the belt starts. The hand appears as the belt stops and
        // needs until 9.31 s to reach the lever.
        expectTimeline(game, {{8.63_s, at(back, station)},
                              {8.63_s, at(front, station)},
                              {8.63_s, beltStands()},
                              {8.63_s, shown(hand)},
                              {9.31_s, at(hand, workSpot({245, 570}, 265))}});
        press(game, leverUp);
        // Touches go off as soon as the lever is pulled, so it cannot be pulled twice for one
        // mould.
        EXPECT_FALSE(holds(game, takesTouches));
        // The stream must fall inside the mould, between its back and its front. The hopper loses
        // a tenth with each filling: its batter is scaled to 0.9, 0.8 and 0.7 after the three
        // moulds.
        expectTimeline(game, {{0_s, "effect click.mp3"},
                              {0_s, at(leverDown, {265, 445})},
                              {0_s, gone(hand)},
                              {1_s, at(hopper, {514, 585})},
                              {1_s, stacked({back, "screen5_ani_floor", hopper, front})},
                              {1_s, "loop water_from_pipe.mp3"},
                              {2_s, shown(batter)},
                              {6_s, scaled(batter, 1)},
                              {5.96_s, scaled(hopperBatter, 1 - 0.1f * number)},
                              {6_s, gone("screen5_ani_floor")},
                              {6_s, "effects stop"},
                              {6_s, shown(leverUp)},
                              {6_s, praise}});
    }
};
ON_EVERY_SCREEN(Step5);

TEST_P(Step5, PoursThePotIntoTheHopperAndFillsThreeMoulds) {
    EXPECT_TRUE(holds(game, "host hideAd"));
    expectNote(game, 6, 710);
    expectTimeline(game, {{0_s, beltRuns()},
                          {2.5_s, at(pot, {149, 247})},
                          {2.5_s, beltStands()},
                          {2.5_s, shown(hand)},
                          {3.2_s, at(hand, {149, 380})},
                          {3.5_s, at(hopper, {514, 560})},
                          {3.5_s, takesTouches}});

    // No wait is needed, as the last cue has just found the touches on.
    grab(game, pot);
    EXPECT_TRUE(holds(game, shown("scene1_pot_back1.png")));
    // The finger is not lifted: bringing the pot near the hopper is enough for it to move to its
    // place and pour.
    game.move({387, 500});
    // Beside the hopper, which keeps its proportions on a wide screen.
    expectTimeline(game, {{0_s, at(pot, workSpot({336, 615}, 514))},
                          {0_s, gone(hand)},
                          {0.5_s, shown(pourStream)},
                          {0.5_s, pouredInsideTheHopper()},
                          {0.5_s, "loop pour_milk.mp3"},
                          {5_s, scaled(hopperBatter, 1)},
                          {5.5_s, gone(pourStream)},
                          {5.5_s, "effects stop"},
                          {5.5_s, praise},
                          {5.6_s, gone(pot)}});

    expectFilling(1, {518, 235});
    expectFilling(2, {515, 225});
    expectFilling(3, {519, 215});
    // No mould is left to fill, so the belt runs once more while the hopper rises out of the way,
    // and the cheer is due when the belt stops at 8.9 s.
    expectFinale(game, {{0.25_s, beltRuns()}, {0.95_s, at(hopper, {514, 670})}, {8.9_s, beltStands()}}, "Screen6");
}

TEST_P(Step5, TakesBackAPotThatIsLetGoEarly) {
    press(game, pot);
    // Far from the hopper, so the pot has to go home unpoured.
    dropAt(game, {800, 200});
    // The pot and the hand are back after half a second, but touches return a second later.
    expectTimeline(game, {{0.5_s, at(pot, {149, 247})},
                          {0.5_s, shown("scene1_pot_1.png")},
                          {0.5_s, shown(hand)},
                          {1.5_s, takesTouches}});
    EXPECT_TRUE(game.child.finishScene());
}

TEST_P(Step5, IgnoresTheLeverUntilAMouldStandsUnderTheHopper) {
    // Touches are on here, so it is the step itself that must refuse the lever.
    press(game, leverUp);
    EXPECT_FALSE(game.shows(leverDown));

    // A popup that closes during a filling gives touches back for the ride that follows.
    ASSERT_TRUE(playUntil(game, "loop water_from_pipe.mp3"));
    game.back();
    game.child.tap("web_close.png");
    ASSERT_TRUE(waitFor(game, beltRuns()));
    ASSERT_TRUE(holds(game, takesTouches));
    // The touches are known to be on during the ride, so only the step's own rule can keep the
    // lever up.
    grab(game, leverUp);
    EXPECT_FALSE(game.shows(leverDown));
}

} // namespace
} // namespace tests
