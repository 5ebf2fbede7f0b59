#include "engine/ui/Button.h"
#include "tests/engine/BareEngine.h"

#include <thread>

namespace tests {
namespace {

class Scenes : public BareEngine {
protected:
    /// A button over the whole screen.
    void addButton(const std::string& name) { scene->add<Button>("box.png", {designSize / 2, 10}).onClick = say(name); }
};

TEST_F(Scenes, AReplacedSceneIsFrozenInTheMiddleOfItsFrame) {
    Sprite& first = addBox();
    first.run(sequence(call([this] { newScene(1_s).run(call(say("new scene"))); }), call(say("same sequence"))));
    first.run(call(say("same node")));
    addBox().run(moveTo(1_s, {100, 0}));
    scene->scheduleEveryFrame("timer", say("timer"));

    frames(1);
    EXPECT_THAT(said, IsEmpty());
    frames(1);
    EXPECT_THAT(said, ElementsAre("new scene"));
    frames(10);
    EXPECT_THAT(drawnCentres(), ElementsAre(IsAt(0, 0), IsAt(0, 0))) << "it is still drawn";
}

TEST_F(Scenes, AFadeGoesThroughBlackWithInputOff) {
    pack("red.png", png({1, 1}, ink::red));
    addButton("old");
    stage().touchDown({50, 50});
    newScene(1_s);
    addButton("new");
    scene->add<Sprite>("red.png", {designSize / 2, 200});
    stage().touchUp();

    for (const Pixel color : {ink::white, 0xff808080, ink::black, 0xff800000}) {
        EXPECT_THAT(pixelAt(shot(), {50, 50}), LooksLike(color));
        tap({50, 50});
        wait(0.25_s);
    }
    EXPECT_THAT(pixelAt(shot(), {50, 50}), LooksLike(ink::red));
    EXPECT_THAT(said, IsEmpty());
    tap({50, 50});
    EXPECT_THAT(said, ElementsAre("new"));
}

TEST_F(Scenes, OfSeveralReplacementsTheLastRunsAndTheOthersAreFreed) {
    const std::weak_ptr<Node> first = addBox({{1, 1}}).watch();
    const std::weak_ptr<Node> skipped = newScene(1_s).watch();
    scene->run(call(say("skipped")));
    newScene(1_s).run(call(say("last")));
    EXPECT_THAT(drawnCentres(), ElementsAre(IsAt(1, 1)));
    wait(1_s);
    EXPECT_THAT(said, ElementsAre("last"));
    EXPECT_TRUE(first.expired() && skipped.expired());
}

TEST_F(Scenes, InTheBackgroundOnlyTasksFromOtherThreadsRun) {
    addButton("click");
    scene->run(after(1_s, call(say("timeline"))));
    stage().touchDown({50, 50});
    engine->enterBackground();
    std::jthread([this] { runOnMainLoop(say("task")); }).join();
    EXPECT_THAT(said, IsEmpty());
    tap({50, 50});
    wait(5_s);

    engine->enterForeground();
    stage().touchUp();
    frames(59);
    EXPECT_THAT(said, ElementsAre("task"));
    frames(1);
    EXPECT_THAT(said, ElementsAre("task", "timeline"));
}

TEST_F(Scenes, AGameThatHasEndedHearsNothingMore) {
    class KeyListener : public Layer {
    public:
        explicit KeyListener(Callback onKey) : onKey(std::move(onKey)) {}
        void onKeyReleased() override { onKey(); }
        Callback onKey;
    };
    addButton("click");
    scene->add<KeyListener>(say("key"));
    stage().touchDown({50, 50});
    endApplication();
    endApplication();
    stage().touchUp();
    tap({50, 50});
    stage().releaseKey();
    engine->enterBackground();
    engine->enterForeground();
    EXPECT_THAT(said, IsEmpty());
    EXPECT_TRUE(stage().isPaused());
    EXPECT_THAT(heard("quit"), ElementsAre("quit")) << "once";
}

} // namespace
} // namespace tests
