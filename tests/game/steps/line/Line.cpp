/*
 * Provides the signs and helpers with which the line's tests watch pictures and drive the game. A
 * sign is a name for messages together with a condition asked of the game, and the richer ones are
 * built on simpler ones: resting negates moving, and pinned ends in anchoredAt. playUntil asks its
 * sign after each frame and breaks off the play as soon as it holds.
 */
#include "tests/game/steps/line/Line.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/Stage.h"

#include <cmath>

namespace tests {
namespace {

const std::string belt = "screen5_scroll_1.png";

// A turn counts as a change through the size, which is that of the turned outline.
bool looksTheSame(const SeenSprite& a, const SeenSprite& b) {
    return a.picture == b.picture && a.centre == b.centre && a.size == b.size;
}

// Shares run from the lower left corner: for a sprite of 40 by 20 centred at (100, 100), the share
// (0.5, 1) is (100, 110).
Vec2 shareOf(const SeenSprite& sprite, Vec2 share) {
    return sprite.centre + sprite.size * (share - Vec2{0.5, 0.5});
}

} // namespace

Sign moving(const std::string& picture) {
    // What was seen last must survive between two askings and be shared by copies of the sign,
    // hence the pointer. The comparison is with the previous asking, so the sign means "since the
    // last frame" only if it is asked every frame. The first asking has nothing to compare with
    // and is false.
    const auto before = std::make_shared<std::optional<SeenSprite>>();
    return {picture + " moving", [=](const Game& game, Seconds) {
                const std::optional<SeenSprite> then = std::exchange(*before, game.child.find(picture));
                return then && *before && !looksTheSame(*then, **before);
            }};
}

Sign resting(const std::string& picture) {
    // As the plain opposite of moving, this also holds at the first asking and for a picture that
    // is not there.
    return {picture + " resting",
            [moves = moving(picture)](const Game& game, Seconds since) { return !moves.holds(game, since); }};
}

Sign beltRuns() {
    return moving(belt);
}

Sign beltStands() {
    return resting(belt);
}

Sign halfFaded(const std::string& picture) {
    return {picture + " half faded", [=](const Game& game, Seconds) {
                const std::optional<SeenSprite> it = game.child.find(picture);
                // Opacity runs to 255, so 127 to 129 count as half.
                return it && std::abs(it->opacity - 128) <= 1;
            }};
}

Sign revealed(const std::string& picture) {
    return {picture + " revealed", [=](const Game&, Seconds) {
                const Canvas canvas = stage().paint();
                // A decoration is uncovered from left to right; a drawn part that ends at 1 has
                // reached the picture's right edge.
                return std::ranges::any_of(
                    canvas.quads(), [&](const Quad& it) { return it.pictureName == picture && it.part.max.x == 1; });
            }};
}

Sign anchoredAt(const std::string& picture, Vec2 anchor, Vec2 point) {
    return {format("%s anchored at (%g, %g)", picture.c_str(), point.x, point.y), [=](const Game& game, Seconds) {
                return std::ranges::any_of(game.child.findAll(picture), [&](const SeenSprite& it) {
                    const Vec2 miss = shareOf(it, anchor) - point;
                    return std::hypot(miss.x, miss.y) < 0.1f;
                });
            }};
}

Sign pinned(const std::string& picture, const std::string& parent, Vec2 local, Vec2 anchor) {
    return {format("%s at (%g, %g) of %s", picture.c_str(), local.x, local.y, parent.c_str()),
            [=](const Game& game, Seconds since) {
                const std::optional<SeenSprite> outer = game.child.find(parent);
                // Dividing by the texture's size turns pixels into a share, which holds however
                // large the parent is drawn: pixel (50, 25) of a 100 by 50 picture is its middle.
                return outer &&
                       anchoredAt(picture, anchor, shareOf(*outer, local / textures().get(outer->picture)->size))
                           .holds(game, since);
            }};
}

void expectNote(Game& game, int note, float menuRow) {
    game.wait(3_s);
    EXPECT_TRUE(holds(game, shown(format("note_%d.png", note))));
    EXPECT_TRUE(holds(game, at("BT_Menu.png", {68, menuRow})));
    EXPECT_FALSE(holds(game, takesTouches));
    game.wait(2_s);
}

void press(Game& game, const std::string& picture) {
    ASSERT_TRUE(waitFor(game, takesTouches));
    grab(game, picture);
}

void expectFinale(Game& game, std::vector<Cue> cues, const std::string& nextScene, Vec2 nextPosition) {
    // The list must not be empty, and the time is read before cues are added behind it. With a
    // last cue at 8.9 s the cheer is due at 8.9 s and Next at 9.9 s.
    const Seconds cheer = cues.back().time;
    cues.insert(cues.end(), {{cheer, "effect cheer.mp3"},
                             {cheer + 1_s, at(nextButton, nextPosition)},
                             {cheer + 1_s, "effect particle.mp3"}});
    expectTimeline(game, cues);
    expectNextToOpen(game, nextScene);
}

testing::AssertionResult playUntil(Game& game, const Sign& sign) {
    // She is stopped on the very frame, in the middle of whatever she is doing.
    struct Reached {};
    game.afterEachFrame = [&] {
        // Only the last frame counts as recent, so a sound heard earlier does not stop the play.
        // The exception leaves finishGame from wherever it is.
        if (sign.holds(game, game.now() - frameInterval))
            throw Reached{};
    };
    testing::AssertionResult result = testing::AssertionFailure() << "played in vain for " << sign.name;
    try {
        game.child.finishGame();
    } catch (Reached) {
        result = testing::AssertionSuccess();
    }
    // The hook refers to this function's sign and must not outlive the call.
    game.afterEachFrame = nullptr;
    return result;
}

} // namespace tests
