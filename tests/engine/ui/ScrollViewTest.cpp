/*
 * Drives a scroll view with a simulated finger and checks clipping, clicks, following, springing
 * back and gliding. Drags leave the finger down, so each test decides how long it rests before
 * touchUp(): a release straight after a move can fling, while one after a wait does not.
 */
#include "engine/ui/ScrollView.h"
#include "engine/ui/Button.h"
#include "tests/engine/BareEngine.h"

namespace tests {
namespace {

/// A window from y 20 to 80, and in it a button that is as tall as all the content: 300.
class Scrolling : public BareEngine {
protected:
    Scrolling() { view.content.add<Button>("box.png", {.scale = {5, 30}, .anchor = {0, 0}}).onClick = say("click"); }

    /// The finger stays down.
    void drag(Vec2 step, int count) {
        Vec2 point{100, 50};
        stage().touchDown(point);
        for (int frame = 0; frame < count; ++frame) {
            stage().touchMove(point = point + step);
            frames(1);
        }
    }

    /// How far the content has moved up from its start.
    float scrolled() const { return view.content.position.y + 240; }

    // The window is centred on y 50 and 60 high. The content starts with its top at the window's
    // top, at 60 - 300 = -240, which is why scrolled() adds 240.
    ScrollView& view = scene->add<ScrollView>(ScrollView::Extent{{100, 60}, 300}, {{100, 50}});
};

TEST_F(Scrolling, OnlyWhatIsInTheWindowIsDrawnAndTouched) {
    // Scrolled by 100 of a possible 240, the button reaches past both edges of the window, so only
    // the window can cut it off.
    drag({0, 20}, 5);
    wait(1_s);
    stage().touchUp();
    const Image picture = shot();
    for (const auto& [y, inside] : {std::pair{19.f, false}, {20.5f, true}, {79.f, true}, {80.5f, false}}) {
        said.clear();
        tap({100, y});
        EXPECT_EQ(said.size(), inside) << y;
        EXPECT_THAT(pixelAt(picture, {100, y}), LooksLike(inside ? ink::white : ink::none)) << y;
    }
}

TEST_F(Scrolling, AShakyTapClicksAndADragDoesNot) {
    drag({1, 1}, 4);
    stage().touchUp();
    EXPECT_EQ(scrolled(), 0);
    EXPECT_THAT(std::exchange(said, {}), ElementsAre("click"));

    // The first drag scrolls by 10 * 2 = 20. The second goes 40 sideways, which leaves the content
    // at 20 but is no click either.
    for (const Vec2 step : {Vec2{0, 2}, Vec2{4, 0}}) {
        drag(step, 10);
        stage().touchUp();
        EXPECT_THAT(said, IsEmpty());
        EXPECT_EQ(scrolled(), 20);
    }
}

TEST_F(Scrolling, FollowsTheFingerAtAnyScaleAndStaysWhereItIsPutDown) {
    // The finger moves 10 * 5 = 50, which is 100 in the content's own units at half scale.
    view.scale = 0.5;
    drag({0, 5}, 10);
    wait(1_s);
    stage().touchUp();
    wait(1_s);
    EXPECT_NEAR(scrolled(), 100, 0.01);
}

TEST_F(Scrolling, StretchesPastItsTopAndSpringsBack) {
    drag({0, -10}, 10);
    // The finger pulls 100 down, but past the top the content follows only part of the way.
    EXPECT_THAT(scrolled(), testing::AllOf(testing::Lt(-10), testing::Gt(-100)));
    stage().touchUp();
    wait(2_s);
    EXPECT_NEAR(scrolled(), 0, 0.01);
}

TEST_F(Scrolling, AFlingGlidesOnAndComesToRestAtTheBottom) {
    drag({0, 30}, 4);
    stage().touchUp();
    // No frame has run since the release, so this is the finger's own 4 * 30 = 120. The glide then
    // ends at 300 - 60 = 240.
    EXPECT_EQ(scrolled(), 120);
    wait(3_s);
    EXPECT_NEAR(scrolled(), 240, 0.01);
}

} // namespace
} // namespace tests
