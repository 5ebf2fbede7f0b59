/*
 * Checks where nodes end up on the screen and in which order they are drawn, with box.png, 20 by
 * 10 points, as the measure. Poses go in through addBox or add; out come bounding boxes, hits and
 * the centres of what was drawn, listed in drawing order. Children are placed from the lower left
 * corner of their parent and follow its scale, rotation and visibility, so most expected numbers
 * come from working through the parent first.
 */
#include "tests/engine/BareEngine.h"

namespace tests {
namespace {

using Nodes = BareEngine;

TEST_F(Nodes, ABoundingBoxIncludesAnchorScaleAndClockwiseRotation) {
    // Scale is applied before rotation: {2, 1} makes the box 40 by 10, and a quarter turn then
    // makes it 10 wide and 40 high. A negative scale mirrors but still gives a min below its max.
    // At 45 degrees half the width is (10 + 5) * 0.7071 = 10.607.
    const std::pair<Pose, Rect> cases[] = {
        {{}, {{-10, -5}, {10, 5}}},
        {hidden({{50, 40}}), {{40, 35}, {60, 45}}},
        {{.scale = {-2, 3}}, {{-20, -15}, {20, 15}}},
        {{.scale = 2, .anchor = {0, 1}}, {{0, -20}, {40, 0}}},
        {{.rotation = 90, .anchor = {0, 0}}, {{0, -20}, {10, 0}}},
        {{.scale = {2, 1}, .rotation = 90}, {{-5, -20}, {5, 20}}},
        {{.rotation = 45}, {{-10.607, -10.607}, {10.607, 10.607}}},
    };
    for (const auto& [pose, box] : cases) {
        const Sprite& sprite = addBox(pose);
        EXPECT_THAT(sprite.boundingBox().min, IsAt(box.min.x, box.min.y));
        EXPECT_THAT(sprite.boundingBox().max, IsAt(box.max.x, box.max.y));
        // A hit goes by the upright bounding box: at 45 degrees this point lies in an empty corner
        // beside the turned picture and still counts. A hidden node is hit as well.
        EXPECT_TRUE(sprite.hit(box.max - Vec2{0.1, 0.1}));
        EXPECT_FALSE(sprite.hit(box.max + Vec2{0.1, -0.1}));
    }
}

TEST_F(Nodes, AChildCountsFromItsParentsLowerLeftCornerAndTurnsWithIt) {
    Sprite& parent = addBox({{100, 50}, 2});
    const Sprite& child = parent.add<Sprite>("box.png", {{30, 5}});
    // Doubled, the parent is 40 by 20 with its corner at (80, 40). The child's (30, 5) doubles to
    // (60, 10) and lands on (140, 50).
    EXPECT_THAT(drawnCentres().back(), IsAt(140, 50));

    // The child was 40 to the right of the parent's centre and now hangs 40 below it, covering 90
    // to 110 by -10 to 30. Its middle is still (10, 5) in its own coordinates.
    parent.rotation = 90;
    EXPECT_THAT(drawnCentres().back(), IsAt(100, 10));
    EXPECT_THAT(child.fromScreen({100, 10}), IsAt(10, 5));
    EXPECT_TRUE(child.hit({109, 29}));
    EXPECT_FALSE(child.hit({111, 10}));
    EXPECT_TRUE(child.meets(addBox({{119, 10}})));
    EXPECT_FALSE(child.meets(addBox({{121, 10}})));
}

TEST_F(Nodes, ALayerIsPlacedByItsCornerAndScalesAboutItsCentre) {
    Layer& layer = scene->add<Layer>({{7, 3}});
    layer.add<Sprite>("box.png");
    EXPECT_EQ(layer.size, designSize);
    EXPECT_THAT(drawnCentres(), ElementsAre(IsAt(7, 3)));
    // The layer's centre stays at (107, 53) and its corner moves half as far away, to (57, 28),
    // taking the child along.
    layer.scale = 0.5;
    EXPECT_THAT(drawnCentres(), ElementsAre(IsAt(57, 28)));
}

TEST_F(Nodes, NothingUnderAScaleOfZeroIsHitAndNoNaNResults) {
    // A scale of zero on either axis cannot be inverted, so fromScreen gives the zero vector. A
    // NaN would fail the comparison, as it equals nothing.
    for (const Scale flat : {Scale{0}, Scale{0, 1}}) {
        Sprite& parent = addBox({{50, 50}, flat});
        const Sprite& child = parent.add<Sprite>("box.png", {parent.centre()});
        EXPECT_FALSE(parent.hit({50, 50}) || child.hit({50, 50}));
        EXPECT_EQ(child.fromScreen({50, 50}), Vec2{});
    }
}

TEST_F(Nodes, AreDrawnByZThenByAgeAndAGlobalZIsOverAll) {
    // Each stands at the height of its place in the drawing order.
    const auto add = [](Node& parent, float place, int z) -> Node& {
        // The parent's height is taken off because a child counts from its parent's corner.
        return parent.add<Sprite>("box.png", {.position = {0, place - parent.position.y}, .z = z, .anchor = {0, 0}});
    };
    add(*scene, 5, 1);
    Node& parent = add(*scene, 2, 0);
    // A z counts among siblings: even 99 stays below the parent's younger sibling at place 4, and
    // -1 puts a child behind its own parent.
    add(parent, 3, 99);
    add(parent, 1, -1);
    add(parent, 7, -2).globalZ = 1;
    add(*scene, 4, 0);
    add(*scene, 6, 1);
    add(*scene, 0, -1);

    const std::vector<Vec2> drawn = drawnCentres();
    ASSERT_EQ(drawn.size(), 8);
    EXPECT_TRUE(std::ranges::is_sorted(drawn, {}, &Vec2::y)) << testing::PrintToString(drawn);
}

TEST_F(Nodes, VisibilityPassesToChildrenAndOpacityDoesNot) {
    Sprite& parent = addBox({.position = {50, 50}, .opacity = transparent});
    parent.add<Sprite>("box.png", {parent.centre()});
    EXPECT_THAT(pixelAt(shot(), {50, 50}), LooksLike(ink::white));
    parent.visible = false;
    EXPECT_THAT(drawnCentres(), IsEmpty());
}

} // namespace
} // namespace tests
