#include "engine/render/TextureCache.h"
#include "tests/support/Game.h"

namespace tests {
namespace {

bool isOnScreen(const SeenSprite& sprite) {
    const engine::Rect screen{{0, 0}, {1024, 768}};
    return sprite.opacity > 0 &&
           !screen.intersection({sprite.centre - sprite.size / 2, sprite.centre + sprite.size / 2}).isEmpty();
}

/// A picture that is first asked for as it shows holds up that frame while it is decoded and uploaded. So each is
/// asked for a few frames ahead: as its scene is built during the fade, earlier when a scene follows without one,
/// and before the moment that brings it in.
TEST(Preparation, EveryPictureIsAskedForAFewFramesBeforeItFirstShows) {
    constexpr Seconds lead = 3 * frameInterval;
    Game game;
    std::map<std::string, Seconds> heldSince;
    std::map<std::string, std::string> late;
    game.afterEachFrame = [&] {
        const std::vector<std::string> held = textures().held();
        std::erase_if(heldSince, [&](const auto& entry) { return !std::ranges::binary_search(held, entry.first); });
        for (const std::string& picture : held)
            heldSince.try_emplace(picture, game.now());
        for (const SeenSprite& sprite : game.sprites())
            if (game.now() > 1_s && isOnScreen(sprite) && game.now() - heldSince.at(sprite.picture) < lead)
                late.try_emplace(sprite.picture, format("%s at %.2f s", game.scene().c_str(), game.now().count()));
    };
    ASSERT_TRUE(game.child.finishGame());
    EXPECT_THAT(late, testing::IsEmpty());
}

} // namespace
} // namespace tests
