/*
 * Plays small skeletons made from two texts, a JSON figure and an atlas that cuts regions out of
 * one sheet. The rig is read when the skeleton is added, play starts an animation by name, and the
 * centres of the drawn regions are then compared at set times. Broken texts must be reported under
 * the name of the right file and draw nothing.
 */
#include "engine/skeleton/Skeleton.h"
#include "tests/engine/BareEngine.h"

namespace tests {
namespace {

// Each line after the sheet gives a region's name, left, top, width and height, counted from the
// top: red is the upper half of the sheet and blue a square at the lower left.
const std::string atlas = "sheet.png\nred 0 0 20 10\nblue 0 10 10 10\n";
// With the skeleton at (50, 40) the hip stands at (50, 50) and the arm at (90, 50). The glove adds
// 10 to the arm's place, so the hand is drawn at (100, 50). An attachment without a region uses
// the region of its own name, as red does.
const std::string figure = R"({
  "bones": [{"name": "hip", "y": 10}, {"name": "arm", "parent": "hip", "x": 40}],
  "attachments": {"red": {}, "glove": {"region": "blue", "x": 10}},
  "slots": [{"name": "body", "bone": "hip", "attachment": "red"}, {"name": "hand", "bone": "arm", "attachment": "glove"}],
  "curves": {"late": [1, 0, 1, 0]},
  "animations": {
    "turn": {"bones": {"hip": {"rotate": [[0, 0], [1, 180]], "scale": [[0, 1, 1], [1, 0.2, 0.2]]}}},
    "walk": {"bones": {"hip": {"translate": [[1, 8, 0], [2, 16, 0, "stepped"], [3, 24, 0, "late"], [5, 104, 0]]}}},
    "swap": {"slots": {"hand": [[1, "red"], [2, null]]}}
  }})";

class Skeletons : public BareEngine {
protected:
    Skeletons() {
        pack("sheet.png", png({20, 20}, [](Vec2 at) { return at.y > 10 ? ink::red : ink::blue; }));
    }

    Skeleton& add(const std::string& json = figure, const std::string& regions = atlas) {
        pack("test.json", json);
        pack("test.atlas", regions);
        return scene->add<Skeleton>(Rig::Files{"test.json", "test.atlas"}, {{50, 40}});
    }
};

TEST_F(Skeletons, BonesCarryTheirChildrenAndRegions) {
    add().play("turn");
    EXPECT_THAT(drawnCentres(), ElementsAre(IsAt(50, 50), IsAt(100, 50)));
    EXPECT_THAT(pixelAt(shot(), {58, 52}), LooksLike(ink::red));
    EXPECT_THAT(pixelAt(shot(), {103, 52}), LooksLike(ink::blue));
    wait(0.5_s);
    // Halfway the hip has turned 90 degrees clockwise and shrunk to 0.6, so the hand, 50 to its
    // right before, hangs 0.6 * 50 = 30 below it.
    EXPECT_THAT(drawnCentres(), ElementsAre(IsAt(50, 50), IsAt(50, 50 - 0.6 * 50)));
}

TEST_F(Skeletons, KeysAreJoinedByTheirCurvesAndHeldAtBothEnds) {
    add().play("walk");
    // Keys are offsets from the bone's resting place, and a curve shapes the stretch after its
    // key. "stepped" holds 16 until second 3. For "late", 4.75 is 0.875 of the way from 3 to 5;
    // the curve is at 0.125 there, and 24 + 0.125 * 80 = 34.
    for (const auto& [time, x] : {std::pair{0.5_s, 8}, {1.5_s, 12}, {2.9_s, 16}, {4.75_s, 34}, {9_s, 104}}) {
        // The times count from the start of the animation, so just the remainder is waited for.
        wait(time - recorder.now);
        EXPECT_THAT(drawnCentres().at(0), IsAt(50 + x, 50, 0.1)) << "at " << time.count();
    }
}

TEST_F(Skeletons, ABoneCanBeginItsFirstMoveFurtherAway) {
    Skeleton& skeleton = add();
    skeleton.startFurther("hip", {100, 0});
    skeleton.play("walk");
    // The extra 100 applies up to the first key and fades out by the second: 108 at second 1 and
    // 16 at second 2, so 62 midway.
    for (const auto& [time, x] : {std::pair{0.5_s, 108}, {1.5_s, 62}, {2.9_s, 16}, {9_s, 104}}) {
        wait(time - recorder.now);
        EXPECT_THAT(drawnCentres().at(0), IsAt(50 + x, 50, 0.1)) << "at " << time.count();
    }
}

TEST_F(Skeletons, ASlotChangesWhatItShows) {
    add().play("swap");
    wait(0.5_s);
    EXPECT_THAT(drawnCentres(), ElementsAre(IsAt(50, 50), IsAt(100, 50)));
    wait(1_s);
    // The red attachment has no offset, so the hand moves back from 100 to the arm at 90. The null
    // key then empties the slot and leaves the body alone.
    EXPECT_THAT(drawnCentres(), ElementsAre(IsAt(50, 50), IsAt(90, 50)));
    wait(1_s);
    EXPECT_THAT(drawnCentres(), ElementsAre(IsAt(50, 50)));
}

TEST_F(Skeletons, ABrokenFileIsNamedAndShowsNothing) {
    // Each pair is a piece of the figure and what replaces it: no text, no object at the top, a
    // bone that is its own parent, unknown names, a word for a number, and curves or keys with too
    // few numbers.
    const std::pair<std::string, std::string> mistakes[] = {
        {figure, ""},
        {figure, "[]"},
        {R"("parent": "hip")", R"("parent": "arm")"},
        {R"("bone": "arm")", R"("bone": "leg")"},
        {R"("region": "blue")", R"("region": "green")"},
        {R"("x": 40)", R"("x": "far")"},
        {R"("stepped")", R"("jumpy")"},
        {"[1, 0, 1, 0]", "[1, 0]"},
        {"[5, 104, 0]", "[5]"},
    };
    for (const auto& [right, wrong] : mistakes) {
        // The piece must occur in the figure, as replace throws when find comes back empty-handed.
        add(std::string(figure).replace(figure.find(right), right.size(), wrong)).play("walk");
        EXPECT_THAT(takeMissing(), ElementsAre("test.json")) << wrong;
    }
    for (const std::string& regions : {std::string(), atlas + "green 0 zero 1 1\n", atlas + "green 0 0"}) {
        add(figure, regions).play("walk");
        EXPECT_THAT(takeMissing(), ElementsAre("test.atlas")) << regions;
    }
    frames(2);
    // All the broken skeletons are still in the scene, each told to play, and none of them draws
    // anything.
    EXPECT_THAT(drawnCentres(), IsEmpty());
}

} // namespace
} // namespace tests
