/*
 * Runs one action on a two-part pot and checks that both halves end up moved, turned, faded and
 * hidden alike, while the callback inside the action fires a single time.
 */
#include "game/steps/batter/Pot.h"
#include "engine/scene/Stage.h"
#include "tests/support/Game.h"
#include "tests/support/Pictures.h"

namespace tests {
namespace {

TEST(Pot, MovesAsOneAndCallsWhatItsActionCallsOnce) {
    Game game;
    auto made = std::make_unique<Scene>("Empty");
    Scene& scene = *made;
    stage().replaceScene(std::move(made));
    game::Pot pot{scene, {.position = {100, 100}, .z = 3}};
    int calls = 0;
    pot.run(sequence(together(moveTo(1_s, {300, 200}), rotateTo(1_s, 50), fadeTo(1_s, 100)), hide(),
                     call([&] { ++calls; })));

    // Halfway through the 1 s move the halves are compared with each other, so one that lags or
    // jumps ahead shows here; after 1.5 s the whole sequence is over.
    game.wait(0.5_s);
    EXPECT_THAT(pot.potFront.position, IsAt(pot.potBack.position.x, pot.potBack.position.y));
    EXPECT_EQ(pot.potFront.rotation, pot.potBack.rotation);
    EXPECT_EQ(pot.potFront.opacity, pot.potBack.opacity);
    game.wait(1_s);
    EXPECT_EQ(calls, 1);
    for (const Sprite* half : {&pot.potBack, &pot.potFront}) {
        EXPECT_THAT(half->position, IsAt(300, 200));
        EXPECT_EQ(half->rotation, 50);
        EXPECT_EQ(half->opacity, 100);
        EXPECT_FALSE(half->visible);
    }
    EXPECT_EQ(pot.potFront.z, 4) << "in front of what goes between the halves";
}

} // namespace
} // namespace tests
