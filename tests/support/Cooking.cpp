/*
 * Gives the cooking tests their signs, their points and their gestures. Signs look at the picture
 * or the log when a helper of the timeline asks them. Gestures put a finger down with `grab` and
 * end with `dropAt`, and `carry` joins the two.
 */
#include "tests/support/Cooking.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/Stage.h"

#include <cmath>

namespace tests {
namespace {

/// How much narrower a picture that keeps its proportions is on the design grid than on a 4:3 screen.
float narrowing() {
    // On 1920x1080 the stretch is 1.875 by 1.40625, which gives 0.75.
    const Vec2 stretch = stage().visibleSize / Vec2{1024, 768};
    return stretch.y / stretch.x;
}

// Counts the log before and after the move alone, so lines from the touch going down don't matter.
// It makes and ends a touch of its own, which is why it can't be asked during a drag.
bool answersStroke(const Game& game, Seconds) {
    // Strokes are known by their lines in the log, and a note logs them too.
    if (game.shows("black_iamge.png") && !game.shows("screen7_alert_baord.png"))
        return false;
    const Vec2 corner{1, stage().visibleSize.y - 1};
    stage().touchDown(corner);
    const size_t linesBefore = game.all().size();
    stage().touchMove(corner);
    const bool logged = game.all().size() > linesBefore;
    stage().touchUp();
    return logged;
}

bool showsParticles(const Game&, Seconds) {
    const Canvas canvas = stage().paint();
    return std::ranges::any_of(canvas.quads(), &std::string_view::empty, &Quad::pictureName);
}

} // namespace

const Sign takesTouches{"touches on", answersStroke};
const Sign particles{"particles", showsParticles};

Sign bobsAt(Vec2 point) {
    return at(hand, point, 0.6); // It is a frame's way up when it is first seen.
}

// Compares heights alone: a picture 200 high at rest and now seen 220 high has the scale 1.1.
Sign scaled(const std::string& picture, float factor) {
    return {format("%s at scale %g", picture.c_str(), factor), [=](const Game& game, Seconds) {
                return std::ranges::any_of(game.child.findAll(picture), [&](const SeenSprite& it) {
                    return std::abs(it.size.y / textures().get(it.picture)->size.y - factor) < 0.0005f;
                });
            }};
}

// Other pictures may lie between: a, x, b satisfies {a, b}, but b, a does not.
Sign stacked(const std::vector<std::string>& pictures) {
    return {"stacked " + testing::PrintToString(pictures), [=](const Game& game, Seconds) {
                auto wanted = pictures.begin();
                for (const SeenSprite& it : game.child.findAll(""))
                    if (wanted != pictures.end() && it.picture.starts_with(*wanted))
                        ++wanted;
                return wanted == pictures.end();
            }};
}

// With a narrowing of 0.75 and the anchor at 512, x = 612 becomes 587.
Vec2 workSpot(Vec2 point, float anchorX) {
    return {anchorX + (point.x - anchorX) * narrowing(), point.y};
}

// `local` counts from the picture's corner, so half the size is taken off first. In a picture 200
// wide, x = 200 lies 100 from the centre, or 75 after a narrowing of 0.75.
Vec2 pointOf(const std::string& picture, Vec2 centre, Vec2 local) {
    return workSpot(centre + local - textures().get(picture)->size / 2, centre.x);
}

void grab(Game& game, const std::string& picture) {
    EXPECT_TRUE(holds(game, shown(picture)));
    game.down(game.child.find(picture).value().centre);
}

void dropAt(Game& game, Vec2 point) {
    game.move(point);
    game.up();
}

void carry(Game& game, const std::string& picture, Vec2 to) {
    // This must come before `grab`, since the sign's own stroke lifts the finger.
    ASSERT_TRUE(waitFor(game, takesTouches));
    grab(game, picture);
    game.wait(1.5_s);
    dropAt(game, to);
}

void expectNextToOpen(Game& game, const std::string& scene) {
    ASSERT_TRUE(game.child.tap(nextButton));
    // Asked without letting time pass, so the cues at 0 s are still within reach of
    // `expectTimeline`.
    EXPECT_FALSE(holds(game, takesTouches));
    expectTimeline(game, {{0_s, "effects stop"}, {0_s, "effect click.mp3"}, {0.41_s, "scene " + scene}});
}

} // namespace tests
