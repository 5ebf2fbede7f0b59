/*
 * Checks actions, timers and eases against exact times, with the clock moved by hand at 60 frames
 * a second. Most tests run something on a box, step to just before or just after a turning point,
 * and compare the box's properties or the words that callbacks left in `said`. The eases need no
 * engine and are checked as plain functions.
 */
#include "tests/engine/BareEngine.h"

namespace tests {
namespace {

class Actions : public BareEngine {
protected:
    Sprite& box = addBox();
};

TEST_F(Actions, EachStartsFromWhereTheNodeIsWhenItsTurnComes) {
    // The steps begin at 0, 1, 2 and 3 seconds, and the last group lasts for its longest member,
    // so "done" is due at 5.
    box.run(after(1_s, moveTo(1_s, {100, 40}), moveBy(1_s, {10, 0}),
                  together(scaleTo(1_s, {3, 5}), rotateBy(2_s, 90), fadeTo(0.5_s, 55)), call(say("done"))));
    wait(0.5_s);
    box.position = {50, 0};
    box.rotation = 10;
    wait(1_s);
    // The move began at 1 second from the new place, {50, 0}, and is halfway to {100, 40}.
    EXPECT_THAT(box.position, IsAt(75, 20));
    wait(2_s);
    EXPECT_EQ(box.position, (Vec2{110, 40}));
    // At 3.5 seconds the scaling is halfway from 1 to {3, 5}, and the turn a quarter done: 10 + 90
    // / 4 = 32.5.
    EXPECT_THAT(box.scale, IsAt(2, 3));
    EXPECT_NEAR(box.rotation, 32.5, 0.01);
    EXPECT_EQ(box.opacity, 55);
    // The 1.5 seconds left are 90 frames, and the callback must come on the last, not before.
    frames(89);
    EXPECT_TRUE(said.empty() && box.isRunningActions());
    frames(1);
    EXPECT_TRUE(said.size() == 1 && !box.isRunningActions());
}

TEST_F(Actions, OfTwoOnOnePropertyTheLaterWinsWhileItLasts) {
    box.run(moveTo(2_s, {200, 0}));
    box.run(moveTo(1_s, {0, 100}));
    wait(1_s);
    EXPECT_EQ(box.position, (Vec2{0, 100}));
    wait(1_s);
    // The first move went on underneath, so it still reaches its end on time.
    EXPECT_EQ(box.position, (Vec2{200, 0}));
}

TEST_F(Actions, LongTimelinesAndTimersDoNotDrift) {
    int rounds = 0, shortTicks = 0, longTicks = 0, everyFrame = 0;
    // A round lasts 0.013 + 0.027 = 0.04 seconds, which is 2.4 frames, so what is left over must
    // carry into the next round. In 600 seconds that makes 15,000 rounds.
    box.run(forever(moveBy(0.013_s, {1, 0}), together(engine::wait(0.007_s), engine::wait(0.027_s)),
                    call([&] { ++rounds; })));
    box.schedule("short", 0.01_s, [&] { ++shortTicks; });
    box.schedule("long", 0.1_s, [&] { ++longTicks; });
    box.scheduleEveryFrame("frame", [&] { ++everyFrame; });
    // The same name replaces the first timer; if both ran, the count would be 72,000 and not
    // 36,000.
    box.scheduleEveryFrame("frame", [&] { ++everyFrame; });
    wait(600_s);
    EXPECT_EQ(rounds, 15'000);
    EXPECT_EQ(box.position.x, 15'000);
    EXPECT_EQ(shortTicks, 60'000);
    EXPECT_EQ(longTicks, 6'000);
    EXPECT_EQ(everyFrame, 36'000);
}

TEST_F(Actions, WhatTakesNoTimeEndsAtOnceAndRepeatsOnceAFrame) {
    box.run(sequence(moveTo(0_s, {5, 5}), forever(call(say("round")))));
    // A loop that takes no time must give way after one round, or the first frame would never end.
    frames(3);
    EXPECT_EQ(box.position, (Vec2{5, 5}));
    EXPECT_EQ(said.size(), 3);
}

TEST_F(Actions, AnAnimationShowsEachPictureForItsTimeWithItsSize) {
    pack("dot.png", png({2, 2}, ink::red));
    box.run(sequence(animate(0.5_s, {"dot.png", "box.png"}), call(say("done"))));
    // Each picture has 30 frames, so frame 29 still shows the dot, frame 59 the box, and frame 60
    // ends the action.
    frames(29);
    EXPECT_EQ(box.size, (Vec2{2, 2}));
    frames(30);
    EXPECT_EQ(box.size, (Vec2{20, 10}));
    EXPECT_THAT(said, IsEmpty());
    frames(1);
    EXPECT_THAT(said, ElementsAre("done"));
}

TEST_F(Actions, ATimerStopsTheInstantItIsUnscheduledAndOutlastsStoppedActions) {
    box.schedule("fast", 0.001_s, [this] {
        said.push_back("fast");
        // Many ticks of a millisecond fit into one frame, yet only the first may come. The new
        // timer of the same name then fires at about 1 and 2 seconds.
        box.unschedule("fast");
        box.schedule("fast", 1_s, say("slow"));
    });
    box.scheduleOnce(0.5_s, say("once"));
    box.stopAllActions();
    wait(2.5_s);
    EXPECT_THAT(said, ElementsAre("fast", "once", "slow", "slow"));
}

TEST_F(Actions, ACallbackMayDoAwayWithWhatIsCallingIt) {
    struct Case {
        std::function<void(Node&)> deed;
        std::vector<std::string> survivors;
    };
    const Case cases[] = {
        {[](Node& node) { node.stopAction("own"); }, {"other action", "child", "sibling", "timer"}},
        {[](Node& node) { node.stopAllActions(); }, {"child", "sibling", "timer"}},
        {[](Node& node) { node.removeFromParent(); }, {"sibling"}},
        {[](Node& node) { node.parent()->removeFromParent(); }, {}},
        {[this](Node&) { newScene(); }, {}},
        {[this](Node& node) {
             node.stopAllActions();
             node.run(call(say("new action")));
             // Changes the parent's children while one of them is in the middle of its step.
             for (int many = 0; many < 100; ++many)
                 node.parent()->add<Node>();
         },
         {"child", "sibling", "timer", "new action"}},
    };
    for (const auto& [deed, survivors] : cases) {
        said.clear();
        Node& parent = scene->add<Node>();
        Node& node = parent.add<Node>();
        // "beside" and "next" are in no list of survivors: once the deed is done, the rest of this
        // action must not run, even the part in the same group.
        node.run(forever(together(call([&] { deed(node); }), call(say("beside"))), call(say("next"))), "own");
        node.run(call(say("other action")));
        node.scheduleOnce(0_s, say("timer"));
        node.add<Node>().run(call(say("child")));
        parent.add<Node>().run(call(say("sibling")));
        frames(3);
        EXPECT_EQ(said, survivors);
    }
}

TEST(Eases, PassThroughTheirKnownPoints) {
    const std::tuple<Ease, float, float> cases[] = {
        {bounceOut, 0.2, 0.3025},           {bounceOut, 1 / 2.75, 1},
        {bounceOut, 1.5 / 2.75, 0.75},      {bounceOut, 2.25 / 2.75, 0.9375},
        {easeInOut(2), 0.25, 0.125},        {easeInOut(2), 0.75, 0.875},
        {bezier(1, 0, 1, 0), 0.875, 0.125}, {bezier(0.25, 0.25, 0.75, 0.75), 0.3, 0.3},
    };
    for (const auto& [ease, time, way] : cases) {
        EXPECT_NEAR(ease(0), 0, 0.001);
        EXPECT_NEAR(ease(time), way, 0.001) << "at " << time;
    }
}

} // namespace
} // namespace tests
