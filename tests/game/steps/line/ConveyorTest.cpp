/*
 * Measures the conveyor belt of steps 5 to 10 by its pictures: its speed, its riders, the seam
 * between its strips and its rollers. The fixture turns the strips of a row into sorted edges, and
 * movement is the difference between two readings of them. As a strip that has run out comes back
 * at the other end, readings taken far apart are compared modulo the strip's width of 1024.
 */
#include "tests/game/steps/line/Line.h"

#include <cmath>

namespace tests {
namespace {

class Conveyor : public OnEveryScreen {
protected:
    /// The edges of the strips of one row, from left to right.
    std::vector<float> edges(float row) const {
        // Two strips give four values: left and right of the first, then left and right of the
        // second. The test of the width keeps out the rollers, which share the name's beginning
        // and stand on row 111 as well.
        std::vector<float> found;
        for (const SeenSprite& it : game.sprites())
            if (it.picture.starts_with("screen5_scroll_") && it.size.x > 1000 && std::abs(it.centre.y - row) < 0.1f)
                found.insert(found.end(), {it.centre.x - it.size.x / 2, it.centre.x + it.size.x / 2});
        std::ranges::sort(found);
        return found;
    }

    /// Off the screen too.
    float xOf(const std::string& picture) const {
        // The picture must be in the scene, since the result of the search is used directly.
        const std::vector<SeenSprite> all = game.sprites();
        return std::ranges::find(all, picture, &SeenSprite::picture)->centre.x;
    }
};
ON_EVERY_SCREEN(Conveyor);

TEST_P(Conveyor, MovesItsStripsByTheSamePointsOfTheGridOnAnyScreen) {
    for (const auto& [step, pointsPerFrame] : {std::pair{"5", 2}, {"6", 3}, {"7", 3}, {"8", 3}, {"9", 3}, {"10", 3}}) {
        SCOPED_TRACE(step);
        game.enter(step);
        game.wait(5.2_s);
        for (const auto& [row, direction] : {std::pair{200, 1}, {122, 1}, {111, 1}, {100, -1}}) {
            const float before = edges(row).at(0);
            game.wait(10 * frameInterval);
            // Ten frames move the belt by 20 points in step 5 and by 30 in the others; row 100
            // runs the other way, so its edge moves by -20 or -30.
            EXPECT_NEAR(edges(row).at(0) - before, 10 * pointsPerFrame * direction, 0.05);
        }
    }
}

TEST_P(Conveyor, CarriesWhatRidesOnItAtItsOwnSpeed) {
    for (const auto& [step, rider] : {std::pair{"5", "scene1_pot_1.png"},
                                      {"6", "screen5_cake1_mold_back.png"},
                                      {"7", "screen6_cake1_baked.png"},
                                      {"8", "screen8_cake1.png"},
                                      {"9", "screen8_cake1.png"},
                                      {"10", "screen8_cake1.png"}}) {
        SCOPED_TRACE(step);
        game.enter(step);
        game.wait(5.2_s);
        const float beltBefore = edges(200).at(0);
        const float riderBefore = xOf(rider);
        game.wait(1_s);
        // An edge that goes from -50 to 70 may be read as -954 after its strip went round. The
        // difference of -904 then becomes 120 again, the nearest value modulo 1024. This works for
        // rides shorter than 512 points.
        EXPECT_NEAR(xOf(rider) - riderBefore, std::remainder(edges(200).at(0) - beltBefore, 1024), 0.1);
    }
}

TEST_P(Conveyor, NeverShowsAGapOrJumps) {
    game.enter("6");
    game.wait(1_s);
    float seam = 0;
    game.afterEachFrame = [&] {
        // Once the scene has changed there are no strips to read, and after one failure the
        // remaining frames would only repeat it.
        if (game.scene() != "Screen6" || HasFailure())
            return;
        // The strips must reach both sides of the screen, and the second must begin where the
        // first ends.
        for (const float row : {200, 122, 111, 100})
            EXPECT_THAT(edges(row),
                        testing::ElementsAre(testing::Le(0.01), testing::_, testing::FloatNear(edges(row).at(1), 0.01),
                                             testing::Ge(1023.99)));
        const float seamBefore = std::exchange(seam, edges(200).at(1));
        // Step 6 moves three points a frame; a jump of a whole strip is no jump to the eye, so it
        // is taken out.
        EXPECT_LT(std::abs(std::remainder(seam - seamBefore, 1024)), 3.01);
    };
    EXPECT_TRUE(game.child.finishScene());
}

TEST_P(Conveyor, TurnsItsRollersOnlyWhileItRuns) {
    game.enter("8");
    expectTimeline(game, {{5.02_s, moving("screen5_scroll_5.png")}, {7.74_s, resting("screen5_scroll_5.png")}});
    // Having turned, the four rollers still stand where they belong.
    for (const float x : {206, 444, 680, 914})
        EXPECT_TRUE(holds(game, at("screen5_scroll_5.png", {x, 111})));
}

} // namespace
} // namespace tests
