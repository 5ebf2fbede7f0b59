/*
 * Follows the note that opens a step as a chef carries it in, holds it and takes it away, and
 * checks that touches and the back key change nothing.
 */
#include "tests/support/Popups.h"

namespace tests {
namespace {

using Note = OnEveryScreen;
IN_LANDSCAPE_AND_PORTRAIT(Note);

TEST_P(Note, SlidesInHoldsAndSlidesOutWhateverTheChildDoes) {
    const auto chefAfter = [this](Seconds time) {
        // The time is a point on the game's clock, not a wait since the last call, so calls must
        // come in rising order.
        game.wait(time - game.now());
        const std::vector<SeenSprite> sprites = game.sprites();
        const auto chef = std::ranges::find(sprites, "character.png", &SeenSprite::picture);
        return chef == sprites.end() ? Vec2{} : chef->centre;
    };
    game.enter("2");
    // Halfway through the first second the chef is halfway between 1500 and 844, at 1172.
    EXPECT_THAT(chefAfter(0.5_s), IsAt((1500 + 844) / 2, 380));
    EXPECT_THAT(chefAfter(1_s), IsAt(844, 380));
    EXPECT_TRUE(isWhollyShown(game, "note_"));
    const SeenSprite chef = game.child.find("character.png").value();
    // The note is measured from the chef's lower left corner.
    EXPECT_THAT(game.child.find("note_").value().centre - (chef.centre - chef.size / 2), IsAt(-167, 406));

    game.forget();
    game.child.tap("note_");
    game.child.tap("BT_Menu");
    game.child.drag(chef.centre, {100, 100});
    game.back();
    EXPECT_THAT(game.heard("effect"), testing::IsEmpty());
    EXPECT_THAT(chefAfter(4_s), IsAt(844, 380));
    EXPECT_THAT(chefAfter(4.5_s), IsAt((844 + 3000) / 2, 380));
    expectTimeline(game, {{0.5_s, gone("black_iamge")}});
}

} // namespace
} // namespace tests
